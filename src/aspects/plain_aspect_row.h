// The quick reader of an aspects row written the plain way: every column a
// bare value ended by a tab, the last one by the line end. Such rows are
// nearly all rows of a real table; the quick reader takes them in one pass
// and leaves every other row to the general reader, which gives the same
// record for a plain row.
#pragma once

#include <string_view>

#include "aspects/hb_aspect.h"

namespace mervox {

struct PlainRowText {
  std::string_view rest;    // the unread text, from the row's first character
  bool lfLineEnds = false;  // the file's line ends are line feeds alone
  char decimalSeparator = '.';  // the user's, for the bounds of the first unit set
};

// Fills record from a plain row at the start of text.rest and gives the
// number of characters the row takes, its line end included; 0 when the row
// is not plain, and then the record's content is unspecified.
std::size_t readPlainAspectRow(HbAspect& record, const PlainRowText& text);

}  // namespace mervox
