// The Qt side of the session's front end: the open-file dialog, the message
// window of the read-only guard and the error box.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "app/front_end.h"
#include "gui/error_box.h"

class QWidget;

namespace mervox::gui {

// "Tab files (*.tab)|*.tab" (descriptions and patterns, separated by bars)
// in Qt's form: "Tab files (*.tab)".
QString qtNameFilter(const std::string& filter);

// The open-file dialog, opened in the session's current directory. It hands
// back the chosen file's absolute path; the session moves its current
// directory itself.
class QtFileChooser : public FileChooser {
 public:
  QtFileChooser(QWidget* parent, std::function<std::string()> currentDirectory);
  std::optional<std::string> choose(const OpenDialogState& dialog) override;

 private:
  QWidget* parent_;
  std::function<std::string()> currentDirectory_;
};

class QtMessageWindow : public MessageWindow {
 public:
  explicit QtMessageWindow(QWidget* parent) : parent_(parent) {}
  void show(const std::string& caption, const std::string& text) override;

 private:
  QWidget* parent_;
};

class QtErrorBox : public ErrorBox {
 public:
  explicit QtErrorBox(QWidget* parent) : parent_(parent) {}
  void show(const std::string& caption, const std::string& text, const std::string& details) override;

 private:
  QWidget* parent_;
};

}  // namespace mervox::gui
