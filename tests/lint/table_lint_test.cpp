// The linter's findings about aspects.tab, each shown by a small table: the
// place, the severity, the text and the rule it names, and that a clean
// table has none.
#include <gtest/gtest.h>

#include "codegen/codegen_fixture.h"
#include "lint/lint_job.h"
#include "lint/table_lint.h"
#include "lint/table_shape.h"
#include "textio/diagnostic_forms.h"

namespace mervox::test {
namespace {

// Bounds that the units hold as they are.
constexpr const char* kExactSet0 = "1\t2\t3\t4\t0\tMAX\t0.5\t12.25\t7";

// One aspect of each object type whose transfer procedure the interface
// declares, each type in one run: a table without findings.
std::vector<AspectRow> cleanRows() {
  std::vector<AspectRow> rows = {{.id = "kSoilPatchDepth"},
                                 {.id = "kWeatherRain"},
                                 {.id = "kPlantHeight"},
                                 {.id = "kPlantZZDrawColor"},
                                 {.id = "kBagWeight"}};
  // With bounds that convert and print unchanged, what a case reports comes from the row that the
  // case alters.
  for (AspectRow& row : rows) row.set0 = kExactSet0;
  return rows;
}

// The findings of a table, as FILE:LINE: SEVERITY: TEXT [RULE], one a line.
std::string shown(const DiagnosticList& findings) {
  // The findings are joined in the order of sorted(), not in the order in which the linter met
  // them, so the expected texts follow file lines even where a check of the whole table reports
  // late.
  std::string text;
  for (const Diagnostic& d : findings.sorted()) text += gccLine(d, true) + "\n";
  return text;
}

// The name given to the reader is the FILE part of each expected line. The records that the
// reading fills are dropped here; TheRecordsHoldWhatTheFindingsSay looks at them.
DiagnosticList lint(const std::string& bytes, std::string_view separator = ".") {
  AspectList aspects;
  DiagnosticList findings;
  lintAspectsTable(TextReader("aspects.tab", bytes), aspects, separator, findings);
  return findings;
}

// Works on its own copy of the rows and returns it. The change is a plain function pointer, so a
// lambda passed here must capture nothing, and i must be the index of an existing row.
std::vector<AspectRow> with(std::vector<AspectRow> rows, std::size_t i, void (*change)(AspectRow&)) {
  change(rows[i]);
  return rows;
}

std::vector<AspectRow> plus(std::vector<AspectRow> rows, std::size_t at, const std::vector<AspectRow>& more) {
  for (AspectRow row : more) {
    // A row that leaves its bounds at the default gets the exact ones, so that it shows no bound
    // findings beside the one under test. A row with bounds of its own keeps them.
    if (row.set0 == AspectRow{}.set0) row.set0 = kExactSet0;
    // The index grows with each insertion; with a fixed one the new rows would end up in reverse
    // order.
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at++), row);
  }
  return rows;
}

// The clean rows with bounds that convert whatever the decimal separator.
std::vector<AspectRow> wholeBounds() {
  // kExactSet0 would not do under a comma, as its "0.5" and "12.25" would then fail to convert.
  // Whole numbers and MAX need no separator.
  std::vector<AspectRow> rows = cleanRows();
  for (AspectRow& row : rows) row.set0 = "1\t2\t3\t4\t0\t1\tMAX\t3\t7";
  return rows;
}

// One table and the complete text of its findings; an empty expected text means that the table has
// none. The separator comes last so that most cases can leave it at the point.
struct Case {
  const char* what;
  std::string table;
  std::string expected;  // the findings, as FILE:LINE: SEVERITY: TEXT [RULE], one a line
  std::string separator = ".";
};

// Compares the whole text, so a finding too many, one missing or one in another order fails the
// case. The check does not end the loop: the cases after a failing one still run, and what tells
// them apart in the output.
void expectFindings(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(shown(lint(c.table, c.separator)), c.expected) << c.what;
}

// Guards against false alarms: each text below is unusual but comes through loading, code
// generation and fpc unchanged, or is not written at all.
TEST(TableLint, ACleanTableHasNoFindings) {
  EXPECT_EQ(shown(lint(aspectsTable(cleanRows()))), "");
  // Keywords that the units hold as they are, empty and blank bounds,
  // numbers with blanks around them, texts wrapped whole in double quotes,
  // integers at the ends of their range and reals of every set.
  std::vector<AspectRow> rows = cleanRows();
  // Set 0 fills columns 5 to 13: four units, four bounds and one more number. The blanks around
  // 2.5 do not hinder its conversion.
  rows[0].set0 = "1\t2\t3\t4\tMIN\tFLT_MAX\t1E10\t 2.5 \t7";
  // The four units are the ends of the 16-bit range, in decimal and in the hexadecimal form with
  // "$". The first two bounds are empty and blank, which gives no finding.
  rows[1].set0 = "-32768\t32767\t$7FFF\t-$8000\t\t  \tFLT_MIN\tMAX\t7";
  // Quotes around the whole text are the usual wrapping of an export and go without a finding;
  // quotes inside a text are reported, as a case of the next test shows.
  rows[2].name = "\"Plant's height\"";
  rows[2].access = "\"plant.height\"";
  // An extra set takes ten columns, its key first and then the nine of set 0's layout, so set 1
  // starts at column 19 and its bounds at column 24.
  rows[3].extraSets = {"1\t2\t3\t4\t5\t0.25\t-1E3\t1E-5\t100\t6", "2\t2\t3\t4\t5\t0\t0\t0\t0\t6"};
  // What fpc takes: blanks and comments around a name, a name written with
  // "&", a designator with indexes and blanks; texts that only one kind of
  // entry writes (the access of transfer type 6, the name of a garden aspect).
  rows[4].id = "kBagWeight ";
  // The reserved word div is an operator inside the index here, and so no misplaced name.
  rows[0].access = " soilPatch . layers[index div 2]{deepest}.depth ";
  rows[1].id = "&kWeatherRain{mm}";
  // The garden rows go to the end as one run. The entry of type 6 matters to the first row too: a
  // run with nothing but type 100 would be reported for its empty case.
  rows = plus(rows, rows.size(),
              {{.id = "kGardenSoil", .access = "garden..soil", .transfer = 100},
               {.id = "kGardenType", .access = "garden.type", .transfer = 6}});
  EXPECT_EQ(shown(lint(aspectsTable(rows))), "");
}

// A text is cut twice, first to 255 characters and then to 80, and each cut has its own finding:
// of 255 "w" and "tail" the first drops "tail", the second the 175 "w" beyond the 80th. For a name
// the doubled apostrophes count: 79 "n" and "'s" are 81 characters as typed but 82 when doubled.
TEST(TableLint, WhatLoadingMakesOfAColumn) {
  // 84 characters in all, so the cut to 80 drops the last four "x".
  const std::string longId = "kBag" + std::string(80, 'x');
  expectFindings({
      {"a comma under a point",
       aspectsTable(with(cleanRows(), 1, [](AspectRow& r) { r.set0 = "1\t2\t3\t4\t0\t0,5\t1\t2\t7"; })),
       "aspects.tab:3: warning: column 10 (bound 2 of set 0): \"0,5\" is not a number with the decimal separator \".\" "
       "in force, and becomes 0.0 (with \",\" it would be 0.5) [bound-not-converted]\n"},
      {"a point under a comma",
       aspectsTable(with(wholeBounds(), 0, [](AspectRow& r) { r.set0 = "1\t2\t3\t4\t1,5\t2\t3\t0.25\t7"; })),
       "aspects.tab:2: warning: column 12 (bound 4 of set 0): \"0.25\" is not a number with the decimal separator "
       "\",\" in force, and becomes 0.0 (with \".\" it would be 0.25) [bound-not-converted]\n",
       ","},
      {"a word", aspectsTable(with(cleanRows(), 4, [](AspectRow& r) { r.set0 = "1\t2\t3\t4\tmax\t0\t1\t2\t7"; })),
       "aspects.tab:6: warning: column 9 (bound 1 of set 0): \"max\" is not a number with the decimal separator \".\" "
       "in force, and becomes 0.0 [bound-not-converted]\n"},
      {"beyond single precision",
       aspectsTable(with(cleanRows(), 2, [](AspectRow& r) { r.set0 = "1\t2\t3\t4\t0\t0\t1E39\t2\t7"; })),
       "aspects.tab:4: warning: column 11 (bound 3 of set 0): \"1E39\" is beyond the range of single precision and "
       "becomes 0.0 [bound-not-converted]\n"},
      {"bounds that the units round away",
       aspectsTable(with(cleanRows(), 0,
                         [](AspectRow& r) {
                           // The units write small bounds with eight decimals: 1E-10 and 5e-9
                           // become 0.0, while 6E-9 in set 1 rounds up to 0.00000001. The first
                           // two are a rule of their own, as the bound is lost and not merely
                           // rounded.
                           r.set0 = "1\t2\t3\t4\t1E-10\t5e-9\t0.125\tPI*2\t7";
                           // 16777215 comes out as 1.67E7, so a large bound loses digits as well.
                           // These bounds are the columns 24 and 25 of the findings.
                           r.extraSets = {"1\t2\t3\t4\t5\t16777215\t6E-9\t0\t0\t6"};
                         })),
       "aspects.tab:2: warning: column 9 (bound 1 of set 0): \"1E-10\" is written as 0.0 in the units "
       "[bound-written-as-zero]\n"
       "aspects.tab:2: warning: column 10 (bound 2 of set 0): \"5e-9\" is written as 0.0 in the units "
       "[bound-written-as-zero]\n"
       "aspects.tab:2: warning: column 11 (bound 3 of set 0): \"0.125\" is written as 0.12 in the units "
       "[bound-written-otherwise]\n"
       "aspects.tab:2: warning: column 12 (bound 4 of set 0): \"PI*2\" is written as 6.28 in the units "
       "[bound-written-otherwise]\n"
       "aspects.tab:2: warning: column 24 (bound 1 of set 1): \"16777215\" is written as 1.67E7 in the units "
       "[bound-written-otherwise]\n"
       "aspects.tab:2: warning: column 25 (bound 2 of set 1): \"6E-9\" is written as 0.00000001 in the units "
       "[bound-written-otherwise]\n"},
      {"integers that wrap",
       aspectsTable(with(cleanRows(), 3,
                         [](AspectRow& r) {
                           // The wrap is by multiples of 65536: 70000 - 65536 = 4464, -40000 +
                           // 65536 = 25536, 32768 - 65536 = -32768. $11170 is 70000 in hexadecimal
                           // and wraps to the same 4464.
                           r.set0 = "70000\t-40000\t$11170\t32768\t0\t0\t0\t0\t7";
                           // A number may wrap more than once: 99999 - 2 * 65536 = -31073. It is
                           // the last unit of set 1, column 23.
                           r.extraSets = {"1\t2\t3\t4\t99999\t0\t0\t0\t0\t6"};
                         })),
       "aspects.tab:5: warning: column 5 (unit 1 of set 0): \"70000\" is outside -32768 to 32767 and becomes 4464 "
       "[integer-wraps]\n"
       "aspects.tab:5: warning: column 6 (unit 2 of set 0): \"-40000\" is outside -32768 to 32767 and becomes 25536 "
       "[integer-wraps]\n"
       "aspects.tab:5: warning: column 7 (unit 3 of set 0): \"$11170\" is outside -32768 to 32767 and becomes 4464 "
       "[integer-wraps]\n"
       "aspects.tab:5: warning: column 8 (unit 4 of set 0): \"32768\" is outside -32768 to 32767 and becomes -32768 "
       "[integer-wraps]\n"
       "aspects.tab:5: warning: column 23 (unit 4 of set 1): \"99999\" is outside -32768 to 32767 and becomes -31073 "
       "[integer-wraps]\n"},
      {"double quotes inside a text",
       aspectsTable(with(cleanRows(), 2,
                         [](AspectRow& r) {
                           // The quotes around the text and the doubled ones inside it are all
                           // dropped, so the name does not keep the quotes that doubling was meant
                           // to preserve.
                           r.name = "\"Plant \"\"common\"\" name\"";
                           // What is left after the quotes are dropped, plant.x, is a designator,
                           // so the access gives no second finding.
                           r.access = "plant.\"x\"";
                         })),
       "aspects.tab:4: warning: column 2 (name): the double quotes in \"\"Plant \"\"common\"\" name\"\" are dropped: "
       "it is read as \"Plant common name\" [quotes-dropped]\n"
       "aspects.tab:4: warning: column 17 (field access): the double quotes in \"plant.\"x\"\" are dropped: it is read "
       "as \"plant.x\" [quotes-dropped]\n"},
      {"a long identifier", aspectsTable(plus(cleanRows(), 5, {{.id = longId}})),
       "aspects.tab:7: warning: column 1 (field ID) is cut to 80 characters: \"xxxx\" is dropped [text-cut-at-80]\n"},
      {"a long name with apostrophes",
       aspectsTable(with(cleanRows(), 0, [](AspectRow& r) { r.name = std::string(79, 'n') + "'s"; })),
       "aspects.tab:2: warning: column 2 (name) is cut to 80 characters, its apostrophes doubled: \"'s\" is dropped "
       "[text-cut-at-80]\n"},
      {"a long access",
       aspectsTable(with(cleanRows(), 3, [](AspectRow& r) { r.access = "drawing." + std::string(75, 'a') + "[i]"; })),
       "aspects.tab:5: warning: column 17 (field access) is cut to 80 characters: \"aaa[i]\" is dropped "
       "[text-cut-at-80]\n"},
      {"a field of more than 255 characters",
       aspectsTable(with(cleanRows(), 1, [](AspectRow& r) { r.access = std::string(255, 'w') + "tail"; })),
       "aspects.tab:3: warning: column 17 (field access) is cut to 255 characters: \"tail\" is dropped "
       "[text-cut-at-255]\n"
       "aspects.tab:3: warning: column 17 (field access) is cut to 80 characters: \"" +
           std::string(175, 'w') + "\" is dropped [text-cut-at-80]\n"},
  });
}

TEST(TableLint, WhatCodeGenerationAndFpcMakeOfTheRows) {
  expectFindings({
      {"no object type after others", aspectsTable(plus(cleanRows(), 5, {{.id = "kThing"}})),
       "aspects.tab:7: error: kThing holds none of kSoilPatch, kPlantZZDraw, kPlant, kWeather, kGarden, kBag, and "
       "follows aspects that do: code generation stops here with \"writeFunctionHeaderForObjectType: no object "
       "type\" [object-type-missing]\n"},
      {"no object type before all others", aspectsTable(plus(cleanRows(), 0, {{.id = "KSoilPatchName"}})),
       "aspects.tab:2: warning: KSoilPatchName holds none of kSoilPatch, kPlantZZDraw, kPlant, kWeather, kGarden, "
       "kBag: it gets its constant in ugenkeys.pas, but no transfer entry, and no creation procedure creates it "
       "[leading-object-type-missing]\n"},
      {"a transfer type out of the table", aspectsTable(with(cleanRows(), 2, [](AspectRow& r) { r.transfer = 8; })),
       "aspects.tab:4: error: transfer type 8 is none of 1 to 7 and 100: code generation stops here with "
       "\"writeTransferFieldLineForAspect: transfer type zero\" [transfer-type-unknown]\n"},
      {"a type in two runs", aspectsTable(plus(cleanRows(), 5, {{.id = "kWeatherWind"}})),
       "aspects.tab:7: error: the Weather aspects stand in more than one run (the first starts at line 3): "
       "Weather_directTransferField is written twice, which fpc rejects [type-in-two-runs]\n"},
      {"a run of transfer type 100 only", aspectsTable(with(cleanRows(), 4, [](AspectRow& r) { r.transfer = 100; })),
       "aspects.tab:6: error: every aspect of this run of Bag aspects has transfer type 100: Bag_directTransferField "
       "gets an empty case, which fpc rejects [empty-transfer-case]\n"},
      {"a declared type without aspects",
       aspectsTable({cleanRows()[0], cleanRows()[1], cleanRows()[2], cleanRows()[3]}),
       "aspects.tab:1: error: the table has no Bag aspect: the interface declares Bag_directTransferField all the "
       "same, and fpc rejects it without its body (forward declaration not solved) [declared-transfer-missing]\n"},
      {"a repeated identifier in other capitals", aspectsTable(plus(cleanRows(), 5, {{.id = "kBagWEIGHT"}})),
       "aspects.tab:7: error: kBagWEIGHT repeats the identifier at line 6 (Pascal does not tell capitals from small "
       "letters): a duplicate identifier, which fpc rejects [duplicate-identifier]\n"},
      {"the drawing plant's first-field constant",
       aspectsTable(plus(cleanRows(), 4, {{.id = "kPlantZZDrawFirstField"}})),
       "aspects.tab:6: error: kPlantZZDrawFirstField is the constant that the drawing plant's aspects open with: a "
       "duplicate identifier, which fpc rejects [duplicate-identifier]\n"},
      {"no identifier", aspectsTable(plus(cleanRows(), 5, {{.id = "kBag Two"}})),
       "aspects.tab:7: error: \"kBag Two\" is not a Pascal identifier: its constant, which fpc rejects "
       "[not-an-identifier]\n"},
      {"an empty table", aspectsTable({}),
       "aspects.tab:1: error: the table has no aspects: ugenkeys.pas then has no transfer procedure, which fpc "
       "rejects [no-aspects]\n"},
  });
}

// Where loading stops, lint names the row as an error and reads on from the
// next line: every such row is shown, and the findings of the rows around it.
TEST(TableLint, EveryRowWhereTheReadingStopsIsAnError) {
  const std::vector<AspectRow> rows = cleanRows();
  const std::vector<std::string> lines = {
      "field ID\tname",
      tabLine(rows[0]),
      "kSoilPatchDry\tDry\tone\t1",  // an integer
      tabLine(rows[1]),
      "kWeatherHail\tHail\t1\t1\t1\t2\t3\t4\t0\t0\t0,5\t0\t7\t0\tTrue\tFALSE\tw.x\t1\t0",  // a flag
      tabLine(rows[2]),
      "kPlantWidth\tWi\rdth\t1",  // a carriage return alone, which counts as a line end
      tabLine({.id = "kPlantZZDrawColor", .set0 = "1\t2\t3\t4\t0\tx\t0\t0\t7"}),  // a warning among them
      tabLine(rows[4]),
      tabLine({.id = "kBagX", .set0 = kExactSet0, .extraSets = {"7\t1\t2\t3\t4\t1,5\t0\t0\t0\t1"}}),  // a real
  };
  // The kWeatherHail row also has "0,5" as a bound, yet it shows its flag error alone. "x" in set
  // 0 is a warning and becomes 0.0, whereas "1,5" in an extra set is an error that stops code
  // generation.
  EXPECT_EQ(shown(lint(crlf(lines))),
            "aspects.tab:3: error: column 3 (field type): \"one\" is not a number: code generation stops here with "
            "\"Invalid numeric input\" [invalid-number]\n"
            "aspects.tab:5: error: column 15 (first flag): \"True\" is neither TRUE nor FALSE: code generation stops "
            "here with \"Improper file format for boolean in Hail; got: True\" [invalid-boolean]\n"
            "aspects.tab:7: error: column 2 (name): a carriage return stands without the line feed after it: code "
            "generation stops here with \"Problem in file input\" [lone-carriage-return]\n"
            "aspects.tab:9: warning: column 10 (bound 2 of set 0): \"x\" is not a number with the decimal separator "
            "\".\" in force, and becomes 0.0 [bound-not-converted]\n"
            "aspects.tab:11: error: column 24 (bound 1 of set 1): \"1,5\" is not a number: code generation stops here "
            "with \"Invalid numeric input\" [invalid-number]\n");
}

// A row of too few columns takes the next line's columns: named at its own
// line, whether the reading then stops there or not.
TEST(TableLint, ARowOfTooFewOrTooManyColumnsIsNamedAtItsOwnLine) {
  // One clean table whose fourth row the cases replace; the other rows show whether the reading
  // finds its place again.
  const std::vector<AspectRow> rows = cleanRows();
  auto table = [&](std::size_t at, const std::vector<std::string>& replaced) {
    std::vector<std::string> lines = {"field ID\tname"};
    for (const AspectRow& row : rows) lines.push_back(tabLine(row));
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), replaced.begin(), replaced.end());
    return crlf(lines);
  };
  // The fourth aspect row, kPlantZZDrawColor. A row without extra sets has 19 columns, the last
  // being the key of set 1.
  const std::string row4 = tabLine(rows[3]);
  // Cutting at the last tab leaves 18 columns. The reading then takes the "0" that starts the next
  // line as the missing key and is done with the row; the "zero" behind it gives no finding.
  const std::string noKey = row4.substr(0, row4.rfind('\t'));  // without its key of set 1
  // A row with all its sets has 18 + 3 * 10 = 48 columns, the most that are read as one row, so
  // the "extra" appended below is column 49.
  const std::string all48 = tabLine(
      {.id = "kPlantZZDrawColor",
       .set0 = kExactSet0,
       .extraSets = {"1\t0\t0\t0\t0\t0\t0\t0\t0\t0", "2\t0\t0\t0\t0\t0\t0\t0\t0\t0", "3\t0\t0\t0\t0\t0\t0\t0\t0\t0"}});
  // In the first case the row has four columns, so the fifth, a unit, is read from "kBagWeight" in
  // the next line and is no number. The blank line passes the number columns as empty and fails at
  // the first flag, which has to be TRUE or FALSE; the aspect name in that message is empty for
  // the same reason.
  expectFindings({
      // The row is dropped, and its type is not missing for that.
      {"a short row whose reading stops in the next line", table(4, {"kPlantZZDrawColor\tColor\t1\t1"}),
       "aspects.tab:5: error: the row's line ends after column 4: its reading goes on into line 6, where code "
       "generation stops with \"Invalid numeric input\" [invalid-number]\n"},
      {"a short row that takes the next line", table(4, {noKey, "0\tzero"}),
       "aspects.tab:5: warning: the row's line ends after column 18: the reading takes column 19 (key of set 1) and "
       "the columns after it from line 6 [too-few-columns]\n"},
      {"a blank line at the end", aspectsTable(rows) + "\r\n",
       "aspects.tab:7: error: the line is blank, and is read as an aspect row: its reading goes on to the end of the "
       "table, where code generation stops with \"Improper file format for boolean in ; got: \" "
       "[invalid-boolean]\n"},
      {"a row of more than 48 columns", table(4, {all48 + "\textra"}),
       "aspects.tab:5: warning: the row has more than 48 columns: the rest of its line, from column 49 on, is read "
       "as the next row [too-many-columns]\n"
       // The rest of the line, "extra", is a row of one column, whose reading goes on into the next line.
       "aspects.tab:5: error: the row's line ends after column 1: its reading goes on into line 6, where code "
       "generation stops with \"Invalid numeric input\" [invalid-number]\n"},
  });
}

// Losses that no single row shows: a first row taken for the header, and rows behind a Ctrl-Z.
// Both also leave a declared type without aspects, so the loss and its consequence are reported
// side by side.
TEST(TableLint, WhatTheWholeTableLoses) {
  // Built without the header line that aspectsTable writes, so that a case can leave it out or add
  // it.
  std::vector<std::string> lines;
  for (const AspectRow& row : cleanRows()) lines.push_back(tabLine(row));
  const std::string rows = crlf(lines);
  expectFindings({
      {"no header line", rows,
       "aspects.tab:1: warning: line 1 is skipped as the header, but it reads as the row of aspect kSoilPatchDepth, "
       "which is lost: the table needs a header line before its first row [missing-header]\n"
       "aspects.tab:1: error: the table has no Soil Patch aspect: the interface declares "
       "SoilPatch_directTransferField all the same, and fpc rejects it without its body (forward declaration not "
       "solved) [declared-transfer-missing]\n"},
      {"a Ctrl-Z before the end",
       "field ID\tname\r\n" + rows.substr(0, rows.find("kPlantZZ")) + "\x1a" + rows.substr(rows.find("kPlantZZ")) +
           "\r\n\r\n",
       "aspects.tab:1: error: the table has no Bag aspect: the interface declares Bag_directTransferField all the "
       "same, and fpc rejects it without its body (forward declaration not solved) [declared-transfer-missing]\n"
       "aspects.tab:1: error: the table has no Drawing plant aspect: the interface declares "
       "DrawingPlant_directTransferField all the same, and fpc rejects it without its body (forward declaration not "
       "solved) [declared-transfer-missing]\n"
       "aspects.tab:5: warning: a Ctrl-Z (character 26) ends the table here: the rest of this line and the 1 line of "
       "text after it are never read [ctrl-z-before-end]\n"},
      {"a Ctrl-Z that ends the file", "field ID\tname\r\n" + rows + "\x1a\r\n\x1a", ""},
  });
}

// The finding that a bound becomes 0.0 and the record that holds it agree,
// whichever separator is in force; the lint job takes the session's.
TEST(TableLint, TheRecordsHoldWhatTheFindingsSay) {
  // Hides the Case used by expectFindings inside this test, because the loaded bounds are compared
  // here as well as the finding.
  struct Case {
    std::string separator;
    std::array<float, 2> bounds;  // of "0.25" and "0,25"
    std::string finding;
  };
  // The two cases mirror each other: the bound that converts under one separator is the one that
  // becomes 0.0 under the other.
  const Case cases[] = {
      {".",
       {0.25f, 0.0f},
       "aspects.tab:2: warning: column 10 (bound 2 of set 0): \"0,25\" is not a number with the decimal separator "
       "\".\" in force, and becomes 0.0 (with \",\" it would be 0.25) [bound-not-converted]\n"},
      {",",
       {0.0f, 0.25f},
       "aspects.tab:2: warning: column 9 (bound 1 of set 0): \"0.25\" is not a number with the decimal separator "
       "\",\" in force, and becomes 0.0 (with \".\" it would be 0.25) [bound-not-converted]\n"},
  };
  // Whole bounds keep the other rows free of findings under the comma too.
  std::vector<AspectRow> rows = wholeBounds();
  // The same number in both spellings side by side, in columns 9 and 10, so exactly one of them
  // fails whichever separator is in force.
  rows[0].set0 = "1\t2\t3\t4\t0.25\t0,25\t1\t2\t7";
  for (const Case& c : cases) {
    TestFolder dir;
    // The separator goes to the session and not to lintTables, which has to find it there.
    TestSession t(dir, {}, c.separator);
    DiagnosticList findings;
    // Unlike lint() above, this goes through a file on disk and fills the session's own aspect
    // list, which is read further down.
    const LintCounts counts =
        lintTables(t.session, t.lists.aspectList, {dir.write("aspects.tab", aspectsTable(rows)), ""}, findings);
    std::string text = shown(findings);
    // The findings name the file with its folder, which differs from run to run. Each pass removes
    // one occurrence together with its slash, and the loop ends when none is left.
    for (std::size_t at; (at = text.find(dir.path() + "/")) != std::string::npos;)
      text.erase(at, dir.path().size() + 1);
    EXPECT_EQ(text, c.finding) << c.separator;
    // A bound that fails to convert does not cost the row: it is counted and held like the others.
    EXPECT_EQ(counts.aspectRows, rows.size());
    // The record is read by index below, so the test has to stop here if the list is short.
    ASSERT_EQ(t.lists.aspectList.size(), rows.size());
    const auto& bounds = t.lists.aspectList[0].unitSets[0].bounds;
    // Equality is exact on purpose: 0.25 and 0.0 have exact binary values, so no rounding gets in
    // between.
    EXPECT_EQ(bounds[0], c.bounds[0]) << c.separator;
    EXPECT_EQ(bounds[1], c.bounds[1]) << c.separator;
  }
}

// Offsets count positions in the whole table: the weather rows between the
// plant's rows count too.
TEST(TableLint, PlantAspectsBeyondOffset300AreCreatedNowhere) {
  // The soil patch row takes index 0, so the first plant aspect has index 1, and a row's offset
  // from it is its index less 1.
  std::vector<AspectRow> rows = {cleanRows()[0]};
  std::vector<AspectRow> plants = numberedRows("kPlantP", 300);
  for (AspectRow& row : plants) row.set0 = kExactSet0;
  // 299 of the 300 plants, at the offsets 0 to 298; the last is held back to stand behind the
  // weather row.
  rows.insert(rows.end(), plants.begin(), plants.end() - 1);
  // Takes offset 299 though it is no plant aspect. If plant rows alone were counted, kPlantLast
  // would come to offset 300 and still be created.
  rows.push_back(cleanRows()[1]);
  rows.push_back(plants.back());  // offset 300: the last that Plant_createAspects2 takes
  rows.push_back({.id = "kPlantLast", .set0 = kExactSet0});
  // Needed so that the drawing plant and the bag are not reported as missing. Its ID starts with
  // kPlant too and it stands beyond offset 301, but it counts as a drawing plant aspect and gives
  // no finding.
  rows.push_back(cleanRows()[3]);
  rows.push_back(cleanRows()[4]);
  const DiagnosticList list = lint(aspectsTable(rows));
  const std::vector<Diagnostic> findings = list.sorted();
  // The first finding is the second plant run, which the weather row brings about; the one under
  // test follows it. The size is asserted because findings[1] is read next.
  ASSERT_EQ(findings.size(), 2u) << shown(list);  // the plant's run is split by the weather row
  EXPECT_EQ(gccLine(findings[1], true),
            "aspects.tab:304: warning: plant aspect kPlantLast stands at offset 301 from the first plant aspect: no "
            "creation procedure creates it (the plant's two take the offsets 0 to 300) [plant-aspect-not-created]");
}

// Where the units write a field ID as a name, an access as a variable and
// the texts of a creation call between apostrophes.
TEST(TableLint, WhatFpcMakesOfTheTexts) {
  // A field ID is written in two places, as the name of a constant and inside a string constant of
  // the creation call. "kBagTare{it's}" is fine as a name, since the comment does not count, but
  // its apostrophe ends the string early. The garden has no creation procedure, so the same kind
  // of ID gives no finding there. The messages quote an ID as it stands, which is why "Record "
  // leaves two blanks in a row.
  expectFindings({
      {"a reserved word as a field ID", aspectsTable(plus(cleanRows(), 0, {{.id = "Record "}})),
       "aspects.tab:2: warning: Record  holds none of kSoilPatch, kPlantZZDraw, kPlant, kWeather, kGarden, kBag: it "
       "gets its constant in ugenkeys.pas, but no transfer entry, and no creation procedure creates it "
       "[leading-object-type-missing]\n"
       "aspects.tab:2: error: the field ID \"Record \" is \"Record\", a word that Pascal reserves: its constant, "
       "which fpc rejects [reserved-word-identifier]\n"},
      {"one identifier with blanks and comments", aspectsTable(plus(cleanRows(), 5, {{.id = " kBagweight{2}"}})),
       "aspects.tab:7: error: \" kBagweight{2}\" repeats the identifier kBagweight of line 6 (blanks and comments "
       "around a name, capitals and an \"&\" in front do not count): a duplicate identifier, which fpc rejects "
       "[duplicate-identifier]\n"},
      {"the drawing plant's first-field constant with a blank",
       aspectsTable(plus(cleanRows(), 4, {{.id = "kPlantZZDrawFirstField "}})),
       "aspects.tab:6: error: kPlantZZDrawFirstField  is the constant that the drawing plant's aspects open with: a "
       "duplicate identifier, which fpc rejects [duplicate-identifier]\n"},
      {"a reserved word in an access",
       aspectsTable(with(cleanRows(), 4, [](AspectRow& r) { r.access = "bag.contents.type"; })),
       "aspects.tab:6: error: column 17 (field access): \"bag.contents.type\" has \"type\", a word that Pascal "
       "reserves, where a name belongs: Bag_directTransferField passes it as a variable, which fpc rejects "
       "[reserved-word-identifier]\n"},
      {"accesses that are no variable",
       aspectsTable(plus(cleanRows(), 1,
                         {{.id = "kSoilPatchA", .access = "soilPatch..depth", .transfer = 2},
                          {.id = "kSoilPatchB", .access = " ", .transfer = 3},
                          {.id = "kSoilPatchC", .access = "soilPatch.layers[index", .transfer = 4},
                          {.id = "kSoilPatchD", .access = "soilPatch.depth + 1", .transfer = 5}})),
       "aspects.tab:3: error: column 17 (field access): \"soilPatch..depth\" is no Pascal variable: "
       "SoilPatch_directTransferField passes it as a variable, which fpc rejects [field-access-not-designator]\n"
       "aspects.tab:4: error: column 17 (field access): the access is empty: SoilPatch_directTransferField passes it "
       "as a variable, which fpc rejects [field-access-not-designator]\n"
       "aspects.tab:5: error: column 17 (field access): \"soilPatch.layers[index\" is no Pascal variable: "
       "SoilPatch_directTransferField passes it as a variable, which fpc rejects [field-access-not-designator]\n"
       "aspects.tab:6: error: column 17 (field access): \"soilPatch.depth + 1\" is no Pascal variable: "
       "SoilPatch_directTransferField passes it as a variable, which fpc rejects [field-access-not-designator]\n"},
      // Transfer types 6, 7 and 100 write no access, an aspect of no type
      // before all others has no entry, and generation stops at a type it
      // does not know.
      {"accesses that no transfer entry writes",
       aspectsTable(plus(with(cleanRows(), 2, [](AspectRow& r) { r.transfer = 9; }), 1,
                         {{.id = "kSoilPatchA", .access = "type", .transfer = 6},
                          {.id = "kSoilPatchB", .access = "a..b", .transfer = 7},
                          {.id = "kSoilPatchC", .access = "", .transfer = 100}})),
       "aspects.tab:7: error: transfer type 9 is none of 1 to 7 and 100: code generation stops here with "
       "\"writeTransferFieldLineForAspect: transfer type zero\" [transfer-type-unknown]\n"},
      {"an apostrophe in a field ID's comment", aspectsTable(plus(cleanRows(), 5, {{.id = "kBagTare{it's}"}})),
       "aspects.tab:7: error: column 1 (field ID): \"kBagTare{it's}\" stands in a string constant of the creation "
       "call in Bag_createAspects, where its apostrophe ends the constant early: fpc rejects the call "
       "[text-breaks-string-literal]\n"},
      {"an apostrophe in the field ID of an aspect that no creation procedure creates",
       aspectsTable(plus(cleanRows(), 5, {{.id = "kGardenTare(*it's*)"}})), ""},
  });
}

// rows of one type, each with the set and the entry given, between the clean
// rows of the other types.
std::string tableOfMany(const std::string& prefix, int count, const std::string& access, int transfer,
                        const std::string& set0 = kExactSet0) {
  // The rows get their IDs from the prefix and a number, so they differ from one another and give
  // no duplicate findings.
  std::vector<AspectRow> many = numberedRows(prefix, count, transfer);
  for (AspectRow& row : many) {
    row.set0 = set0;
    row.access = access;
  }
  // Leaves out the clean row whose first five characters are those of the prefix, so that the many
  // rows are the only run of their type. With a plant prefix all clean rows stay.
  std::vector<AspectRow> rows;
  for (const AspectRow& row : cleanRows())
    if (row.id.rfind(prefix.substr(0, 5), 0) != 0 || prefix.rfind("kPlant", 0) == 0) rows.push_back(row);
  rows.insert(rows.begin() + 1, many.begin(), many.end());
  return aspectsTable(rows);
}

// Every generated procedure by fpc's limit on its registers: an aspect block
// of one unit set takes 19, a transfer entry of type 2 with a field of the
// object 10 (after a head of 15), of the limit 65,517; the early warning
// starts at 62,243.
TEST(TableLint, EveryGeneratedProcedureAgainstFpcsLimit) {
  expectFindings({
      {"the last that compiles outside the band", tableOfMany("kWeatherW", 3275, "weather.rain", 1), ""},
      {"the first aspect in the band", tableOfMany("kWeatherW", 3276, "weather.rain", 1),
       "aspects.tab:3278: warning: Weather_createAspects in ugen_sky.pas comes within 5 % of the registers that fpc "
       "allows from this aspect on: its 3276 aspects take 62244, 95.0 % of the 65517 that a procedure may take; it "
       "compiles, this is an early warning [procedure-near-limit]\n"},
      {"the most that compile", tableOfMany("kWeatherW", 3448, "weather.rain", 1),
       "aspects.tab:3278: warning: Weather_createAspects in ugen_sky.pas comes within 5 % of the registers that fpc "
       "allows from this aspect on: its 3448 aspects take 65512, 99.9 % of the 65517 that a procedure may take; it "
       "compiles, this is an early warning [procedure-near-limit]\n"},
      {"one more", tableOfMany("kWeatherW", 3449, "weather.rain", 1),
       "aspects.tab:3451: error: Weather_createAspects in ugen_sky.pas takes more registers than fpc allows from this "
       "aspect on: its 3449 aspects take 65531, and a procedure that fpc compiles takes at most 65517: fpc rejects "
       "it with \"Procedure too complex, it requires too many registers\" [procedure-too-complex]\n"},
      // Part 3 of the soil patch takes the offsets from 301 on.
      {"a part of a split type", tableOfMany("kSoilPatchS", 301 + 3449, "soilPatch.depth", 1),
       "aspects.tab:3752: error: SoilPatch_createAspects3 in ugen_g3.pas takes more registers than fpc allows from "
       "this aspect on: its 3449 aspects take 65531, and a procedure that fpc compiles takes at most 65517: fpc "
       "rejects it with \"Procedure too complex, it requires too many registers\" [procedure-too-complex]\n"},
      {"a transfer procedure in the band", tableOfMany("kGardenG", 6223, "garden.date", 2),
       "aspects.tab:6225: warning: Garden_directTransferField in ugenkeys.pas comes within 5 % of the registers that "
       "fpc allows from this aspect on: its 6223 aspects take 62245, 95.0 % of the 65517 that a procedure may take; "
       "it compiles, this is an early warning [procedure-near-limit]\n"},
      {"a transfer procedure beyond the limit", tableOfMany("kGardenG", 6551, "garden.date", 2),
       "aspects.tab:6553: error: Garden_directTransferField in ugenkeys.pas takes more registers than fpc allows from "
       "this aspect on: its 6551 aspects take 65525, and a procedure that fpc compiles takes at most 65517: fpc "
       "rejects it with \"Procedure too complex, it requires too many registers\" [procedure-too-complex]\n"},
      // A call in the access: what it takes is the host's to say.
      {"a transfer procedure that may pass the limit", tableOfMany("kGardenG", 3000, "garden.at(index)", 1),
       "aspects.tab:2831: warning: Garden_directTransferField in ugenkeys.pas may be rejected by fpc: from this "
       "aspect on it may come within 5 % of the registers that fpc allows, and its 3000 aspects take 18015 to 66015 "
       "as the host's types decide, where a procedure that fpc compiles takes at most 65517 (\"Procedure too "
       "complex\"); an early warning [procedure-near-limit]\n"},
  });
}

// More rows than a list holds: the one error that ends the reading.
TEST(TableLint, ATableOfMoreRowsThanAListHolds) {
  // The five clean rows come first, so the declared types are all present and the table's size is
  // what is under test.
  std::vector<AspectRow> rows = cleanRows();
  std::vector<AspectRow> bags = numberedRows("kBagB", static_cast<int>(kListCapacity));
  // Keeps thousands of bound findings out of the list.
  for (AspectRow& row : bags) row.set0 = kExactSet0;
  rows.insert(rows.end(), bags.begin(), bags.end() - static_cast<std::ptrdiff_t>(rows.size()) + 1);
  AspectList aspects;
  DiagnosticList findings;
  // The result counts the rows that were held; the one that did not fit is not among them.
  EXPECT_EQ(lintAspectsTable(TextReader("aspects.tab", aspectsTable(rows)), aspects, ".", findings), kListCapacity);
  const std::vector<Diagnostic> sorted = findings.sorted();
  // back() on an empty vector is undefined, so the test has to stop here if there are no findings.
  ASSERT_FALSE(sorted.empty());
  // Compares the last finding alone: a bag run this long may bring others, about the limits of its
  // procedures, and they are not what this test is about.
  EXPECT_EQ(gccLine(sorted.back(), true),
            "aspects.tab:16370: error: the table has more than 16368 rows, as many as a list holds: code generation "
            "stops here with \"List index out of bounds\" [too-many-rows]");
}

TEST(TableLint, Utf16ExportsAreNamedAndNotRead) {
  // The table is plain ASCII, so its UTF-16 form is each byte paired with a NUL, and the loop
  // below can build both byte orders by hand.
  std::string ascii = aspectsTable(cleanRows());
  std::string little, big;
  for (char c : ascii) {
    little += c;
    // Appended as a character: the string literal "\0" would add nothing, because it ends at its
    // first byte.
    little += '\0';
    big += '\0';
    big += c;
  }
  // The advice is the same for the four forms; what differs is how the text was recognised, by its
  // byte-order mark or, without one, by its NULs.
  const std::string advice = "which reads as garbage: export it as tab-delimited text in an 8-bit encoding";
  for (const auto& [bytes, form] :
       std::vector<std::pair<std::string, std::string>>{{"\xFF\xFE" + little, "with the byte-order mark FF FE"},
                                                        {"\xFE\xFF" + big, "with the byte-order mark FE FF"},
                                                        {little, "with a NUL in every other byte"},
                                                        {big, "with a NUL in every other byte"}}) {
    const DiagnosticList list = lint(bytes);
    const std::vector<Diagnostic> findings = list.sorted();
    // Exactly one finding also shows that the rows were not read as 8-bit text, which would have
    // reported the columns and the missing types as well.
    ASSERT_EQ(findings.size(), 1u) << form;
    // The finding is about the whole file and so stands at its first line.
    EXPECT_EQ(findings[0].line, 1);
    EXPECT_EQ(findings[0].rule->name, "utf16-table");
    // rfind from position 0 that gives 0 tests for a beginning, so whatever the message says after
    // the advice is left open.
    EXPECT_EQ(findings[0].text.rfind("the table is UTF-16 text (" + form + "), " + advice, 0), 0u) << findings[0].text;
  }
  // The other side of the check: the same table in 8 bits is not taken for UTF-16, and neither is
  // a text of one byte, which has no second byte to compare.
  EXPECT_EQ(notEightBitText(ascii), std::nullopt);
  EXPECT_EQ(notEightBitText("a"), std::nullopt);
}

}  // namespace
}  // namespace mervox::test
