// The linter's findings, each shown by a small table: the place and the
// text it names, and that a clean table has none.
#include <gtest/gtest.h>

#include "codegen/codegen_fixture.h"
#include "lint/lint_job.h"
#include "lint/table_lint.h"
#include "textio/error.h"
#include "textio/paths.h"

namespace mervox::test {
namespace {

// One aspect of each object type whose transfer procedure the interface
// declares, each type in one run: a table without findings.
std::vector<AspectRow> cleanRows() {
  return {{.id = "kSoilPatchDepth"}, {.id = "kWeatherRain"}, {.id = "kPlantHeight"},
          {.id = "kPlantZZDrawColor"}, {.id = "kBagWeight"}};
}

std::vector<Diagnostic> lint(const std::string& bytes, std::string_view separator = ".") {
  AspectList aspects;
  DiagnosticList findings;
  lintAspectsTable(TextReader("aspects.tab", bytes), aspects, separator, findings);
  return findings.sorted();
}

std::string shown(const std::vector<Diagnostic>& findings) {
  std::string text;
  for (const Diagnostic& d : findings) text += placed(d) + "\n";
  return text;
}

TEST(TableLint, ACleanTableHasNoFindings) {
  EXPECT_EQ(shown(lint(aspectsTable(cleanRows()))), "");
  // Keywords, empty and blank bounds, and numbers with blanks around them convert.
  std::vector<AspectRow> rows = cleanRows();
  rows[0].set0 = "1\t2\t3\t4\tMIN\tFLT_MAX\tPI*2\t 2.5 \t7";
  rows[1].set0 = "1\t2\t3\t4\t\t  \tFLT_MIN\tMAX\t7";
  EXPECT_EQ(shown(lint(aspectsTable(rows))), "");
}

struct Case {
  const char* what;
  std::vector<AspectRow> rows;
  std::string separator;
  std::string expected;  // the one finding, as FILE:LINE: TEXT
};

// The clean rows with bounds that convert whatever the decimal separator.
std::vector<AspectRow> wholeBounds() {
  std::vector<AspectRow> rows = cleanRows();
  for (AspectRow& row : rows) row.set0 = "1\t2\t3\t4\t0\t1\tMAX\t3\t7";
  return rows;
}

std::vector<AspectRow> with(std::vector<AspectRow> rows, std::size_t i, void (*change)(AspectRow&)) {
  change(rows[i]);
  return rows;
}

std::vector<AspectRow> plus(std::vector<AspectRow> rows, std::size_t at, const std::vector<AspectRow>& more) {
  rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), more.begin(), more.end());
  return rows;
}

TEST(TableLint, EachFindingNamesItsPlace) {
  const std::string longId = "kBag" + std::string(80, 'x');
  const std::vector<Case> cases = {
      {"a comma under a point", with(cleanRows(), 1, [](AspectRow& r) { r.set0 = "1\t2\t3\t4\t0\t0,5\t1\t2\t7"; }), ".",
       "aspects.tab:3: column 10 (bound 2 of set 0): \"0,5\" is not a number with the decimal separator \".\" in "
       "force, and becomes 0.0 (with \",\" it would be 0.5)"},
      {"a point under a comma", with(wholeBounds(), 0, [](AspectRow& r) { r.set0 = "1\t2\t3\t4\t1,5\t2\t3\t0.25\t7"; }),
       ",",
       "aspects.tab:2: column 12 (bound 4 of set 0): \"0.25\" is not a number with the decimal separator \",\" in "
       "force, and becomes 0.0 (with \".\" it would be 0.25)"},
      {"a word", with(cleanRows(), 4, [](AspectRow& r) { r.set0 = "1\t2\t3\t4\tmax\t0\t1\t2\t7"; }), ".",
       "aspects.tab:6: column 9 (bound 1 of set 0): \"max\" is not a number with the decimal separator \".\" in force, "
       "and becomes 0.0"},
      {"beyond single precision", with(cleanRows(), 2, [](AspectRow& r) { r.set0 = "1\t2\t3\t4\t0\t0\t1E39\t2\t7"; }),
       ".", "aspects.tab:4: column 11 (bound 3 of set 0): \"1E39\" is beyond the range of single precision and "
            "becomes 0.0"},
      {"a long identifier", plus(cleanRows(), 5, {{.id = longId}}), ".",
       "aspects.tab:7: column 1 (field ID) is cut to 80 characters: \"xxxx\" is dropped"},
      {"a long name with apostrophes",
       with(cleanRows(), 0, [](AspectRow& r) { r.name = std::string(79, 'n') + "'s"; }), ".",
       "aspects.tab:2: column 2 (name) is cut to 80 characters, its apostrophes doubled: \"'s\" is dropped"},
      {"a long access", with(cleanRows(), 3, [](AspectRow& r) { r.access = "drawing." + std::string(75, 'a') + "[i]"; }),
       ".", "aspects.tab:5: column 17 (field access) is cut to 80 characters: \"aaa[i]\" is dropped"},
      {"a field of more than 255 characters",
       with(cleanRows(), 1, [](AspectRow& r) { r.access = std::string(255, 'w') + "tail"; }), ".",
       "aspects.tab:3: column 17 (field access) is cut to 255 characters: \"tail\" is dropped\n"
       "aspects.tab:3: column 17 (field access) is cut to 80 characters: \"" + std::string(175, 'w') +
           "\" is dropped"},
      {"no object type after others", plus(cleanRows(), 5, {{.id = "kThing"}}), ".",
       "aspects.tab:7: kThing holds none of kSoilPatch, kPlantZZDraw, kPlant, kWeather, kGarden, kBag, and follows "
       "aspects that do: code generation stops here with \"writeFunctionHeaderForObjectType: no object type\""},
      {"a transfer type out of the table", with(cleanRows(), 2, [](AspectRow& r) { r.transfer = 8; }), ".",
       "aspects.tab:4: transfer type 8 is none of 1 to 7 and 100: code generation stops here with "
       "\"writeTransferFieldLineForAspect: transfer type zero\""},
      {"a type in two runs", plus(cleanRows(), 5, {{.id = "kWeatherWind"}}), ".",
       "aspects.tab:7: the Weather aspects stand in more than one run (the first starts at line 3): "
       "Weather_directTransferField is written twice, which fpc rejects"},
      {"a run of transfer type 100 only", with(cleanRows(), 4, [](AspectRow& r) { r.transfer = 100; }), ".",
       "aspects.tab:6: every aspect of this run of Bag aspects has transfer type 100: Bag_directTransferField gets "
       "an empty case, which fpc rejects"},
      {"a declared type without aspects", {cleanRows()[0], cleanRows()[1], cleanRows()[2], cleanRows()[3]}, ".",
       "aspects.tab:1: the table has no Bag aspect: the interface declares Bag_directTransferField all the same, and "
       "fpc rejects it without its body (forward declaration not solved)"},
      {"a repeated identifier in other capitals", plus(cleanRows(), 5, {{.id = "kBagWEIGHT"}}), ".",
       "aspects.tab:7: kBagWEIGHT repeats the identifier at line 6 (Pascal does not tell capitals from small "
       "letters): a duplicate identifier, which fpc rejects"},
      {"the drawing plant's first-field constant", plus(cleanRows(), 4, {{.id = "kPlantZZDrawFirstField"}}), ".",
       "aspects.tab:6: kPlantZZDrawFirstField is the constant that the drawing plant's aspects open with: a "
       "duplicate identifier, which fpc rejects"},
      {"no identifier", plus(cleanRows(), 5, {{.id = "kBag Two"}}), ".",
       "aspects.tab:7: \"kBag Two\" is not a Pascal identifier: its constant, which fpc rejects"},
      {"an empty table", {}, ".",
       "aspects.tab:1: the table has no aspects: ugenkeys.pas then has no transfer procedure, which fpc rejects"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(lint(aspectsTable(c.rows), c.separator)), c.expected + "\n") << c.what;
}

// The finding that a bound becomes 0.0 and the record that holds it agree,
// whichever separator is in force; the lint job takes the session's.
TEST(TableLint, TheRecordsHoldWhatTheFindingsSay) {
  struct Case {
    std::string separator;
    std::array<float, 2> bounds;  // of "0.25" and "0,25"
    std::string finding;
  };
  const Case cases[] = {
      {".",
       {0.25f, 0.0f},
       "aspects.tab:2: column 10 (bound 2 of set 0): \"0,25\" is not a number with the decimal separator \".\" in "
       "force, and becomes 0.0 (with \",\" it would be 0.25)\n"},
      {",",
       {0.0f, 0.25f},
       "aspects.tab:2: column 9 (bound 1 of set 0): \"0.25\" is not a number with the decimal separator \",\" in "
       "force, and becomes 0.0 (with \".\" it would be 0.25)\n"},
  };
  std::vector<AspectRow> rows = wholeBounds();
  rows[0].set0 = "1\t2\t3\t4\t0.25\t0,25\t1\t2\t7";
  for (const Case& c : cases) {
    TestFolder dir;
    TestSession t(dir, {}, c.separator);
    DiagnosticList findings;
    lintAspectsFile(t.session, t.lists.aspectList, dir.write("aspects.tab", aspectsTable(rows)), findings);
    std::vector<Diagnostic> sorted = findings.sorted();
    for (Diagnostic& d : sorted) d.path = fileNameOf(d.path);
    EXPECT_EQ(shown(sorted), c.finding) << c.separator;
    ASSERT_EQ(t.lists.aspectList.size(), rows.size());
    const auto& bounds = t.lists.aspectList[0].unitSets[0].bounds;
    EXPECT_EQ(bounds[0], c.bounds[0]) << c.separator;
    EXPECT_EQ(bounds[1], c.bounds[1]) << c.separator;
  }
}

// Offsets count positions in the whole table: the weather rows between the
// plant's rows count too.
TEST(TableLint, PlantAspectsBeyondOffset300AreCreatedNowhere) {
  std::vector<AspectRow> rows = {cleanRows()[0]};
  std::vector<AspectRow> plants = numberedRows("kPlantP", 300);
  rows.insert(rows.end(), plants.begin(), plants.end() - 1);
  rows.push_back({.id = "kWeatherRain"});
  rows.push_back(plants.back());  // offset 300: the last that Plant_createAspects2 takes
  rows.push_back({.id = "kPlantLast"});
  rows.push_back(cleanRows()[3]);
  rows.push_back(cleanRows()[4]);
  const std::vector<Diagnostic> findings = lint(aspectsTable(rows));
  ASSERT_EQ(findings.size(), 2u) << shown(findings);  // the plant's run is split by the weather row
  EXPECT_EQ(placed(findings[1]),
            "aspects.tab:304: plant aspect kPlantLast stands at offset 301 from the first plant aspect: no creation "
            "procedure creates it (the plant's two take the offsets 0 to 300)");
}

TEST(TableLint, ACreationProcedureNearFpcsLimit) {
  std::vector<AspectRow> rows = cleanRows();
  std::vector<AspectRow> soil = numberedRows("kSoilPatchS", 3300);
  rows.insert(rows.begin() + 1, soil.begin(), soil.end());
  // Part 3 of the soil patch takes the offsets from 301 on: 3,000 of its 3,301.
  EXPECT_EQ(shown(lint(aspectsTable(rows))),
            "aspects.tab:303: SoilPatch_createAspects3 creates 3000 aspects: fpc rejects a procedure of about 3400 as "
            "too complex (this warning starts at 3000)\n");
  rows.erase(rows.begin() + 1);
  EXPECT_EQ(shown(lint(aspectsTable(rows))), "");
}

TEST(TableLint, FindingsComeByLineAndEveryOneIsGiven) {
  std::vector<AspectRow> rows = cleanRows();
  rows[4].set0 = "1\t2\t3\t4\tx\ty\t0\t0\t7";
  rows[1].transfer = 0;
  const std::vector<Diagnostic> findings = lint(aspectsTable(rows));
  ASSERT_EQ(findings.size(), 3u) << shown(findings);
  EXPECT_EQ(findings[0].line, 3);
  EXPECT_EQ(findings[1].line, 6);
  EXPECT_NE(findings[1].text.find("column 9 "), std::string::npos);
  EXPECT_NE(findings[2].text.find("column 10 "), std::string::npos);
}

TEST(TableLint, Utf16ExportsAreNamedAndNotRead) {
  std::string ascii = aspectsTable(cleanRows());
  std::string little, big;
  for (char c : ascii) {
    little += c;
    little += '\0';
    big += '\0';
    big += c;
  }
  const std::string advice = "which reads as garbage: export it as tab-delimited text in an 8-bit encoding";
  for (const auto& [bytes, form] : std::vector<std::pair<std::string, std::string>>{
           {"\xFF\xFE" + little, "with the byte-order mark FF FE"},
           {"\xFE\xFF" + big, "with the byte-order mark FE FF"},
           {little, "with a NUL in every other byte"},
           {big, "with a NUL in every other byte"}}) {
    const std::vector<Diagnostic> findings = lint(bytes);
    ASSERT_EQ(findings.size(), 1u) << form;
    EXPECT_EQ(findings[0].line, 1);
    EXPECT_EQ(findings[0].text.rfind("the table is UTF-16 text (" + form + "), " + advice, 0), 0u) << findings[0].text;
  }
  EXPECT_EQ(notEightBitText(ascii), std::nullopt);
  EXPECT_EQ(notEightBitText("a"), std::nullopt);
}

TEST(TableLint, AnErrorThatStopsTheReadingHasItsPlace) {
  std::vector<AspectRow> rows = cleanRows();
  rows[2].set0 = "1\t2\tthree\t4\t0\t0\t0\t0\t7";
  EXPECT_EQ(errorOf([&] { lint(aspectsTable(rows)); }), "Invalid numeric input @aspects.tab");
  try {
    lint(aspectsTable(rows));
  } catch (const Error& e) {
    EXPECT_EQ(e.line(), 4);
  }
}

}  // namespace
}  // namespace mervox::test
