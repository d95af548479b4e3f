// The front end of a benchmark run: a status line and message window that
// show nothing, and a chooser that answers every dialog with the file of the
// data set that the job asks for.
#pragma once

#include <optional>
#include <string>

#include "app/front_end.h"
#include "support/dataset.h"

namespace mervox::bench {

class QuietStatus : public StatusSink {
 public:
  void setStatus(const std::string&) override {}
};

// Counts what it is asked to show: a benchmark that expects no message checks it.
class QuietMessages : public MessageWindow {
 public:
  void show(const std::string&, const std::string&) override { ++shown; }
  int shown = 0;
};

// Answers each FileRole with the data set's path; a Pascal source by the
// dialog's file name, the component source with the forms folder. No default
// path is looked at and the current directory stays where it is.
class DatasetChooser : public FileChooser {
 public:
  explicit DatasetChooser(const DatasetFiles& files) : files_(files) {}
  std::optional<std::string> choose(FileRole role, const OpenDialogState& dialog) override;
  bool honoursDefaults() const override { return false; }
  bool movesCurrentDirectory() const override { return false; }

 private:
  const DatasetFiles& files_;
};

}  // namespace mervox::bench
