// One row of a hints table, and the lists the three hints jobs keep them in.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "aspects/bounded_list.h"
#include "textio/text_reader.h"

namespace mervox {

// A component hints row (form, name, short hint, long hint), or an aspect
// hints row held as FieldID in name, display name in shortHint and hint in
// longHint, form left empty. Each text holds at most 255 characters.
struct THint {
  std::string form;
  std::string name;
  std::string shortHint;
  std::string longHint;
};

using HintList = BoundedList<THint>;

// Reads rows from the current position to the end of f, each made by
// readRow(f), appending them to list.
template <typename ReadRow>
void readHintRows(TextReader& f, HintList& list, ReadRow readRow) {
  while (!f.eof()) {
    std::size_t rowStart = f.position();
    appendRow(list, readRow(f), f, rowStart);
  }
}

// The rows of a list by a key made from each row, holding for each key either
// the first or the last row of the list that has it: the same row a scan of
// the whole list in order would settle on, found without the scan.
class HintIndex {
 public:
  enum Keep { firstRow, lastRow };
  template <typename KeyOf>
  HintIndex(const HintList& list, KeyOf keyOf, Keep keep) {
    for (const THint& row : list) {
      if (keep == lastRow) rows_[keyOf(row)] = &row;
      else rows_.emplace(keyOf(row), &row);
    }
  }
  // The row of key, or nullptr.
  const THint* find(const std::string& key) const {
    auto it = rows_.find(key);
    return it == rows_.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<std::string, const THint*> rows_;
};

// The rows of a component hints file: five fields per row (form, type, name,
// short hint, long hint; the type is dropped), from the first line on.
void readComponentHintRows(TextReader& f, HintList& list);

// The rows of an aspect hints file: the header line is skipped whatever it
// holds, then three fields per row (FieldID, name, hint).
void readAspectHintRows(TextReader& f, HintList& list);

}  // namespace mervox
