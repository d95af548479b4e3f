/*
 * Feeds short Pascal texts to the variable scanner and compares the records it appends with
 * expected object, type codes and access text. The type-code and substring helpers are checked
 * first, then the scanner on texts in memory, and last readPascalVariables, which finds or asks
 * for a file, scans it and adds to the list it is given. Within one scan the object and access
 * comments act as state that later declarations pick up, so the order of lines in a text decides
 * the result.
 */
#include <gtest/gtest.h>

#include "reports/pascal_variables.h"
#include "reports/report_fixtures.h"
#include "textio/error.h"
#include "textio/text_routines.h"

namespace mervox {
namespace {

using test::crlf;
using test::pascalBlock;

// A plain copy of the four record fields checked here, with equality so that whole vectors can be
// compared at once.
struct Variable {
  std::string object;
  int fieldType;
  int indexType;
  std::string access;
  bool operator==(const Variable&) const = default;
};

// GoogleTest finds this by argument lookup and prints readable records, not raw bytes, when a
// comparison fails.
void PrintTo(const Variable& v, std::ostream* os) {
  *os << "{" << v.object << ", " << v.fieldType << ", " << v.indexType << ", " << v.access << "}";
}

std::vector<Variable> variablesOf(const AspectList& list) {
  std::vector<Variable> result;
  for (const HbAspect& r : list)
    result.push_back({std::string(r.fieldIDName), r.fieldType, r.indexType, std::string(r.fieldAccess)});
  return result;
}

// Each call starts with an empty list and a fresh reader, so cases cannot influence one another.
// The name given to the reader opens no file; the text is passed in directly.
std::vector<Variable> scan(const std::string& text) {
  TextReader f("x.pas", text);
  AspectList list;
  scanPascalVariables(f, list);
  return variablesOf(list);
}

TEST(PascalTypeCodes, FollowTheRulesInTheirOrder) {
  struct Case {
    std::string type;
    int fieldType, indexType;
  };
  // The smallint test is a case-sensitive search, so it also hits inside an array type, and {ENUM}
  // on either side of it wins with 11. The boolean test wants the whole text: one trailing blank
  // already gives the fallback 1. The index code is found separately, which is why arrayMonths
  // keeps field code 1 but gets index code 3.
  const std::vector<Case> cases = {
      {"smallint", 2, 1},
      {"smallint {ENUM}", 11, 1},
      {"{ENUM} smallint", 11, 1},
      {"array[1..3] of smallint", 2, 1},
      {"SmallInt", 1, 1},
      {"boolean", 8, 1},
      {"Boolean", 1, 1},
      {"boolean ", 1, 1},
      {"TColorRef", 7, 1},
      {"WzObject3D", 10, 1},
      {"SCurveStructure", 1, 4},
      {"arraySoilLayers", 1, 2},
      {"arrayFour", 1, 9},
      {"arrayMonths", 1, 3},
      {"windDirectionsArray", 1, 3},
      {"arrayThree", 1, 8},
      {"single", 1, 1},
      {"", 1, 1},
  };
  for (const Case& c : cases) {
    PascalTypeCodes codes = typeCodesForPascalType(c.type);
    EXPECT_EQ(codes.fieldType, c.fieldType) << c.type;
    EXPECT_EQ(codes.indexType, c.indexType) << c.type;
  }
}

TEST(ContainsText, IsCaseSensitiveSubstring) {
  // The part looked for comes first and the text second, the reverse of find on a string. Swapped
  // arguments would still compile.
  EXPECT_TRUE(containsText("->", "{ object->x }"));
  EXPECT_TRUE(containsText("", "abc"));
  EXPECT_FALSE(containsText("NA", "{na}"));
  EXPECT_FALSE(containsText("abcd", "abc"));
}

TEST(PascalScanner, WorkedExample) {
  std::string text = pascalBlock({
      "{ object->thing }",
      "{ access->item.part }",
      "  weight: single;",
      "  count: smallint;",
      "  kind: smallint {ENUM};",
      "  monthly: arrayMonths;",
      "  spare: single; {NA}",
      "{ access->item.pFlower }",
      "  size: single;",
      "{ access->item.layers[index] }",
      "  depth: single;",
  });
  // Eleven lines give seven records: spare is dropped by its {NA}, and size counts twice because
  // its prefix holds pFlower. The object comment holds for the whole block, while each access
  // comment replaces the one before. The last prefix contains [index], which turns depth's index
  // code from 1 to 2.
  std::vector<Variable> expected = {
      {"thing", 1, 1, "item.part.weight"},
      {"thing", 2, 1, "item.part.count"},
      {"thing", 11, 1, "item.part.kind"},
      {"thing", 1, 3, "item.part.monthly[index]"},
      {"thing", 1, 1, "item.pFlower[kGenderFemale].size"},
      {"thing", 1, 1, "item.pFlower[kGenderMale].size"},
      {"thing", 1, 2, "item.layers[index].depth"},
  };
  EXPECT_EQ(scan(text), expected);
}

// The line kinds and the order of their tests, one small file each.
TEST(PascalScanner, LineKindsAndTheirOrder) {
  // 250 blanks plus ten characters make 260. The 255 that count end in "x: si", so the semicolon
  // is lost and the line declares nothing.
  const std::string tooLong = std::string(250, ' ') + "x: single;";
  // Longer than the 80 characters a record keeps. The access prefix in the same case has 79, so
  // the added dot fills the field and the name x is cut off entirely.
  const std::string longObject(100, 'o');
  struct Case {
    std::string name;
    std::string text;
    std::vector<Variable> expected;
  };
  // The type is read from two places after the first colon, so one character is always dropped:
  // b:boolean; leaves "oolean" and code 1, while b:;boolean; loses the first semicolon and gets 8.
  // In "a; b: c" nothing after the colon ends the type, so it is empty, yet the line counts as a
  // declaration since both marks are present. The search for "array" is case-sensitive:
  // reservedarray gets [index], windDirectionsArray does not, and an array is never split by
  // gender. A line holding the start marker is not itself scanned, which is why b is absent from
  // the first case.
  const std::vector<Case> cases = {
      {"only the first block counts",
       crlf({"a: single;", "{ aspects->stop }", "{ aspects->start } b: single;", "c: single;", "{ aspects->stop }",
             "d: single;", "{ aspects->start }", "e: single;"}),
       {{"", 1, 1, ".c"}}},
      {"no block start", crlf({"a: single;", "b: boolean;"}), {}},
      {"a block without end runs to the end of the file",
       crlf({"{ aspects->start }", "a: single;", "b: single;"}),
       {{"", 1, 1, ".a"}, {"", 1, 1, ".b"}}},
      {"{NA} beats every other kind",
       pascalBlock({"{ object->o } {NA}", "{ access->p } {NA}", "x: single; {NA}", "y: single;"}),
       {{"", 1, 1, ".y"}}},
      {"an object comment is never a declaration",
       pascalBlock({"{ object->a: b; }", "y: single;"}),
       {{"a: b;", 1, 1, ".y"}}},
      {"an access comment is also tried as a declaration",
       pascalBlock({"{ access->p } x: single;"}),
       {{"", 1, 1, "p.{ access->p } x"}}},
      {"reservedArray anywhere is skipped",
       pascalBlock({"reservedArray: array[1..3] of single;", "x: single; { reservedArray }", "y: single;"}),
       {{"", 1, 1, ".y"}}},
      {"a semicolon before the colon gives an empty type", pascalBlock({"a; b: c"}), {{"", 1, 1, ".a; b"}}},
      {"colon or semicolon alone is no declaration", pascalBlock({"a: single", "b; c", "begin"}), {}},
      {"a closing brace without blank gives an empty value",
       pascalBlock({"{ access->p}", "x: single;"}),
       {{"", 1, 1, ".x"}}},
      {"comment values keep their blanks and an empty one resets",
       pascalBlock({"{ object-> thing }", "a: single;", "{ object-> }", "b: single;"}),
       {{" thing", 1, 1, ".a"}, {"", 1, 1, ".b"}}},
      {"the first arrow of the line gives the value",
       pascalBlock({"{ a->b object->c }", "x: single;"}),
       {{"b object->c", 1, 1, ".x"}}},
      {"the character after the colon is dropped",
       pascalBlock({"b:boolean;", "c: boolean;"}),
       {{"", 1, 1, ".b"}, {"", 8, 1, ".c"}}},
      {"{ENUM} counts only before the semicolon",
       pascalBlock({"k: smallint; {ENUM}", "m: smallint {ENUM};"}),
       {{"", 2, 1, ".k"}, {"", 11, 1, ".m"}}},
      {"names are case-sensitive", pascalBlock({"a: Boolean;", "b: SmallInt;"}), {{"", 1, 1, ".a"}, {"", 1, 1, ".b"}}},
      {"two names stay one", pascalBlock({"a, b: single;"}), {{"", 1, 1, ".a, b"}}},
      {"a tab before the name stays", pascalBlock({"\tx: single;"}), {{"", 1, 1, ".\tx"}}},
      {"array types get [index], windDirectionsArray does not",
       pascalBlock({"{ access->w }", "a: array[1..3] of smallint;", "d: windDirectionsArray;", "f: arrayFour;"}),
       {{"", 2, 1, "w.a[index]"}, {"", 1, 3, "w.d"}, {"", 1, 9, "w.f[index]"}}},
      {"[index] in the prefix gives index type 2",
       pascalBlock({"{ access->s.layers[index] }", "m: arrayMonths;", "t: SCurveStructure;"}),
       {{"", 1, 2, "s.layers[index].m[index]"}, {"", 1, 2, "s.layers[index].t"}}},
      {"gendered prefixes split, arrays do not",
       pascalBlock({"{ access->p.pInflor }", "n: smallint;", "m: arrayMonths;"}),
       {{"", 2, 1, "p.pInflor[kGenderFemale].n"},
        {"", 2, 1, "p.pInflor[kGenderMale].n"},
        {"", 1, 3, "p.pInflor.m[index]"}}},
      {"only the first 255 characters of a line count", pascalBlock({tooLong, "y: single;"}), {{"", 1, 1, ".y"}}},
      {"object text and access are cut to 80",
       pascalBlock({"{ object->" + longObject + " }", "{ access->" + std::string(79, 'p') + " }", "x: single;"}),
       {{std::string(80, 'o'), 1, 1, std::string(79, 'p') + "."}}},
      {"line-feed line ends", "{ aspects->start }\nx: single;\n{ aspects->stop }\ny: single;\n", {{"", 1, 1, ".x"}}},
      // The edges of the one pass that finds the line end and the marks.
      {"a marker beyond the 255th character does not count",
       pascalBlock({std::string(250, ' ') + "{ aspects->stop }", "{ access->p }" + std::string(250, ' ') + "{NA}",
                    "y: single;"}),
       {{"", 1, 1, "p.y"}}},
      {"a semicolon or {NA} beyond the 255th character does not count",
       pascalBlock({"a:" + std::string(253, ' ') + ";", "b: single;" + std::string(250, ' ') + "{NA}"}),
       {{"", 1, 1, ".b"}}},
      {"a semicolon right after the colon is the dropped character",
       pascalBlock({"a:;", "b:;boolean;", "c: ;"}),
       {{"", 1, 1, ".a"}, {"", 8, 1, ".b"}, {"", 1, 1, ".c"}}},
      {"the first colon counts", pascalBlock({"a: b: boolean;", "c:: boolean;"}), {{"", 1, 1, ".a"}, {"", 8, 1, ".c"}}},
      {"a line feed inside a line of carriage returns is text",
       "{ aspects->start }\r\na: single;\nb: boolean;\r\n{ aspects->stop }\r\n",
       {{"", 1, 1, ".a"}}},
      {"the last line ends at the file's end or at Ctrl-Z",
       "{ aspects->start }\r\na: single;\r\nb: boolean;\x1a\r\nc: single;\r\n",
       {{"", 1, 1, ".a"}, {"", 8, 1, ".b"}}},
      {"reservedArray needs its capital A",
       pascalBlock({"x: reservedarray;", "y: single; {reservedArray}"}),
       {{"", 1, 1, ".x[index]"}}},
  };
  // The case name is printed on a mismatch, as the texts alone would be hard to tell apart.
  for (const Case& c : cases) EXPECT_EQ(scan(c.text), c.expected) << c.name;
}

TEST(ReadPascalVariables, FindsTheDefaultAndResetsTheStateForEachFile) {
  test::ReportFolder folder;
  // The second source has no object or access comment, so anything left over from the first would
  // show in its record.
  folder.writeSources(pascalBlock({"{ object->o }", "{ access->p }", "a: single;"}), pascalBlock({"b: single;"}));
  Session& s = folder.session();
  RecordLists& lists = folder.lists();
  ASSERT_TRUE(readPascalVariables(s, lists.variableList, "uhrecs.pas", {}));
  ASSERT_TRUE(readPascalVariables(s, lists.variableList, "uhsketch.pas", {}));
  // Both calls append to the same list. The second record has an empty object and a bare dot
  // before its name, not o and p.
  EXPECT_EQ(variablesOf(lists.variableList), (std::vector<Variable>{{"o", 1, 1, "p.a"}, {"", 1, 1, ".b"}}));
  EXPECT_TRUE(folder.run->chooser.shown.empty());
  EXPECT_EQ(folder.run->status.texts, (std::vector<std::string>{"Loading uhrecs.pas...", "Loading uhsketch.pas..."}));
}

TEST(ReadPascalVariables, AsksByDialogAndMovesTheCurrentDirectory) {
  test::ReportFolder folder;
  // The file is outside the default place, so the dialog is needed. Its odd capitals show that the
  // status text below does not simply repeat the name on disk.
  std::string chosen = folder.dir.write("Sub/UhRecs.PAS", pascalBlock({"a: single;"}));
  folder.run->chooser.answer(chosen);
  Session& s = folder.session();
  RecordLists& lists = folder.lists();
  ASSERT_TRUE(readPascalVariables(s, lists.variableList, "uhrecs.pas", {}));
  ASSERT_EQ(folder.run->chooser.shown.size(), 1u);
  const OpenDialogState& dialog = folder.run->chooser.shown[0].dialog;
  EXPECT_EQ(dialog.fileName, "uhrecs.pas");
  EXPECT_EQ(dialog.title, "Choose Pascal file to read variables (uhrecs, uhsketch, uhsack)");
  EXPECT_EQ(dialog.filter, "Pascal files (*.pas)|*.pas");
  // Unlike the groups dialog, this one lacks ofNoChangeDir, so the choice moves the session's
  // current directory to Sub. Later relative lookups and writes start from there.
  EXPECT_EQ(dialog.options, unsigned(ofHideReadOnly | ofPathMustExist | ofFileMustExist));
  EXPECT_EQ(s.currentDirectory(), folder.dir.file("Sub"));
  EXPECT_EQ(folder.run->status.texts, (std::vector<std::string>{"Loading uhrecs.pas..."}));
  EXPECT_EQ(lists.variableList.size(), 1u);
}

TEST(ReadPascalVariables, CancelChangesNothing) {
  test::ReportFolder folder;
  Session& s = folder.session();
  RecordLists& lists = folder.lists();
  // One record is put in beforehand so that a list cleared on cancel would be noticed.
  test::appendBlankRecords(lists.variableList);
  // With no file and no queued answer the dialog counts as cancelled. That is reported by the
  // return value, not by an exception, and no status text is shown.
  EXPECT_FALSE(readPascalVariables(s, lists.variableList, "uhsack.pas", {}));
  EXPECT_EQ(lists.variableList.size(), 1u);
  EXPECT_TRUE(folder.run->status.texts.empty());
}

TEST(ReadPascalVariables, FullListNamesTheDeclarationLine) {
  test::ReportFolder folder;
  folder.writeSources(pascalBlock({"{ access->pFlower }", "a: single;", "b: single;"}));
  Session& s = folder.session();
  RecordLists& lists = folder.lists();
  // Leaves room for three records. Under pFlower each declaration needs two, so a takes two, b's
  // female record takes the last place and b's male record fails.
  test::appendBlankRecords(lists.variableList, kListCapacity - 3);
  try {
    readPascalVariables(s, lists.variableList, "uhrecs.pas", {});
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.message(), "List index out of bounds");
    EXPECT_EQ(e.file(), folder.dir.file("uhrecs.pas"));
    EXPECT_EQ(e.line(), 6);
  }
  // a's two records and b's female record went in before the list was full.
  ASSERT_EQ(lists.variableList.size(), kListCapacity);
  EXPECT_EQ(lists.variableList[kListCapacity - 1].fieldAccess, "pFlower[kGenderFemale].b");
}

}  // namespace
}  // namespace mervox
