#include "aspects/aspect_columns.h"

namespace mervox {
namespace {

// What a column of unit set `set` holds, at place (0 to 9) within the set's
// columns as set 1 has them: key, four units, four bounds, closing integer.
std::string setColumnContent(int set, int place) {
  const std::string ofSet = " of set " + std::to_string(set);
  if (place == 0) return "key" + ofSet;
  if (place <= 4) return "unit " + std::to_string(place) + ofSet;
  if (place <= 8) return "bound " + std::to_string(place - 4) + ofSet;
  return "closing integer" + ofSet;
}

std::string columnContent(int column) {
  switch (column) {
    case kFieldIDColumn: return "field ID";
    case kNameColumn: return "name";
    case kFieldTypeColumn: return "field type";
    case kIndexTypeColumn: return "index type";
    case kExtraCodeColumn: return "extra code";
    case kFirstFlagColumn: return "first flag";
    case kSecondFlagColumn: return "second flag";
    case kFieldAccessColumn: return "field access";
    case kTransferTypeColumn: return "transfer type";
    default: break;
  }
  // Set 0 has no key: its columns stand where set 1's would, one earlier.
  if (column >= unitColumn(0, 0) && column <= setCodeColumn(0))
    return setColumnContent(0, column - unitColumn(0, 0) + 1);
  if (column >= keyColumn(1) && column <= kMostColumns)
    return setColumnContent(1 + (column - keyColumn(1)) / 10, (column - keyColumn(1)) % 10);
  return "beyond the last column";
}

}  // namespace

std::string columnName(int column) { return "column " + std::to_string(column) + " (" + columnContent(column) + ")"; }

}  // namespace mervox
