// groupList: the rows of groups.tab, each an identifier (column 2) and the two
// marks of the group report. The list keeps the file's bytes, which the
// identifiers view, until it is reloaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "aspects/bounded_list.h"
#include "textio/text_arena.h"
#include "textio/text_reader.h"

namespace mervox {

struct GroupRow {
  std::string_view fieldIDName;   // at most 80 characters
  std::uint8_t matchLength = 0;   // of the name it is matched by, which starts it
  bool matched = false;           // an aspect matched the row
  bool matchedTwice = false;      // a second aspect matched it too
  std::size_t rowStart = 0;       // where the row starts in the file

  std::string_view matchName() const { return fieldIDName.substr(0, matchLength); }
};

class GroupList {
 public:
  using const_iterator = BoundedList<GroupRow>::const_iterator;

  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  const GroupRow& operator[](std::size_t i) const { return rows_[i]; }
  GroupRow& operator[](std::size_t i) { return rows_[i]; }
  const_iterator begin() const { return rows_.begin(); }
  const_iterator end() const { return rows_.end(); }

  // Empties the list for the rows of the file that f reads.
  void reload(const TextReader& f) {
    rows_.clear();
    texts_ = TextArena();
    text_ = f.text();
  }
  // The bytes of the file the rows were read from (null before a load).
  const std::shared_ptr<const FileText>& text() const { return text_; }
  // A copy of text that lives as long as the rows.
  std::string_view keep(std::string_view text) { return texts_.keep(text); }
  // Appends a row of f; a full list raises "List index out of bounds" at the row's line.
  void append(const GroupRow& row, const TextReader& f) { appendRow(rows_, row, f, row.rowStart); }
  void clear() {
    rows_.clear();
    texts_ = TextArena();
    text_.reset();
  }

 private:
  std::shared_ptr<const FileText> text_;
  TextArena texts_;
  BoundedList<GroupRow> rows_;
};

}  // namespace mervox
