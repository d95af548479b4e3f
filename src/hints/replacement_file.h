// An output that may replace the very file a job has just read its hand-written
// hints from. It is written aside and takes the target's place only by
// commit(); when the job fails before that, the target stays as it was and
// nothing is left beside it.
#pragma once

#include <memory>
#include <string>

#include "textio/file_layer.h"
#include "textio/text_writer.h"

namespace mervox {

class ReplacementFile {
 public:
  // Refuses a read-only target with "File access denied" before anything is written.
  ReplacementFile(FileLayer& files, const std::string& target);
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // Errors of the writer name the target, the file the job writes.
  TextWriter& writer() { return writer_; }
  // Writes what is left and puts the new content in the target's place.
  void commit();

 private:
  // Destroyed after the writer, whose last bytes it takes.
  std::unique_ptr<Replacement> replacement_;
  TextWriter writer_;
};

}  // namespace mervox
