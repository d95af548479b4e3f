#include "reports/groups_table.h"

#include "app/session.h"
#include "aspects/hb_aspect.h"
#include "textio/tab_fields.h"

namespace mervox {

std::string_view cutAtSingleUnderscore(std::string_view s) {
  std::size_t first = s.find('_');
  if (first == std::string_view::npos || s.find('_', first + 1) != std::string_view::npos) return s;
  return s.substr(0, first);
}

void readGroupRows(TextReader& f, GroupList& list) {
  list.reload(f);
  std::string scratch;
  while (!f.eof()) {
    GroupRow row;
    row.rowStart = f.position();
    readTabFieldInto(f, scratch);  // the group's name is not needed here
    std::string_view id = cut80(readTabFieldInto(f, scratch));
    row.fieldIDName = id.data() == scratch.data() ? list.keep(id) : id;
    row.matchLength = static_cast<std::uint8_t>(cutAtSingleUnderscore(row.fieldIDName).size());
    // A row of two columns has had its line end consumed by column 2: this
    // skip then passes over the whole next line.
    if (!f.eof()) f.skipLine();
    list.append(row, f);
  }
}

bool loadGroupsFromTabFile(Session& session, GroupList& groupList, const InputFile& groups) {
  session.setStatus("Loading aspects from groups file...");
  std::optional<std::string> path = session.locate(
      groups, existingFileRequest("Choose a groups tab file to read groups from", kTabFilesFilter, "groups.tab",
                                  session.pathBesideExecutable("output/groups.tab"), ofNoChangeDir));
  if (!path) return false;
  session.setStatus("Loading aspects from groups file...");
  TextReader f = TextReader::open(session.files(), *path);
  groupList.clear();  // emptied once the file is open
  f.readWholeLine();
  readGroupRows(f, groupList);
  return true;
}

}  // namespace mervox
