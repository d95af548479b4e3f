// The one reader of the rows of groups.tab: of each row column 2, the
// identifier of an aspect, with the name it is matched by. A watch that the
// reading is made for sees where each row and its columns stood (the
// linter's); the group report's sees nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "aspects/group_list.h"
#include "aspects/hb_aspect.h"
#include "textio/tab_fields.h"
#include "textio/text_reader.h"

namespace mervox {

// The name by which identifiers are matched, as a view into s: the part
// before the only underscore; the whole identifier when it holds none, or two
// or more.
std::string_view cutAtSingleUnderscore(std::string_view s);

// Where one groups row stood in the file: it starts at start with column 1,
// column 2 is read from secondStart on, and the next row starts at end,
// after the skip of the rest of the line.
struct GroupRowPlace {
  std::size_t start = 0;
  std::size_t secondStart = 0;
  std::size_t end = 0;
};

// The group report's watch: it sees nothing.
struct NoGroupRowWatch {
  static constexpr bool kWatches = false;
  void row(const GroupRow&, const GroupRowPlace&) {}
};

// Reads the rows of an open groups table (after its header) into list, which
// it empties first: of each row only column 2, as fieldIDName; the rest of
// the line is skipped. A row of one column takes the first column of the
// next line as its identifier; after a row of one or two columns the skip
// passes over the whole next line. Tells watch each row once it is read.
template <typename Watch>
void readGroupRows(TextReader& f, GroupList& list, Watch& watch) {
  list.reload(f);
  std::string scratch;
  while (!f.eof()) {
    GroupRow row;
    GroupRowPlace place;
    row.rowStart = place.start = f.position();
    readTabFieldInto(f, scratch);  // the group's name is not needed here
    place.secondStart = f.position();
    std::string_view id = cut80(readTabFieldInto(f, scratch));
    row.fieldIDName = id.data() == scratch.data() ? list.keep(id) : id;
    row.matchLength = static_cast<std::uint8_t>(cutAtSingleUnderscore(row.fieldIDName).size());
    // A row of two columns has had its line end consumed by column 2: this
    // skip then passes over the whole next line.
    if (!f.eof()) f.skipLine();
    place.end = f.position();
    list.append(row, f);
    if constexpr (Watch::kWatches) watch.row(list[list.size() - 1], place);
  }
}

void readGroupRows(TextReader& f, GroupList& list);

}  // namespace mervox
