// Replacing a file on the disk so that nothing is lost and nothing is left:
//
// - the new content goes to a temporary file in the folder of the file it
//   replaces, unnamed where the file system allows it, else under a short
//   name of fixed length (".mervox-" and six letters or digits), so that any
//   path that can be written can be replaced; the file is locked for as long
//   as it lives, and a termination signal removes its name;
// - a replacement first removes the temporary files that earlier runs left
//   in the folder (a power cut, SIGKILL): those whose lock it can take, so a
//   file that a running job holds is never touched;
// - only a regular file is replaced: a folder, pipe, device or socket at the
//   target, or a link to one, is refused; a link to a file stays and the file
//   it leads to is replaced;
// - at commit the new file takes the owner, group, extended attributes (POSIX
//   ACLs among them) and mode of the old one, is flushed to the disk and only
//   then renamed over the old one, and the folder is flushed after: a crash
//   leaves either the old file or the new one.
//
// A hard link to the old file keeps the old content: the new one is another file.
//
// On Windows the temporary file always has a name; its lock is a byte-range
// lock far beyond its content, held by the handle it is written through; at
// commit it takes the old file's attributes (hidden, system, archive), its
// creation time and the access entries of its own, is flushed, and is
// renamed over the old file with MoveFileExW (written through). A console's
// control events remove its name. An owner is never reported as not kept.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/failure.h"

namespace mervox::platform {

enum class TemporaryNaming {
  unnamedWherePossible,
  named,  // always a named temporary file (as where the file system has no unnamed ones)
};

// The steps of a replacement that ask the system for something, in order.
enum class ReplacementStep { create, write, owner, attribute, mode, flush, link, rename };

// Told before each step; a result other than 0 is a system error number with
// which the step then fails, as if the system had refused it. For tests, which
// also stop or end the process at a step.
using BeforeStep = std::function<int(ReplacementStep)>;

struct ReplacementOptions {
  TemporaryNaming naming = TemporaryNaming::unnamedWherePossible;
  BeforeStep beforeStep = {};
};

// An owner that the new file could not keep (the old file was another user's):
// the names (or numbers) of the old owner and of the new one.
struct OwnerNotKept {
  std::string oldOwner;
  std::string newOwner;
};

class FileReplacement {
 public:
  // Refuses a target that is no regular file (nor a link to one) with
  // Fault::accessDenied, before anything is written.
  explicit FileReplacement(const std::string& target, ReplacementOptions options = {});
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  void write(const char* data, std::size_t size);
  // Puts the content in the target's place. The job succeeds also where the
  // owner could not be kept; the result says so.
  std::optional<OwnerNotKept> commit();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace mervox::platform
