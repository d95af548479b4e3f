// The columns of aspects.tab by number, and the names that texts give them.
#include <gtest/gtest.h>

#include "aspects/aspect_columns.h"

namespace mervox {
namespace {

// Checks the mapping between unit sets and column numbers both ways: from a set and an index to a
// column, and from a column to the words that describe it. Calls count units and bounds from 0 and
// names count them from 1, so boundColumn(0, 0) is 9 and column 9 is named bound 1 of set 0.
TEST(AspectColumns, EachSetTakesItsColumns) {
  struct Case {
    int column, expected;
  };
  // Set 0 has no key and takes columns 5 to 13. Sets 1 to 3 take ten columns each from 19 on, so
  // the key of set 3 is in 19 + 2 * 10 = 39.
  const Case cases[] = {
      {unitColumn(0, 0), 5},  {unitColumn(0, 3), 8},  {boundColumn(0, 0), 9},  {boundColumn(0, 3), 12},
      {setCodeColumn(0), 13}, {keyColumn(1), 19},     {unitColumn(1, 0), 20},  {boundColumn(1, 0), 24},
      {setCodeColumn(1), 28}, {keyColumn(2), 29},     {boundColumn(2, 3), 37}, {keyColumn(3), 39},
      {unitColumn(3, 3), 43}, {setCodeColumn(3), 48},
  };
  for (const Case& c : cases) EXPECT_EQ(c.column, c.expected);
  EXPECT_EQ(setCodeColumn(3), kMostColumns);
}

TEST(AspectColumns, NamesSayWhatAColumnHolds) {
  const std::pair<int, const char*> cases[] = {
      {1, "column 1 (field ID)"},
      {2, "column 2 (name)"},
      {3, "column 3 (field type)"},
      {5, "column 5 (unit 1 of set 0)"},
      {9, "column 9 (bound 1 of set 0)"},
      {12, "column 12 (bound 4 of set 0)"},
      {13, "column 13 (closing integer of set 0)"},
      {16, "column 16 (second flag)"},
      {17, "column 17 (field access)"},
      {18, "column 18 (transfer type)"},
      {19, "column 19 (key of set 1)"},
      {24, "column 24 (bound 1 of set 1)"},
      {38, "column 38 (closing integer of set 2)"},
      {39, "column 39 (key of set 3)"},
      {48, "column 48 (closing integer of set 3)"},
      {49, "column 49 (beyond the last column)"},
  };
  for (const auto& [column, name] : cases) EXPECT_EQ(columnName(column), name);
}

}  // namespace
}  // namespace mervox
