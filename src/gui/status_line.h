// The window's status line: the session's status texts shown in messageLabel.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QRect>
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
  // Puts the latest text on the label now; it is painted when events are
  // dispatched next.
  void flush();
  // Puts the latest text on the label and paints it before returning, so that
  // it is on the screen while the job's next step runs, even a step that
  // blocks without dispatching any event (a read from a slow share or a FIFO).
  // Does nothing when the label already shows the latest text painted.
  void showNow();
  // Dispatches the window events waiting now.
  void dispatch();

 protected:
  // Notes each paint of the label.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel& label_;
  std::string pending_;
  bool dirty_ = false;
  bool unpainted_ = false;  // the label's text has not been painted yet
  QRect painted_;           // where the label stood when it was painted last
  QElapsedTimer lastShown_;
  QElapsedTimer lastDispatch_;
  QTimer trailing_;
};

}  // namespace mervox::gui
