// One row of a hints table, and the lists the three hints jobs keep them in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "aspects/bounded_list.h"
#include "aspects/name_index.h"
#include "textio/tab_fields.h"
#include "textio/text_arena.h"
#include "textio/text_reader.h"

namespace mervox {

// A component hints row (form, name, short hint, long hint), or an aspect
// hints row held as FieldID in name, display name in shortHint and hint in
// longHint, form left empty. Each text holds at most 255 characters and never
// a double quote (the field reader drops them). The texts are views: of the
// bytes of the file the row was read from, or of the list's own copy when the
// field held double quotes; they stay valid while both that file's reader and
// the list live.
struct THint {
  std::string_view form;
  std::string_view name;
  std::string_view shortHint;
  std::string_view longHint;
};

// The FieldID (in name) and display name (in shortHint) of an aspects row,
// all that the aspect hints merge takes of it, as views like THint's.
struct AspectIdentifier {
  std::string_view name;
  std::string_view shortHint;
};

// The rows of one table, in file order, with the capacity of the program's
// lists: hints rows (THint), or the rows of another table that the hints jobs
// read.
template <typename Row>
class RowList {
 public:
  using const_iterator = typename BoundedList<Row>::const_iterator;

  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  const Row& operator[](std::size_t i) const { return rows_[i]; }
  const_iterator begin() const { return rows_.begin(); }
  const_iterator end() const { return rows_.end(); }

  // One field of f (readTabField's text), as a view that lives as long as f
  // and this list.
  std::string_view readField(TextReader& f) {
    std::string_view text = readTabFieldInto(f, scratch_);
    // A field without double quotes is a view of f's bytes already.
    if (text.data() != scratch_.data()) return text;
    return texts_.keep(text);
  }
  // Appends a row that starts at rowStart in f; a full list raises
  // "List index out of bounds" naming f and the row's line.
  void append(const Row& row, const TextReader& f, std::size_t rowStart) { appendRow(rows_, row, f, rowStart); }

 private:
  BoundedList<Row> rows_;
  std::string scratch_;
  TextArena texts_;  // the texts of quoted fields
};

using HintList = RowList<THint>;
using AspectIdentifierList = RowList<AspectIdentifier>;

// Reads rows from the current position to the end of f, each made by
// readRow(f, list), appending them to list.
template <typename Row, typename ReadRow>
void readHintRows(TextReader& f, RowList<Row>& list, ReadRow readRow) {
  while (!f.eof()) {
    std::size_t rowStart = f.position();
    list.append(readRow(f, list), f, rowStart);
  }
}

// The rows of a list by form and name (aspect hints rows have an empty form),
// holding for each pair either the first or the last row of the list that has
// it: the same row a scan of the whole list in order would settle on, found
// without the scan.
class HintIndex {
 public:
  enum Keep { firstRow, lastRow };
  HintIndex(const HintList& list, Keep keep);
  // The row of form and name, or nullptr.
  const THint* find(std::string_view form, std::string_view name) const;

 private:
  // The row of an entry of the index.
  std::size_t rowAt(std::size_t entry) const { return keep_ == firstRow ? entry : list_.size() - 1 - entry; }

  // The form and name of an entry's row.
  struct EntryNames {
    const HintIndex* index;
    NamePair::Key operator()(std::size_t entry) const {
      const THint& row = index->list_[index->rowAt(entry)];
      return {row.form, row.name};
    }
  };

  const HintList& list_;
  Keep keep_;
  NameIndex<NamePair, EntryNames> rows_;
};

// The rows of a component hints file: five fields per row (form, type, name,
// short hint, long hint; the type is dropped), from the first line on.
void readComponentHintRows(TextReader& f, HintList& list);

// The rows of an aspect hints file: the header line is skipped whatever it
// holds, then three fields per row (FieldID, name, hint).
void readAspectHintRows(TextReader& f, HintList& list);

}  // namespace mervox
