#include "gui/status_line.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

#include "gui/qt_text.h"

namespace mervox::gui {

StatusLine::StatusLine(QLabel& label) : label_(label) {
  trailing_.setSingleShot(true);
  // Shows a waiting text when the event loop runs again (a dialog, the end of the job).
  connect(&trailing_, &QTimer::timeout, this, &StatusLine::flush);
  label_.installEventFilter(this);
}

void StatusLine::setStatus(const std::string& text) {
  pending_ = text;
  dirty_ = true;
  // At 10 ms since the last display the timer gets the remaining 15; a running timer is not
  // restarted, so steady texts cannot postpone it.
  if (!lastShown_.isValid() || lastShown_.elapsed() >= kRefreshMilliseconds)
    flush();
  else if (!trailing_.isActive())
    trailing_.start(kRefreshMilliseconds - static_cast<int>(lastShown_.elapsed()));
  if (!lastDispatch_.isValid() || lastDispatch_.elapsed() >= kDispatchMilliseconds) dispatch();
}

void StatusLine::dispatch() {
  QCoreApplication::processEvents();
  lastDispatch_.restart();
}

void StatusLine::flush() {
  if (!dirty_) return;
  dirty_ = false;
  trailing_.stop();
  const QString text = displayText(pending_);
  // The same text again needs no paint (nor does Qt schedule one).
  if (text != label_.text()) {
    label_.setText(text);
    label_.resize(label_.sizeHint().width(), kLabelHeight);
    unpainted_ = true;
  }
  lastShown_.restart();
}

void StatusLine::showNow() {
  flush();
  if (!unpainted_) return;
  // A shorter text leaves part of the longer one's place to the window
  // behind the label: that part is painted anew too.
  if (QWidget* window = label_.parentWidget(); window && painted_.isValid())
    window->repaint(painted_.united(label_.geometry()));
  else
    label_.repaint();
}

bool StatusLine::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &label_ && event->type() == QEvent::Paint) {
    unpainted_ = false;
    painted_ = label_.geometry();
  }
  return false;
}

}  // namespace mervox::gui
