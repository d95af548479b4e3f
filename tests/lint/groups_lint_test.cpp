// The linter's findings about groups.tab: the lines that the group report
// reads as rows they are not, and the rows it loses to them.
#include <gtest/gtest.h>

#include "lint/groups_lint.h"
#include "support/test_support.h"
#include "textio/diagnostic_forms.h"

namespace mervox::test {
namespace {

std::string lintGroups(const std::vector<std::string>& lines, std::size_t* rows = nullptr) {
  DiagnosticList findings;
  const std::size_t read = lintGroupsTable(TextReader("groups.tab", crlf(lines)), findings);
  if (rows != nullptr) *rows = read;
  std::string text;
  for (const Diagnostic& d : findings.sorted()) text += gccLine(d, true) + "\n";
  return text;
}

TEST(GroupsLint, RowsOfThreeColumnsOrMoreHaveNoFindings) {
  std::size_t rows = 0;
  // A fourth column is allowed, and the header is not counted: three lines give two rows.
  EXPECT_EQ(lintGroups({"Group\tFieldID\tOrder", "Soil\tkSoilPatchA\t1", "Soil\tkSoilPatchB\t2\textra"}, &rows), "");
  EXPECT_EQ(rows, 2u);
}

// The cases follow from how a groups row is read: a group, an identifier, then a skip of the rest
// of the line. A field that ends its line makes the next read go on in the line below.
TEST(GroupsLint, LinesReadAsRowsAndTheRowsTheyHide) {
  const std::string header = "Group\tFieldID\tOrder";
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string expected;
  };
  const Case cases[] = {
      {"a blank line",
       {header, "Soil\tkA\t1", "", "Weather\tkB\t2", "Plant\tkC\t3"},
       "groups.tab:3: warning: the blank line is read as a groups row, whose identifier, \"Weather\", is the first "
       "column of line 4 [groups-blank-line]\n"
       "groups.tab:4: warning: this row is lost: the groups row of line 3 is blank, and takes this line's first "
       "column as its identifier [groups-row-hidden]\n"},
      {"two blank lines",
       {header, "Soil\tkA\t1", "", "", "Weather\tkB\t2", "Plant\tkC\t3"},
       "groups.tab:3: warning: the blank line is read as a groups row, whose identifier, \"\", is the first column of "
       "line 4 [groups-blank-line]\n"
       "groups.tab:5: warning: this row is lost: the groups row of line 3 is blank, and the skip of the rest of its "
       "line passes over this line [groups-row-hidden]\n"},
      {"a row of two columns",
       {header, "Soil\tkA", "Weather\tkB\t2", "Plant\tkC\t3"},
       "groups.tab:3: warning: this row is lost: the groups row of line 2 has only two columns, and the skip of the "
       "rest of its line passes over this line [groups-row-hidden]\n"},
      {"a row of one column",
       {header, "kA", "Weather\tkB\t2", "Plant\tkC\t3"},
       "groups.tab:2: warning: the row has one column, and is read as a groups row, whose identifier, \"Weather\", is "
       "the first column of line 3 [groups-one-column]\n"
       "groups.tab:3: warning: this row is lost: the groups row of line 2 has one column, and takes this line's first "
       "column as its identifier [groups-row-hidden]\n"},
      {"a blank line of tabs",
       {header, "\t\t", "Weather\tkB\t2"},
       "groups.tab:2: warning: the blank line is read as a groups row with the identifier \"\" [groups-blank-line]\n"},
      {"a blank line at the end",
       {header, "Soil\tkA\t1", ""},
       "groups.tab:3: warning: the blank line is read as a groups row with the identifier \"\" [groups-blank-line]\n"},
      {"a carriage return alone",
       {header, "Soil\tk\rA\t1", "Weather\tkB\t2"},
       "groups.tab:2: error: a carriage return stands without the line feed after it: the group report stops here "
       "with \"Problem in file input\" [lone-carriage-return]\n"},
  };
  // The whole text is compared, so a finding too many fails as well, such as one for the Plant
  // row, where reading is in step again.
  for (const Case& c : cases) EXPECT_EQ(lintGroups(c.lines), c.expected) << c.what;
}

}  // namespace
}  // namespace mervox::test
