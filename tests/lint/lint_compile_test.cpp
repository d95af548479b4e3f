// The linter's findings for the compiler, proved with Free Pascal: every
// table that lint flags for what fpc rejects gives units that fpc rejects,
// and the example table, whose only findings are the bounds that the units
// round, compiles.
#include <gtest/gtest.h>

#include <functional>

#include "codegen/code_generator.h"
#include "codegen/codegen_fixture.h"
#include "lint/lint_rules.h"
#include "lint/table_lint.h"

namespace mervox::test {
namespace {

// The lines of the example table, its header first.
std::vector<std::string> exampleLines() {
  return crlfLines(readBytes(std::string(MERVOX_SOURCE_DIR) + "/examples/aspects.tab"));
}

bool isRowOf(const std::string& line, const std::string& prefix) { return line.rfind(prefix, 0) == 0; }

std::vector<std::string> without(std::vector<std::string> lines, const std::string& prefix) {
  std::erase_if(lines, [&](const std::string& line) { return isRowOf(line, prefix); });
  return lines;
}

// Rows inserted after the last row whose identifier starts with prefix.
std::vector<std::string> after(std::vector<std::string> lines, const std::string& prefix,
                               const std::vector<std::string>& rows) {
  auto last = lines.end();
  for (auto it = lines.begin(); it != lines.end(); ++it)
    if (isRowOf(*it, prefix)) last = it + 1;
  lines.insert(last, rows.begin(), rows.end());
  return lines;
}

// A row of an aspect whose access the host's stand-ins have.
std::string row(const std::string& id, const std::string& access, int transfer = 1) {
  return tabLine({.id = id, .access = access, .transfer = transfer});
}

// The findings but those of the bounds that the units round: the example's
// bounds show the rounding on purpose, and so do the rows made here.
std::vector<std::string> lintTexts(const std::string& table) {
  AspectList aspects;
  DiagnosticList findings;
  lintAspectsTable(TextReader("aspects.tab", table), aspects, ".", findings);
  std::vector<std::string> texts;
  for (const Diagnostic& d : findings.sorted())
    if (d.rule != &kBoundWrittenOtherwiseRule) texts.push_back(placed(d));
  return texts;
}

// Generates the units of table and compiles them; the compiler's exit status.
int generateAndCompile(const std::string& table, std::string& log) {
  CodegenRun gen(TestFolder::onDisk);  // fpc reads the units from the disk
  gen.dir.write("aspects.tab", table);
  gen.generate();
  EXPECT_EQ(gen.run.status.last(), "Finished. Close window to quit.");
  int status = compileHostProgram(gen.dir.path());
  log = readBytes(gen.dir.file("fpc.log"));
  return status;
}

TEST(LintCompile, TheExampleTableHasNoOtherFindingAndCompiles) {
  MERVOX_SKIP_ON_WINDOWS(kLinuxProgram);
  if (!fpcInstalled()) GTEST_SKIP() << "fpc is not installed";
  const std::string table = crlf(exampleLines());
  EXPECT_EQ(lintTexts(table), std::vector<std::string>{});
  std::string log;
  EXPECT_EQ(generateAndCompile(table, log), 0) << log;
}

TEST(LintCompile, EveryTableFlaggedForTheCompilerIsRejectedByIt) {
  MERVOX_SKIP_ON_WINDOWS(kLinuxProgram);
  if (!fpcInstalled()) GTEST_SKIP() << "fpc is not installed";
  const std::vector<std::string> example = exampleLines();
  std::vector<std::string> manyWeather;
  for (int i = 0; i < 3500; ++i)
    manyWeather.push_back(row("kWeatherExtra" + std::to_string(i), "weather.params.stationName"));
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string finding;   // the start of the one finding's text, after its place
    std::string rejected;  // what fpc says
  };
  const std::vector<Case> cases = {
      {"a type in two runs", after(example, "kBag", {row("kSoilPatchLate", "soilPatch.name")}),
       "the Soil Patch aspects stand in more than one run", "overloaded functions have the same parameter list"},
      {"an empty case",
       after(without(example, "kBag"), "kGarden",
             {row("kBagA", "bag.contents.numItems", 100), row("kBagB", "bag.icon", 100)}),
       "every aspect of this run of Bag aspects has transfer type 100", "Error: Illegal expression"},
      {"a declared transfer procedure without aspects", without(example, "kBag"), "the table has no Bag aspect",
       "Forward declaration not solved"},
      {"a repeated identifier", after(example, "kBag", {row("kBagNUMITEMS", "bag.contents.numItems")}),
       "kBagNUMITEMS repeats the identifier", "Duplicate identifier \"kBagNumItems\""},
      {"the drawing plant's first-field constant",
       after(example, "kPlantZZDraw", {row("kPlantZZDrawFirstField", "drawingPlant.pDraw.petalCurl")}),
       "kPlantZZDrawFirstField is the constant", "Duplicate identifier \"kPlantZZDrawFirstField\""},
      {"no identifier", after(example, "kBag", {row("kBag Extra", "bag.contents.numItems")}),
       "\"kBag Extra\" is not a Pascal identifier", "Syntax error"},
      {"an empty table", {example.front()}, "the table has no aspects", "Syntax error"},
      {"a creation procedure beyond fpc's limit", after(example, "kWeather", manyWeather),
       "Weather_createAspects creates 3505 aspects", "Procedure too complex"},
  };
  for (const Case& c : cases) {
    const std::string table = crlf(c.lines);
    const std::vector<std::string> found = lintTexts(table);
    ASSERT_EQ(found.size(), 1u) << c.what << ": " << testing::PrintToString(found);
    EXPECT_NE(found[0].find(": " + c.finding), std::string::npos) << c.what << ": " << found[0];
    std::string log;
    EXPECT_NE(generateAndCompile(table, log), 0) << c.what << " compiles";
    EXPECT_NE(log.find(c.rejected), std::string::npos) << c.what << ": " << log;
  }
}

}  // namespace
}  // namespace mervox::test
