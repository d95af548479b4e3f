// The linter's findings for the compiler, proved with Free Pascal: every
// table that lint flags for what fpc rejects gives units that fpc rejects
// for that reason, and the tables that lint claims nothing of for fpc (the
// example table, whose only findings are the bounds that the units round,
// names that fpc takes, procedures that lint warns come near fpc's limit)
// compile.
#include <gtest/gtest.h>

#include "codegen/code_generator.h"
#include "codegen/codegen_fixture.h"
#include "lint/compiled_tables.h"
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

// Rows inserted before the first row.
std::vector<std::string> leading(std::vector<std::string> lines, const std::vector<std::string>& rows) {
  lines.insert(lines.begin() + 1, rows.begin(), rows.end());
  return lines;
}

// A row of an aspect whose access the host's stand-ins have.
std::string row(const std::string& id, const std::string& access, int transfer = 1) {
  return tabLine({.id = id, .access = access, .transfer = transfer});
}

// The findings but those of the bounds that the units round: the example's
// bounds show the rounding on purpose, and so do the rows made here.
std::vector<Diagnostic> lintFindings(const std::string& table, DiagnosticList& findings) {
  AspectList aspects;
  lintAspectsTable(TextReader("aspects.tab", table), aspects, ".", findings);
  std::vector<Diagnostic> kept;
  for (const Diagnostic& d : findings.sorted())
    if (d.rule != &kBoundWrittenOtherwiseRule) kept.push_back(d);
  return kept;
}

std::vector<std::string> lintTexts(const std::string& table) {
  DiagnosticList findings;
  std::vector<std::string> texts;
  for (const Diagnostic& d : lintFindings(table, findings)) texts.push_back(placed(d));
  return texts;
}

// The texts of the findings that claim fpc rejects the units, and of all the
// others apart.
struct Claims {
  std::vector<std::string> rejected, others;
};
Claims claimsOf(const std::string& table) {
  DiagnosticList findings;
  Claims claims;
  for (const Diagnostic& d : lintFindings(table, findings))
    (d.rule->claim == kRejectedByFpc ? claims.rejected : claims.others).push_back(placed(d));
  return claims;
}

TEST(LintCompile, TheExampleTableHasNoOtherFindingAndCompiles) {
  MERVOX_SKIP_ON_WINDOWS(kLinuxProgram);
  if (!fpcInstalled()) GTEST_SKIP() << "fpc is not installed";
  const std::string table = crlf(exampleLines());
  EXPECT_EQ(lintTexts(table), std::vector<std::string>{});
  const std::vector<Compiled> compiled = compileTables({table});
  EXPECT_EQ(compiled[0].status, 0) << compiled[0].log;
}

// n rows of one type with the access and transfer type given, one unit set each.
std::vector<std::string> many(const std::string& prefix, int n, const std::string& access, int transfer = 1) {
  std::vector<std::string> rows;
  for (int i = 0; i < n; ++i) rows.push_back(row(prefix + std::to_string(i), access, transfer));
  return rows;
}

TEST(LintCompile, EveryTableFlaggedForTheCompilerIsRejectedByIt) {
  MERVOX_SKIP_ON_WINDOWS(kLinuxProgram);
  if (!fpcInstalled()) GTEST_SKIP() << "fpc is not installed";
  const std::vector<std::string> example = exampleLines();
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
      {"a repeated identifier with a blank and a comment",
       after(example, "kBag", {row(" kBagNumItems{again}", "bag.contents.numItems")}),
       "\" kBagNumItems{again}\" repeats the identifier kBagNumItems", "Duplicate identifier \"kBagNumItems\""},
      {"the drawing plant's first-field constant",
       after(example, "kPlantZZDraw", {row("kPlantZZDrawFirstField", "drawingPlant.pDraw.petalCurl")}),
       "kPlantZZDrawFirstField is the constant", "Duplicate identifier \"kPlantZZDrawFirstField\""},
      {"no identifier", after(example, "kBag", {row("kBag Extra", "bag.contents.numItems")}),
       "\"kBag Extra\" is not a Pascal identifier", "Syntax error"},
      {"a reserved word as a field ID", leading(example, {row("Until", "")}),
       "the field ID \"Until\" is \"Until\", a word that Pascal reserves",
       "Syntax error, \"identifier\" expected but \"UNTIL\" found"},
      {"a reserved word in an access", after(example, "kBag", {row("kBagExtra", "bag.contents.type")}),
       "column 17 (field access): \"bag.contents.type\" has \"type\", a word that Pascal reserves",
       "Syntax error, \"identifier\" expected but \"TYPE\" found"},
      {"an access that is no variable", after(example, "kSoilPatch", {row("kSoilPatchExtra", "soilPatch..name", 2)}),
       "column 17 (field access): \"soilPatch..name\" is no Pascal variable",
       "Syntax error, \")\" expected but \"..\" found"},
      {"an empty access", after(example, "kPlantZZDraw", {row("kPlantZZDrawExtra", "", 5)}),
       "column 17 (field access): the access is empty", "Illegal expression"},
      {"an apostrophe in a field ID's comment", after(example, "kWeather", {row("kWeatherX{it's}", "weather.rain")}),
       "column 1 (field ID): \"kWeatherX{it's}\" stands in a string constant",
       "Syntax error, \")\" expected but \"identifier S\" found"},
      {"an empty table", {example.front()}, "the table has no aspects", "Syntax error"},
      {"a creation procedure beyond fpc's limit",
       after(example, "kWeather", many("kWeatherExtra", 3500, "weather.params.stationName")),
       "Weather_createAspects in ugen_sky.pas takes more registers than fpc allows", "Fatal: Procedure too complex"},
      {"a transfer procedure beyond fpc's limit",
       after(example, "kGarden", many("kGardenExtra", 6600, "garden.date.dayOfYear", 2)),
       "Garden_directTransferField in ugenkeys.pas takes more registers than fpc allows",
       "Fatal: Procedure too complex"},
  };
  std::vector<std::string> tables;
  for (const Case& c : cases) {
    tables.push_back(crlf(c.lines));
    const Claims claims = claimsOf(tables.back());
    ASSERT_EQ(claims.rejected.size(), 1u) << c.what << ": " << testing::PrintToString(claims.rejected);
    EXPECT_NE(claims.rejected[0].find(": " + c.finding), std::string::npos) << c.what << ": " << claims.rejected[0];
  }
  const std::vector<Compiled> compiled = compileTables(tables);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_NE(compiled[i].status, 0) << cases[i].what << " compiles";
    EXPECT_NE(compiled[i].log.find(cases[i].rejected), std::string::npos) << cases[i].what << ": " << compiled[i].log;
  }
}

// What lint passes, or only warns of as near fpc's limit, compiles.
TEST(LintCompile, TablesWithoutAClaimOfTheCompilerCompile) {
  MERVOX_SKIP_ON_WINDOWS(kLinuxProgram);
  if (!fpcInstalled()) GTEST_SKIP() << "fpc is not installed";
  const std::vector<std::string> example = exampleLines();
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string warning;  // the start of the one finding's text, after its place; empty for none
  };
  const std::vector<Case> cases = {
      {"names that fpc takes",
       after(example, "kBag",
             {row("kBagTare ", "bag.contents.numItems"), row("&kBagEnd{of the bag}", " bag . icon "),
              row("kBagFirst", "(bag.items['''']).numItems")}),
       ""},
      {"an access that only the creation call writes",
       after(example, "kPlantReserve", {row("kPlantType", "plant.pGeneral.type", 6)}), ""},
      {"a creation procedure near fpc's limit",
       after(example, "kWeather", many("kWeatherExtra", 3400, "weather.params.stationName")),
       "Weather_createAspects in ugen_sky.pas comes within 5 %"},
      {"a transfer procedure near fpc's limit",
       after(example, "kGarden", many("kGardenExtra", 6500, "garden.date.dayOfYear", 2)),
       "Garden_directTransferField in ugenkeys.pas comes within 5 %"},
  };
  std::vector<std::string> tables;
  for (const Case& c : cases) {
    tables.push_back(crlf(c.lines));
    const Claims claims = claimsOf(tables.back());
    EXPECT_EQ(claims.rejected, std::vector<std::string>{}) << c.what;
    ASSERT_EQ(claims.others.size(), c.warning.empty() ? 0u : 1u)
        << c.what << ": " << testing::PrintToString(claims.others);
    if (!c.warning.empty()) {
      EXPECT_NE(claims.others[0].find(": " + c.warning), std::string::npos) << claims.others[0];
    }
  }
  const std::vector<Compiled> compiled = compileTables(tables);
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(compiled[i].status, 0) << cases[i].what << compiled[i].log;
}

}  // namespace
}  // namespace mervox::test
