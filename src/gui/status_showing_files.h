// The window's file layer: another layer (the disk) in front of which the
// status line's latest text is put on the screen before each access. A job
// sets its text and then opens, lists or writes; the access may block (a
// slow share, a FIFO) where no event is dispatched, and the user still sees
// the step it is at.
#pragma once

#include "gui/status_line.h"
#include "textio/calling_back_files.h"

namespace mervox::gui {

class StatusShowingFiles : public CallingBackFiles {
 public:
  StatusShowingFiles(FileLayer& files, StatusLine& status)
      : CallingBackFiles(files, [&status](const std::string&) { status.showNow(); }) {}
};

}  // namespace mervox::gui
