// Replacing a file on the disk so that nothing is lost and nothing is left:
//
// - the new content goes to a temporary file in the folder of the file it
//   replaces, unnamed where the file system allows it (it then has no name
//   to leave behind, whatever ends the process), else named ".mervox-XXXXXX"
//   and removed by SIGINT, SIGTERM or SIGHUP before the process dies of it;
// - a target that is a symbolic link is replaced at the file the link leads
//   to, and the link stays;
// - at commit the new file takes the owner, group and mode of the old one
//   (owner and group where the process may set them), is flushed to the disk
//   and only then renamed over the old one, and the folder is flushed after:
//   a crash leaves either the old file or the new one.
//
// A hard link to the old file keeps the old content: the new one is another file.
#pragma once

#include <memory>
#include <string>

#include "textio/file_layer.h"

namespace mervox {

enum class TemporaryNaming {
  unnamedWherePossible,
  named,  // always a named temporary file (as where the file system has no unnamed ones)
};

std::unique_ptr<Replacement> replaceOnDisk(const std::string& target,
                                           TemporaryNaming naming = TemporaryNaming::unnamedWherePossible);

}  // namespace mervox
