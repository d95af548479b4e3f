// A job whose output replaces a target file that may be the very file it read:
// written to a temporary file beside it and moved over it only at the end.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "checks.h"
#include "fake_front_end.h"

namespace mervox::fuzz {

// Runs job and checks both ways out. Completed: the target was writable, only
// it changed (keeping its mode) and completion is the last status. Failed:
// a known error naming one of paths, every file as it was (the target too, no
// temporary file left) and no completion status. True when it completed.
inline bool runReplacingJob(FuzzSession& run, const std::function<void(Session&)>& job, const std::string& target,
                            const std::string& completion, const std::vector<std::string>& paths) {
  const FileMap before = run.files.files;
  try {
    job(run.session);
  } catch (const Error& e) {
    requireKnownError(e, paths);
    requireOnlyChanged(before, run.files.files, {});
    require(run.status.last() != completion, "completion status after a failure");
    return false;
  }
  require(!before.count(target) || !before.at(target).readOnly, "a read-only target was replaced", target);
  requireOnlyChanged(before, run.files.files, {target});
  require(!run.files.files.at(target).readOnly, "the target changed its mode", target);
  require(run.status.last() == completion, "completion status", run.status.last());
  return true;
}

}  // namespace mervox::fuzz
