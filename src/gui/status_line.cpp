/*
 * Keeps only the latest status text and throttles label updates and event dispatch with separate
 * clocks. setStatus stores the text, then flush shows it at once or the timer does so later.
 */
#include "gui/status_line.h"

#include <QCoreApplication>
#include <QLabel>

#include "gui/qt_text.h"

namespace mervox::gui {

StatusLine::StatusLine(QLabel& label) : label_(label) {
  trailing_.setSingleShot(true);
  // Shows a waiting text when the event loop runs again (a dialog, the end of the job).
  connect(&trailing_, &QTimer::timeout, this, &StatusLine::flush);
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
  label_.setText(displayText(pending_));
  label_.resize(label_.sizeHint().width(), kLabelHeight);
  lastShown_.restart();
}

}  // namespace mervox::gui
