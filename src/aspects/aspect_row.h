// The one reader of an aspects.tab row: it walks the row once, column by
// column, by the reading rules of each column, into an HbAspect. A watch
// that the walk is made for sees each column's place and bytes as it is read
// (the linter's); the loader's watch sees nothing and costs nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "aspects/aspect_columns.h"
#include "aspects/aspect_list.h"
#include "aspects/aspect_table.h"
#include "aspects/row_cursor.h"
#include "textio/error.h"

namespace mervox {

inline constexpr std::int32_t kFirstFieldID = 5000;

// What ended a column.
enum class ColumnEnd : std::uint8_t {
  tab,
  lineEnd,    // CR LF, a lone LF, or a CR as the text's last character
  textEnd,    // the end of the text (of the file, or its Ctrl-Z)
  keyOfZero,  // its number: a unit set's key of 0, after which the rest of the line is skipped
};

// One column as the row was read: its bytes [start, end) in the file as they
// stand, double quotes and all, without what ended them. A numeric column's
// bytes start where its read started, so they hold the blanks, line ends and
// empty columns that the read passed over.
struct ColumnPlace {
  int column = 0;
  std::size_t start = 0;
  std::size_t end = 0;
  ColumnEnd ended = ColumnEnd::tab;
};

// One row as it was read: from start up to where the next row starts, with
// the number of the last column read (at most 48). After a key of 0, the
// bytes from its column's end to the row's end are the skipped rest of the line.
struct RowPlace {
  std::size_t start = 0;
  std::size_t end = 0;
  int lastColumn = 0;
};

// The watch of the loader: nothing is watched, and an error ends the reading.
// Every watch is told each row once it has been read; one that watches
// (kWatches) is also told the place of each column that it wants, and asked
// whether to read on after an error.
struct NoRowWatch {
  static constexpr bool kWatches = false;
  bool wants(int /*column*/) const { return false; }
  void column(const ColumnPlace&) {}
  void row(const HbAspect&, const RowPlace&) {}
  // True to drop the row that starts at rowStart and raised error, and read
  // on from next: the start of the line after the one the row starts in (so
  // a row whose reading ran on into the next lines leaves them to be read as
  // rows of their own), which the watch may move further on.
  bool resumesAfter(const Error&, std::size_t /*rowStart*/, std::size_t& /*next*/) { return false; }
};

// The display name as stored: apostrophes doubled, cut to 80 characters
// before and after, never ending in the lone half of a doubled apostrophe.
// A view of name, or of the doubled text kept in texts.
std::string_view storeAspectName(std::string_view name, TextArena& texts);

// The place of column, read from start to next (where the read after it starts).
ColumnPlace columnPlace(const FileText& text, int column, std::size_t start, std::size_t next);
// The bytes of a column as they stand in the file.
inline std::string_view columnBytes(const FileText& text, const ColumnPlace& place) {
  return std::string_view(text.data() + place.start, place.end - place.start);
}
// Reads the row at the cursor into record, with fieldID; its texts that
// reading makes are kept by table. Tells watch each column it reads. The
// number of the last column read.
template <typename Watch>
int readAspectRow(RowCursor& row, HbAspect& record, std::int32_t fieldID, AspectTable& table, Watch& watch) {
  // Reads a column with read, and tells the watch where it stood.
  const auto take = [&](int column, auto read) {
    if constexpr (Watch::kWatches) {
      if (!watch.wants(column)) return read();
      const std::size_t start = row.position();
      const auto value = read();
      watch.column(columnPlace(row.file(), column, start, row.position()));
      return value;
    } else {
      return read();
    }
  };
  const auto integer = [&row] { return row.integer(); };
  record.fieldID = fieldID;
  record.fieldIDName = take(kFieldIDColumn, [&row] { return row.text(); });
  record.aspectName = take(kNameColumn, [&] { return row.kept(storeAspectName(row.field(), table.texts())); });
  record.fieldType = take(kFieldTypeColumn, integer);
  record.indexType = take(kIndexTypeColumn, integer);
  // The sets go straight into the table's room for them; the ones read are kept.
  AspectUnitSet* const sets = table.unitSetRoom();
  sets[0].setKey = 0;
  for (int k = 0; k < 4; ++k) sets[0].units[k] = take(unitColumn(0, k), integer);
  for (int k = 0; k < 4; ++k) sets[0].bounds[k] = take(boundColumn(0, k), [&row] { return row.bound(); });
  sets[0].setCode = take(setCodeColumn(0), integer);
  record.extraCode = take(kExtraCodeColumn, integer);
  record.firstFlag = take(kFirstFlagColumn, [&] { return row.boolean(record.aspectName); });
  record.secondFlag = take(kSecondFlagColumn, [&] { return row.boolean(record.aspectName); });
  record.fieldAccess = take(kFieldAccessColumn, [&row] { return row.text(); });
  record.transferType = take(kTransferTypeColumn, integer);
  int count = 4;
  int lastColumn = kMostColumns;
  for (int r = 1; r <= 3; ++r) {
    AspectUnitSet& set = sets[r];
    set.setKey = take(keyColumn(r), [&row] { return row.key(); });
    if (set.setKey == 0) {
      // A key of 0 ends the row, with the rest of its line.
      row.skipLine();
      count = r;
      lastColumn = keyColumn(r);
      break;
    }
    for (int k = 0; k < 4; ++k) set.units[k] = take(unitColumn(r, k), integer);
    for (int k = 0; k < 4; ++k) set.bounds[k] = take(boundColumn(r, k), [&row] { return row.real(); });
    set.setCode = take(setCodeColumn(r), integer);
  }
  record.unitSetCount = static_cast<std::int16_t>(count);
  record.unitSets = table.keepUnitSets(static_cast<std::size_t>(count));
  return lastColumn;
}

// Reads the rows of an open aspects table (after its header) into a new
// table, appending each to list, the bounds of set 0 read with
// decimalSeparator. A full list raises "List index out of bounds" at the
// line where the row starts. The list takes the rows once they are read,
// and also when a row fails: it then holds the rows before the failing one.
template <typename Watch>
void readAspectRows(TextReader& f, AspectList& list, std::string_view decimalSeparator, Watch& watch) {
  auto table = std::make_shared<AspectTable>(f.text());
  const std::shared_ptr<const AspectTable> shared = table;
  // The row that finds the list full raises the list error, at the line
  // where it starts, once it has been read.
  const std::size_t room = list.room();
  table->reserve(std::min(room, kListCapacity) + 1);
  std::string scratch;
  std::size_t done = 0;
  try {
    RowCursor row(f, table->texts(), scratch, decimalSeparator);
    while (!row.atEnd()) {
      const std::size_t rowStart = row.position();
      HbAspect& record = table->add(rowStart);
      const auto fieldID = kFirstFieldID + static_cast<std::int32_t>(done);
      int lastColumn = 0;
      if constexpr (Watch::kWatches) {
        try {
          lastColumn = readAspectRow(row, record, fieldID, *table, watch);
        } catch (const Error& e) {
          const std::size_t lineAfter = pastLineEnd(row.file(), lineEndFrom(row.file(), rowStart));
          std::size_t next = lineAfter;
          if (!watch.resumesAfter(e, rowStart, next)) throw;
          table->removeLast();
          row.moveTo(std::max(next, lineAfter));
          continue;
        }
      } else {
        lastColumn = readAspectRow(row, record, fieldID, *table, watch);
      }
      if (done == room) {
        table->removeLast();
        throw Error(kListIndexOutOfBounds, f.path(), f.lineAt(rowStart));
      }
      watch.row(record, RowPlace{rowStart, row.position(), lastColumn});
      ++done;
    }
  } catch (...) {
    list.append(shared, 0, done);
    throw;
  }
  list.append(shared, 0, done);
}

}  // namespace mervox
