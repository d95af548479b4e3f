// The Pascal variable scanner through readPascalVariables: the input is
// uhrecs.pas in the current directory, where the default step finds it (so the
// dialog is never shown). The variable list starts with one record of its own.
//
// Checked: the scan ends, or raises one of the program's errors at a line of
// the file; the first record stays first; every new record has fieldIDName and
// fieldAccess of at most 80 characters, an access that is never empty, and
// codes from the scanner's type table (an array's or a "[index]" access's
// index type included). A second read of the same file appends the same
// records again: nothing of one scan carries over to the next.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "checks.h"
#include "fake_front_end.h"
#include "reports/pascal_variables.h"

using namespace mervox;

namespace {

constexpr const char* kSourcePath = "/src/uhrecs.pas";

bool oneOf(std::int16_t code, std::initializer_list<std::int16_t> codes) {
  for (std::int16_t c : codes)
    if (c == code) return true;
  return false;
}

void checkRecord(const HbAspect& record) {
  fuzz::require(record.fieldIDName.size() <= 80, "fieldIDName longer than 80", std::string(record.fieldIDName));
  fuzz::require(record.fieldAccess.size() <= 80, "fieldAccess longer than 80", std::string(record.fieldAccess));
  fuzz::require(!record.fieldAccess.empty(), "empty fieldAccess");
  fuzz::require(oneOf(record.fieldType, {1, 2, 7, 8, 10, 11}), "field type not in the table",
                std::to_string(record.fieldType));
  fuzz::require(oneOf(record.indexType, {1, 2, 3, 4, 8, 9}), "index type not in the table",
                std::to_string(record.indexType));
  // Only the plain types (field type 1) come with an index type of their own;
  // any other type has none (1), or the layer index of an "[index]" access (2).
  if (record.fieldType != 1) fuzz::require(oneOf(record.indexType, {1, 2}), "index type of a typed field");
}

bool sameVariable(const HbAspect& a, const HbAspect& b) {
  return a.fieldIDName == b.fieldIDName && a.fieldAccess == b.fieldAccess && a.fieldType == b.fieldType &&
         a.indexType == b.indexType;
}

// One read into the session's list; false when it raised (a known error at a line of the file).
bool readOnce(fuzz::FuzzSession& run) {
  try {
    fuzz::require(readPascalVariables(run.session, run.lists.variableList, "uhrecs.pas", {}), "the read was cancelled");
  } catch (const Error& e) {
    fuzz::requireKnownError(e, {kSourcePath});
    fuzz::require(e.message() == kListIndexOutOfBounds, "a scan raised", e.message());
    return false;
  }
  fuzz::require(run.status.last() == "Loading uhrecs.pas...", "status", run.status.last());
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzSession run("/src", "");
  run.files.files[kSourcePath].bytes.assign(reinterpret_cast<const char*>(data), size);
  auto sentinel = std::make_shared<AspectTable>();
  sentinel->add();
  AspectList& list = run.lists.variableList;
  list.append(sentinel, 0);

  const bool completed = readOnce(run);
  fuzz::require(&list[0] == &(*sentinel)[0], "the first record was replaced");
  const std::size_t found = list.size() - 1;
  for (std::size_t i = 1; i < list.size(); ++i) checkRecord(list[i]);
  if (!completed) {
    fuzz::require(list.size() == kListCapacity, "overflow before the list was full");
    return 0;
  }

  const bool again = readOnce(run);
  fuzz::require(again == (1 + 2 * found <= kListCapacity), "a second read ended otherwise");
  for (std::size_t i = 1; i + found < list.size(); ++i)
    fuzz::require(sameVariable(list[i], list[i + found]), "a second read found other records");
  return 0;
}
