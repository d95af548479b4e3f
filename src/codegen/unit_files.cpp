/*
 * Wraps the caller's body between the shared head and ending, all through one writer.
 */
#include "codegen/unit_files.h"

#include <string>

#include "codegen/unit_frame.h"

namespace mervox {

void writeUnitFile(Session& session, std::string_view unitName, bool emptyLineAfterEnd,
                   const std::function<void(TextWriter&)>& body) {
  std::string fileName(unitName);
  fileName += ".pas";
  TextWriter file = TextWriter::create(session.files(), session.pathInCurrentDirectory(fileName));
  writeUnitHeader(file, unitName);
  body(file);
  writeUnitEnding(file, emptyLineAfterEnd);
  // Reached only if nothing above threw; an error in body skips the ending too.
  file.close();
}

}  // namespace mervox
