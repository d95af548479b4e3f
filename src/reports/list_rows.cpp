/*
 * Looks up the row's line only once the append has thrown, not per record.
 */
#include "reports/list_rows.h"

namespace mervox {

void appendRow(AspectList& list, AspectRef record, const TextReader& f, std::size_t rowStart) {
  try {
    list.append(std::move(record));
  } catch (Error& e) {
    throw e.at(f.path(), f.lineAt(rowStart));
  }
}

}  // namespace mervox
