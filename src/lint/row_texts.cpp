#include "lint/row_texts.h"

#include "textio/tab_fields.h"

namespace mervox {
namespace {

// The field's bytes from start to where the reader stopped, without the tab
// or line end that ended it and without double quotes.
std::string wholeField(std::string_view bytes) {
  if (!bytes.empty() && (bytes.back() == '\t' || bytes.back() == '\n')) bytes.remove_suffix(1);
  if (!bytes.empty() && bytes.back() == '\r') bytes.remove_suffix(1);
  std::string whole;
  for (char c : bytes)
    if (c != '"') whole += c;
  return whole;
}

void readText(TextReader& f, ColumnText& column, std::string& scratch) {
  const std::string_view from = f.rest();
  column.start = f.position();
  column.text = readTabFieldInto(f, scratch);
  column.whole.clear();
  if (column.text.size() == 255) {
    std::string whole = wholeField(from.substr(0, f.position() - column.start));
    if (whole.size() > 255) column.whole = std::move(whole);
  }
  // The next field may reuse scratch: a gathered text is kept apart.
  if (column.text.data() == scratch.data()) {
    if (column.whole.empty()) column.whole.assign(column.text);
    column.text = std::string_view(column.whole).substr(0, 255);
  }
}

void skipInteger(TextReader& f) {
  readIntegerValue(f);
  skipTabField(f);
}

}  // namespace

void readRowTexts(TextReader& f, RowTexts& row, std::string& scratch) {
  readText(f, row.fieldIDName, scratch);
  readText(f, row.aspectName, scratch);
  for (int column = 3; column <= 8; ++column) skipInteger(f);
  for (ColumnText& bound : row.bounds) readText(f, bound, scratch);
  skipInteger(f);   // the closing integer of set 0
  skipInteger(f);   // the extra code
  skipTabField(f);  // the two flags, read by the loader as TRUE or FALSE
  skipTabField(f);
  readText(f, row.fieldAccess, scratch);
}

}  // namespace mervox
