// The front end of a benchmark run: a status line and message window that
// show nothing (the jobs are given the data set's files: no dialogs).
#pragma once

#include <string>

#include "app/front_end.h"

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

}  // namespace mervox::bench
