// The linter of aspects.tab against the code generator, in memory: the input
// is aspects.tab, linted and then generated from.
//
// Checked: the linter reads the table as code generation does, so both end
// with the same error (message, file and line) or both read the same records;
// its second reading of the rows' texts raises nothing where the loader
// raised nothing. Every finding names aspects.tab and a line of it. When the
// code generator stops with one of its own errors, a finding says that
// generation stops with that text; when it completes, no finding says that it
// stops. A UTF-16 table gives exactly one finding and is not read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "checks.h"
#include "codegen/code_generator.h"
#include "fake_front_end.h"
#include "lint/table_lint.h"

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

bool operator==(const Ending& a, const Ending& b) {
  return a.failed == b.failed && a.message == b.message && a.file == b.file && a.line == b.line;
}

bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::FuzzSession run("/out/", "/exe/mervox");
  run.files.files[kAspectsPath].bytes = bytes;

  DiagnosticList findings;
  AspectList linted;
  Ending lintEnding;
  const TextReader table(kAspectsPath, bytes);
  try {
    lintAspectsTable(table, linted, ".", findings);
  } catch (const Error& e) {
    fuzz::requireKnownError(e, {kAspectsPath});
    lintEnding = {true, e.message(), e.file(), e.line()};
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
    fuzz::require(found.size() == 1 && !lintEnding.failed, "a UTF-16 table gave more than its one finding");
    return 0;
  }

  Ending generated;
  try {
    generateCode(run.session, run.lists, {});
  } catch (const Error& e) {
    generated = {true, e.message(), e.file(), e.line()};
  }
  const bool generatorStopped =
      generated.failed && generated.file.empty() &&
      std::any_of(std::begin(kGeneratorStops), std::end(kGeneratorStops),
                  [&](std::string_view stop) { return endsWith(generated.message, stop); });

  if (lintEnding.failed || (generated.failed && !generatorStopped)) {
    fuzz::require(lintEnding == generated, "the linter read the table otherwise",
                  lintEnding.message + " / " + generated.message);
    return 0;
  }
  const AspectList& loaded = run.lists.aspectList;
  fuzz::require(linted.size() == loaded.size(), "the linter read another number of records");
  for (std::size_t i = 0; i < linted.size(); ++i)
    fuzz::require(linted[i].fieldIDName == loaded[i].fieldIDName, "the linter read another record",
                  std::string(linted[i].fieldIDName));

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
  for (std::string_view stop : kGeneratorStops) named = named || (endsWith(generated.message, stop) && saysStopsWith(stop));
  fuzz::require(named, "no finding says where generation stops", generated.message);
  return 0;
}
