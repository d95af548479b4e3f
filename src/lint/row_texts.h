// The text columns of the rows of an aspects table as the loader read them,
// before they were cut to fit the record: the columns that hold the field ID
// identifier, the name, the bounds of set 0 and the access expression.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "textio/text_reader.h"

namespace mervox {

struct ColumnText {
  std::size_t start = 0;  // where the column starts in the file
  std::string_view text;  // as the field reader gives it: double quotes dropped, at most 255 characters
  std::string whole;      // the whole text, double quotes dropped, when it was longer than 255
                          // characters or held double quotes (text then views it)
};

struct RowTexts {
  ColumnText fieldIDName;           // column 1
  ColumnText aspectName;            // column 2
  std::array<ColumnText, 4> bounds;  // columns 9 to 12
  ColumnText fieldAccess;           // column 17
};

// Reads the columns 1 to 17 of the row that starts at the reading place of f,
// with the reads of the loader, so that each column is the text the loader
// took. The row must be one that the loader read without an error. scratch:
// a buffer that the texts may view.
void readRowTexts(TextReader& f, RowTexts& row, std::string& scratch);

}  // namespace mervox
