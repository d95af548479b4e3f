#include "gui/close_requests.h"

#include <qpa/qwindowsysteminterface_p.h>

namespace mervox::gui {

// Sees each event of the window system before it is handled, and hands it on
// to the handler installed before it (or Qt's own handling).
class CloseRequests::Handler : public QWindowSystemEventHandler {
 public:
  Handler(std::function<QWindow*()> window, std::function<void()> requested)
      : window_(std::move(window)), requested_(std::move(requested)),
        previous_(QWindowSystemInterfacePrivate::eventHandler) {
    QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this);
  }
  ~Handler() override {
    if (QWindowSystemInterfacePrivate::eventHandler == this)
      QWindowSystemInterfacePrivate::installWindowSystemEventHandler(previous_);
  }

  bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override {
    if (event->type == QWindowSystemInterfacePrivate::Close) {
      QWindow* closed = static_cast<QWindowSystemInterfacePrivate::CloseEvent*>(event)->window;
      if (closed && closed == window_()) requested_();
    }
    return previous_ ? previous_->sendEvent(event) : QWindowSystemEventHandler::sendEvent(event);
  }

 private:
  std::function<QWindow*()> window_;
  std::function<void()> requested_;
  QWindowSystemEventHandler* previous_;
};

CloseRequests::CloseRequests(std::function<QWindow*()> window, std::function<void()> requested)
    : handler_(std::make_unique<Handler>(std::move(window), std::move(requested))) {}

CloseRequests::~CloseRequests() = default;

}  // namespace mervox::gui
