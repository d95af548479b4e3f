// An output that may replace the very file a job has just read its hand-written
// hints from. It is written to a temporary file in the target's folder and
// moved over the target only by commit(); when the job fails before that, the
// temporary file is removed and the target stays as it was.
#pragma once

#include <string>

#include "textio/file_layer.h"
#include "textio/text_writer.h"

namespace mervox {

class ReplacementFile {
 public:
  // Refuses a read-only target with "File access denied" before anything is written.
  ReplacementFile(FileLayer& files, const std::string& target);
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // Errors of the writer name the target, the file the job writes.
  TextWriter& writer() { return writer_; }
  // Closes the temporary file and moves it over the target.
  void commit();

 private:
  ReplacementFile(FileLayer& files, const std::string& target, TemporaryFile temporary);

  FileLayer& files_;
  std::string target_;
  std::string temporaryPath_;
  TextWriter writer_;
  bool committed_ = false;
};

}  // namespace mervox
