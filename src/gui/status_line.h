// The window's status line: the session's status texts shown in messageLabel.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <string>

#include "app/front_end.h"

class QLabel;

namespace mervox::gui {

class StatusLine : public QObject, public StatusSink {
 public:
  // The label is repainted at most once per interval while texts stream in.
  static constexpr int kRefreshMilliseconds = 25;
  // Waiting window events (input, paints) are dispatched at most this often
  // while texts stream in: fast enough for any input, and a job with one
  // text per record does not spend its time polling for events.
  static constexpr int kDispatchMilliseconds = 2;
  // Height of the label; its width follows its text.
  static constexpr int kLabelHeight = 16;

  explicit StatusLine(QLabel& label);

  // Takes the text and dispatches waiting window events (paints, input).
  // A text that comes within the interval after the last one shown waits
  // until the interval is over, the next text or flush(): a job that reports
  // thousands of texts is not slowed down by painting each one.
  void setStatus(const std::string& text) override;
  // Puts the latest text on the label now.
  void flush();
  // Dispatches the window events waiting now.
  void dispatch();

 private:
  QLabel& label_;
  std::string pending_;
  bool dirty_ = false;
  QElapsedTimer lastShown_;
  QElapsedTimer lastDispatch_;
  QTimer trailing_;
};

}  // namespace mervox::gui
