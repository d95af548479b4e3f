#include "app/aspects_file.h"

#include "app/session.h"
#include "aspects/aspects_loader.h"

namespace mervox {

bool loadAspectsFromTabFile(Session& session) {
  session.setStatus("Starting...");
  std::optional<std::string> path = session.locateFile(
      existingFileRequest(FileRole::aspects, "Choose an aspects tab file to read the aspects from", kTabFilesFilter,
                          "aspects.tab", session.pathBesideExecutable("aspects.tab")));
  if (!path) return false;
  session.setStatus("Loading aspects from tab file...");
  TextReader f = TextReader::open(session.files(), *path);
  session.aspectList.clear();
  f.readWholeLine();
  readAspectRows(f, session.aspectList);
  return true;
}

}  // namespace mervox
