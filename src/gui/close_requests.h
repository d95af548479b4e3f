// The window system's requests to close the main window. While a modal window
// (a job's file dialog, a message box) is open, Qt drops such a request for
// the window behind it before any event reaches that window; this watch sees
// every request first, so that the window can carry it out once its job has
// ended.
#pragma once

#include <functional>

class QWindow;

namespace mervox::gui {

class CloseRequests {
 public:
  // requested runs for every close request of the window that window() gives
  // (it may be none yet), before Qt handles the request.
  CloseRequests(std::function<QWindow*()> window, std::function<void()> requested);
  ~CloseRequests();
  CloseRequests(const CloseRequests&) = delete;
  CloseRequests& operator=(const CloseRequests&) = delete;

  // For the event handler: runs requested if closed is the watched window.
  void seen(QWindow* closed) const;

 private:
  std::function<QWindow*()> window_;
  std::function<void()> requested_;
};

}  // namespace mervox::gui
