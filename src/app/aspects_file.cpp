/*
 * Replaces the contents of an aspect list with the rows of a tab file, which the session locates
 * and a text reader hands to the row loader. A cancelled search leaves the list untouched.
 */
#include "app/aspects_file.h"

#include "app/session.h"
#include "aspects/aspect_columns.h"
#include "aspects/aspects_loader.h"

namespace mervox {

bool loadAspectsFromTabFile(Session& session, AspectList& aspectList, const InputFile& aspects) {
  session.setStatus("Starting...");
  std::optional<std::string> path = session.locate(
      aspects, existingFileRequest("Choose an aspects tab file to read the aspects from", kTabFilesFilter,
                                   kAspectsTableFileName, session.pathBesideExecutable(kAspectsTableFileName)));
  if (!path) return false;
  session.setStatus("Loading aspects from tab file...");
  TextReader f = TextReader::open(session.files(), *path);
  aspectList.clear();
  // The first line is passed over, so rows start at the second.
  f.readWholeLine();
  readAspectRows(f, aspectList, session.decimalSeparator());
  return true;
}

}  // namespace mervox
