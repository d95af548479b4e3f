// The aspects row reader against a reference row reader written straight from
// the row's rules with the plain readers of reference_readers.h, row after row
// through the input, with "." and with "," as the decimal separator: both
// give the same record and end at the same place, or fail with the same
// message at the same line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "aspects/aspects_loader.h"
#include "checks.h"
#include "reference_aspect_row.h"

using namespace mervox;

namespace {

void compareRows(const std::string& bytes, std::string_view separator) {
  TextReader f("fuzz.tab", bytes), plain("fuzz.tab", bytes);
  AspectTable table(f.text());
  std::string scratch;
  for (int n = 0; n < 4096 && !f.eof(); ++n) {
    std::string error, expectedError;
    int line = 0, expectedLine = 0;
    HbAspect& record = table.add(f.position());
    fuzz::ReferenceRow row;
    try {
      readAspectRow(record, f, 0, table, scratch, separator);
    } catch (const Error& e) {
      error = e.message();
      line = e.line();
    }
    try {
      row = fuzz::referenceAspectRow(plain, separator);
    } catch (const Error& e) {
      expectedError = e.message();
      expectedLine = e.line();
    }
    fuzz::require(error == expectedError && line == expectedLine, "the readers fail otherwise",
                  error + " / " + expectedError);
    if (!error.empty()) return;
    fuzz::require(f.position() == plain.position(), "the readers end the row at different places");
    fuzz::require(fuzz::sameRow(record, row), "the readers give different records", row.fieldIDName);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (std::string_view separator : {".", ","}) compareRows(bytes, separator);
  return 0;
}
