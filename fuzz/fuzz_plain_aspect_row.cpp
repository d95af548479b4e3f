// The quick reader of plain aspects rows against the general row reader, row
// after row through the input: wherever the quick reader takes a row, the
// general reader takes the same row without an error, gives the same record
// and ends at the same place.
#include <cstddef>
#include <cstdint>
#include <string>

#include "aspects/aspects_loader.h"
#include "aspects/field_reader.h"
#include "aspects/plain_aspect_row.h"
#include "checks.h"

using namespace mervox;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TextReader f("fuzz.tab", bytes);
  std::string scratch;
  const char separator = userDecimalSeparator();
  for (int row = 0; row < 4096 && !f.eof(); ++row) {
    HbAspect quick, general;
    const std::size_t start = f.position();
    const std::size_t taken = readPlainAspectRow(quick, PlainRowText{f.rest(), f.lfLineEnds(), separator});
    try {
      readAspectRow(general, f, 0, scratch);
    } catch (const Error& e) {
      fuzz::require(taken == 0, "the quick reader took a row the general reader fails on", e.message());
      return 0;
    }
    if (taken == 0) continue;
    fuzz::require(start + taken == f.position(), "the readers end the row at different places");
    fuzz::require(sameRecord(quick, general), "the readers give different records", general.fieldIDName.str());
    fuzz::require(general.unitSetCount >= 1 && general.unitSetCount <= 4, "unit set count");
  }
  return 0;
}
