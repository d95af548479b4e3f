// The linter of aspects.tab against the code generator, in memory: the input
// is aspects.tab, linted and then generated from.
//
// The first byte chooses the decimal separator, "." or ",", that both read
// the bounds with.
//
// Checked: the linter reads the table as code generation does, and reads on
// where the reading stops, so it never fails itself. Every finding names
// aspects.tab and a line of it. When loading fails, an error finding of the
// failure's rule quotes its message, at its line or at the row whose reading
// ran on into it, and the rows before it are those the loader read. When
// loading succeeds, no finding says that the reading stops, the records are
// the loader's and the rows counted are the loader's. A bound of set 0 that
// a finding says becomes 0.0 is 0.0 in its record (looked at in the rows
// that have lines of their own, where a finding's line tells its row). When
// the code generator stops with one of its own errors, a finding says that
// generation stops with that text; when it completes, no finding says that
// it stops. A UTF-16 table gives exactly one finding and is not read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "aspects/aspect_columns.h"
#include "checks.h"
#include "codegen/code_generator.h"
#include "fake_front_end.h"
#include "lint/lint_rules.h"
#include "lint/table_lint.h"
#include "lint/table_shape.h"

using namespace mervox;

namespace {

constexpr const char* kAspectsPath = "/exe/aspects.tab";
constexpr std::string_view kStops = "code generation stops here with \"";
// The code generator's own errors, which name no place.
constexpr std::string_view kGeneratorStops[] = {"writeFunctionHeaderForObjectType: no object type",
                                                "writeTransferFieldLineForAspect: transfer type zero"};

struct Ending {
  bool failed = false;
  std::string message, file;
  int line = 0;
};

bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The findings that a bound of set 0 becomes 0.0, by line and column.
bool saysBecomesZero(const std::vector<Diagnostic>& found, int line, int column) {
  const std::string start = columnName(column) + ": ";
  return std::any_of(found.begin(), found.end(), [&](const Diagnostic& d) {
    return d.line == line && d.text.starts_with(start) && d.text.find("becomes 0.0") != std::string_view::npos;
  });
}

// Whether row i starts a line: rows that start lines and end where the next
// such row starts have lines of their own.
bool startsLine(const AspectList& rows, std::size_t i) {
  const AspectTable& table = rows.tableOf(i);
  const std::size_t start = table.rowStart(rows.indexOf(i));
  const char* bytes = table.text()->data();
  return start == 0 || bytes[start - 1] == '\n' || bytes[start - 1] == '\r';
}

bool stopsReading(const Diagnostic& d) {
  return d.rule == &kInvalidNumberRule || d.rule == &kInvalidBooleanRule || d.rule == &kLoneCarriageReturnRule ||
         d.rule == &kTooManyRowsRule;
}

// A finding says that the loading fails as it did: with its message, at its
// line, or at an earlier row whose reading went on into that line.
bool namesTheFailure(const std::vector<Diagnostic>& found, const Ending& failure) {
  const std::string message = "\"" + failure.message + "\"";
  return std::any_of(found.begin(), found.end(), [&](const Diagnostic& d) {
    if (!stopsReading(d) || !endsWith(d.text, message)) return false;
    if (d.line == failure.line && d.text.find(kStops) != std::string_view::npos) return true;
    const std::string into = "into line " + std::to_string(failure.line) + ", where code generation stops with ";
    return d.line < failure.line && (d.text.find(into) != std::string_view::npos ||
                                     d.text.find("to the end of the table, where") != std::string_view::npos);
  });
}

void requireSameRecords(const AspectList& linted, const AspectList& loaded, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    fuzz::require(linted[i].fieldIDName == loaded[i].fieldIDName, "the linter read another record",
                  std::string(linted[i].fieldIDName));
    for (int k = 0; k < 4; ++k) {
      const float a = linted[i].unitSets[0].bounds[k], b = loaded[i].unitSets[0].bounds[k];
      fuzz::require(std::memcmp(&a, &b, sizeof a) == 0, "the linter read another bound");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string separator = data[0] % 2 == 0 ? "." : ",";
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  fuzz::FuzzSession run("/out/", "/exe/mervox", separator);
  run.files.files[kAspectsPath].bytes = bytes;

  DiagnosticList findings;
  AspectList linted;
  const TextReader table(kAspectsPath, bytes);
  std::size_t rows = 0;
  try {
    rows = lintAspectsTable(table, linted, separator, findings);
  } catch (const Error& e) {
    fuzz::require(false, "the linter failed where it reads on", e.message());
  }
  const std::vector<Diagnostic> found = findings.sorted();
  const std::size_t lines = std::count(bytes.begin(), bytes.end(), '\n') + std::count(bytes.begin(), bytes.end(), '\r');
  for (const Diagnostic& finding : found) {
    fuzz::require(finding.path == kAspectsPath, "a finding names another file", placed(finding));
    fuzz::require(finding.line >= 1 && static_cast<std::size_t>(finding.line) <= lines + 1,
                  "a finding names a line the table does not have", placed(finding));
  }
  // The text that the linter looks at ends at the first Ctrl-Z.
  if (notEightBitText(std::string_view(table.text()->data(), table.text()->end()))) {
    fuzz::require(found.size() == 1, "a UTF-16 table gave more than its one finding");
    return 0;
  }

  Ending generated;
  try {
    generateCode(run.session, run.lists, {});
  } catch (const Error& e) {
    generated = {true, e.message(), e.file(), e.line()};
  }
  const bool generatorStopped = generated.failed && generated.file.empty() &&
                                std::any_of(std::begin(kGeneratorStops), std::end(kGeneratorStops),
                                            [&](std::string_view stop) { return endsWith(generated.message, stop); });
  const AspectList& loaded = run.lists.aspectList;

  if (generated.failed && !generatorStopped) {
    fuzz::requireKnownError(Error(generated.message, generated.file, generated.line), {kAspectsPath});
    fuzz::require(namesTheFailure(found, generated), "no finding says where the reading stops",
                  generated.message + " @" + std::to_string(generated.line));
    // Up to the failing row the linter read what the loader read.
    fuzz::require(linted.size() >= loaded.size(), "the linter read fewer records before the failing row");
    requireSameRecords(linted, loaded, loaded.size());
    return 0;
  }
  fuzz::require(std::none_of(found.begin(), found.end(), stopsReading),
                "a finding says that the reading stops, and it did not");
  fuzz::require(linted.size() == loaded.size() && rows == loaded.size(), "the linter read another number of records");
  requireSameRecords(linted, loaded, loaded.size());
  for (std::size_t i = 0; i < linted.size(); ++i) {
    // The bounds: where a finding says one becomes 0.0, its record holds 0.0.
    const int line = linted.tableOf(i).lineOf(linted.indexOf(i));
    const bool ownLines = startsLine(linted, i) && (i + 1 == linted.size() || startsLine(linted, i + 1));
    for (int k = 0; k < 4; ++k)
      if (ownLines && saysBecomesZero(found, line, boundColumn(0, k)))
        fuzz::require(linted[i].unitSets[0].bounds[k] == 0.0f,
                      "a finding says a bound becomes 0.0, and its record holds another value",
                      columnName(boundColumn(0, k)));
  }

  // A finding that says generation stops ends with that, which no text of
  // the table that a finding quotes can do.
  auto saysStopsWith = [&](std::string_view stop) {
    const std::string said = std::string(kStops) + std::string(stop) + "\"";
    return std::any_of(found.begin(), found.end(), [&](const Diagnostic& d) { return endsWith(d.text, said); });
  };
  if (!generatorStopped) {
    for (std::string_view stop : kGeneratorStops)
      fuzz::require(!saysStopsWith(stop), "a finding says generation stops, and it completed", std::string(stop));
    return 0;
  }
  bool named = false;
  for (std::string_view stop : kGeneratorStops)
    named = named || (endsWith(generated.message, stop) && saysStopsWith(stop));
  fuzz::require(named, "no finding says where generation stops", generated.message);
  return 0;
}
