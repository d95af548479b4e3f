/*
 * Locates a groups file through the session and refills the caller's list with its rows.
 */
#include "reports/groups_table.h"

#include "app/session.h"
#include "aspects/hb_aspect.h"

namespace mervox {

bool loadGroupsFromTabFile(Session& session, GroupList& groupList, const InputFile& groups) {
  session.setStatus("Loading aspects from groups file...");
  std::optional<std::string> path = session.locate(
      groups, existingFileRequest("Choose a groups tab file to read groups from", kTabFilesFilter, "groups.tab",
                                  session.pathBesideExecutable("output/groups.tab"), ofNoChangeDir));
  // A cancelled choice returns before the list is touched, so its earlier rows stay.
  if (!path) return false;
  session.setStatus("Loading aspects from groups file...");
  TextReader f = TextReader::open(session.files(), *path);
  groupList.clear();  // emptied once the file is open
  // readGroupRows starts at the second line, so the first never becomes a row.
  f.readWholeLine();
  readGroupRows(f, groupList);
  return true;
}

}  // namespace mervox
