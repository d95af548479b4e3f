/*
 * Reads aspects table rows through the shared row templates with a watch that observes nothing, so
 * no column places are worked out and the first error ends the reading.
 */
#include "aspects/aspects_loader.h"

#include "aspects/aspect_row.h"

namespace mervox {

void readAspectRow(HbAspect& record, TextReader& f, std::int32_t fieldID, AspectTable& table, std::string& scratch,
                   std::string_view decimalSeparator) {
  RowCursor row(f, table.texts(), scratch, decimalSeparator);
  NoRowWatch watch;
  readAspectRow(row, record, fieldID, table, watch);
}

void readAspectRows(TextReader& f, AspectList& list, std::string_view decimalSeparator) {
  NoRowWatch watch;
  readAspectRows(f, list, decimalSeparator, watch);
}

}  // namespace mervox
