/*
 * Routes a text writer's bytes into a replacement from the file layer, which takes the target's
 * place only on commit.
 */
#include "hints/replacement_file.h"

namespace mervox {
namespace {

// The writer's way into the replacement, which outlives it.
class ReplacementSink : public ByteSink {
 public:
  explicit ReplacementSink(Replacement& replacement) : replacement_(replacement) {}
  void write(const char* data, std::size_t size) override { replacement_.write(data, size); }
  void close() override {}

 private:
  Replacement& replacement_;
};

}  // namespace

ReplacementFile::ReplacementFile(FileLayer& files, const std::string& target)
    : replacement_(files.createReplacement(target)),
      writer_(target, std::make_unique<ReplacementSink>(*replacement_)) {}

void ReplacementFile::commit() {
  // The writer closes first so that its buffered text reaches the replacement before the commit;
  // the sink's own close does nothing.
  writer_.close();
  replacement_->commit();
}

}  // namespace mervox
