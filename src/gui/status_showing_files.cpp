/*
 * Wraps the sinks and replacements that the underlying layer creates, so that a status text set
 * between two writes is on the screen before the next write, close or commit can block.
 */
#include "gui/status_showing_files.h"

namespace mervox::gui {
namespace {

class StatusShowingSink : public ByteSink {
 public:
  StatusShowingSink(std::unique_ptr<ByteSink> sink, StatusLine& status) : sink_(std::move(sink)), status_(status) {}
  void write(const char* data, std::size_t size) override {
    // A text set 5 ms after the last one shown would wait 20 ms for a timer, which cannot fire
    // while the write blocks; with nothing new to paint, this returns at once.
    status_.showNow();
    sink_->write(data, size);
  }
  void close() override {
    status_.showNow();
    sink_->close();
  }

 private:
  std::unique_ptr<ByteSink> sink_;
  StatusLine& status_;
};

class StatusShowingReplacement : public Replacement {
 public:
  StatusShowingReplacement(std::unique_ptr<Replacement> replacement, StatusLine& status)
      : replacement_(std::move(replacement)), status_(status) {}
  void write(const char* data, std::size_t size) override {
    status_.showNow();
    replacement_->write(data, size);
  }
  void commit() override {
    status_.showNow();
    replacement_->commit();
  }

 private:
  // Owned here: a wrapper destroyed without commit() just destroys this one, with no commit of its
  // own.
  std::unique_ptr<Replacement> replacement_;
  StatusLine& status_;
};

}  // namespace

std::unique_ptr<ByteSink> StatusShowingFiles::create(const std::string& path) {
  status_.showNow();
  return std::make_unique<StatusShowingSink>(disk_.create(path), status_);
}

std::unique_ptr<Replacement> StatusShowingFiles::createReplacement(const std::string& target) {
  status_.showNow();
  // If the layer throws here, no wrapper is made and the error reaches the caller, with the status
  // text already painted.
  return std::make_unique<StatusShowingReplacement>(disk_.createReplacement(target), status_);
}

}  // namespace mervox::gui
