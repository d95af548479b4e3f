// The open-file dialog request of the hints jobs: no default path, always the
// dialog, with the three options that allow only an existing file.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "app/session.h"

namespace mervox {

inline constexpr const char* kTabFilesFilter = "Tab files (*.tab)|*.tab";

// fileName: the dialog's preset file name; nullopt keeps the one it has.
inline FileRequest hintsDialogRequest(FileRole role, std::string title, std::string filter = kTabFilesFilter,
                                      std::optional<std::string> fileName = std::nullopt) {
  FileRequest request;
  request.role = role;
  request.dialogFileName = std::move(fileName);
  request.title = std::move(title);
  request.filter = std::move(filter);
  request.options = ofHideReadOnly | ofPathMustExist | ofFileMustExist;
  return request;
}

}  // namespace mervox
