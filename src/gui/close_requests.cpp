#include "gui/close_requests.h"

#include <qpa/qwindowsysteminterface_p.h>

#include <algorithm>
#include <vector>

namespace mervox::gui {
namespace {

// One handler for the process: it sees each event of the window system before
// it is handled, tells the watches of the close requests, and hands every
// event on to the handler installed before it (or to Qt's own handling).
class CloseRequestHandler : public QWindowSystemEventHandler {
 public:
  static CloseRequestHandler& installed() {
    static CloseRequestHandler handler;
    return handler;
  }
  void watch(const CloseRequests* watch) { watches_.push_back(watch); }
  void unwatch(const CloseRequests* watch) { watches_.erase(std::remove(watches_.begin(), watches_.end(), watch), watches_.end()); }

  bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override {
    if (event->type == QWindowSystemInterfacePrivate::Close) {
      QWindow* closed = static_cast<QWindowSystemInterfacePrivate::CloseEvent*>(event)->window;
      for (const CloseRequests* watch : watches_) watch->seen(closed);
    }
    return previous_ ? previous_->sendEvent(event) : QWindowSystemEventHandler::sendEvent(event);
  }

 private:
  CloseRequestHandler() : previous_(QWindowSystemInterfacePrivate::eventHandler) {
    QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this);
  }
  ~CloseRequestHandler() override {
    if (QWindowSystemInterfacePrivate::eventHandler == this)
      QWindowSystemInterfacePrivate::installWindowSystemEventHandler(previous_);
  }

  QWindowSystemEventHandler* previous_;
  std::vector<const CloseRequests*> watches_;
};

}  // namespace

CloseRequests::CloseRequests(std::function<QWindow*()> window, std::function<void()> requested)
    : window_(std::move(window)), requested_(std::move(requested)) {
  CloseRequestHandler::installed().watch(this);
}

CloseRequests::~CloseRequests() { CloseRequestHandler::installed().unwatch(this); }

void CloseRequests::seen(QWindow* closed) const {
  if (closed && closed == window_()) requested_();
}

}  // namespace mervox::gui
