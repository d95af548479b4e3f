// The layout of aspects.tab: its default file name, and its columns, numbered
// from 1 as a spreadsheet shows them, with the names that texts about a
// column give them.
#pragma once

#include <string>

namespace mervox {

inline constexpr const char* kAspectsTableFileName = "aspects.tab";

// The columns that stand once in a row, and the most columns a row has (the
// three extra sets all present).
enum : int {
  kFieldIDColumn = 1,
  kNameColumn,
  kFieldTypeColumn,
  kIndexTypeColumn,
  kExtraCodeColumn = 14,
  kFirstFlagColumn,
  kSecondFlagColumn,
  kFieldAccessColumn,
  kTransferTypeColumn,
  kMostColumns = 48,
};

// The columns of unit set s (0 to 3): its key (sets 1 to 3 only), unit k and
// bound k (0 to 3), and its closing integer. Set 0 starts at column 5 with
// its units; each further set takes ten columns from column 19 on, its key
// first.
constexpr int keyColumn(int set) { return 19 + 10 * (set - 1); }
constexpr int unitColumn(int set, int k) { return (set == 0 ? 5 : keyColumn(set) + 1) + k; }
constexpr int boundColumn(int set, int k) { return unitColumn(set, 0) + 4 + k; }
constexpr int setCodeColumn(int set) { return unitColumn(set, 0) + 8; }

// "column 9 (bound 1 of set 0)", "column 1 (field ID)": the column's number
// and what it holds.
std::string columnName(int column);

}  // namespace mervox
