/*
 * Answers each file dialog with the data set's own path for the role asked for; a role outside the
 * cases gets no file.
 */
#include "support/quiet_front_end.h"

namespace mervox::bench {

std::optional<std::string> DatasetChooser::choose(FileRole role, const OpenDialogState& dialog) {
  switch (role) {
    case FileRole::aspects:
    case FileRole::mergeAspects:
      return files_.aspects;
    case FileRole::groups:
    case FileRole::helpGroups:
      return files_.groups;
    case FileRole::pascalSource:
      // Nothing is put between the two parts, so the folder must already end in its separator.
      return files_.dir + dialog.fileName;
    case FileRole::componentSource:
      return files_.formsDir;
    case FileRole::componentHints:
      return files_.controls;
    case FileRole::mergeHints:
    case FileRole::helpHints:
      return files_.hints;
  }
  return std::nullopt;
}

}  // namespace mervox::bench
