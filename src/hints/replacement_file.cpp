#include "hints/replacement_file.h"

namespace mervox {

ReplacementFile::ReplacementFile(FileLayer& files, const std::string& target)
    : ReplacementFile(files, target, files.createTemporaryBeside(target)) {}

ReplacementFile::ReplacementFile(FileLayer& files, const std::string& target, TemporaryFile temporary)
    : files_(files),
      target_(target),
      temporaryPath_(std::move(temporary.path)),
      writer_(target, std::move(temporary.sink)) {}

ReplacementFile::~ReplacementFile() {
  if (committed_) return;
  writer_.closeQuietly();
  files_.remove(temporaryPath_);
}

void ReplacementFile::commit() {
  writer_.close();
  files_.replace(temporaryPath_, target_);
  committed_ = true;
}

}  // namespace mervox
