// The window under test: a TMervoxForm over a temporary folder, with the
// dialogs and message windows replaced by recording doubles.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/error_box.h"
#include "gui/mervox_form.h"
#include "support/test_support.h"
#include "textio/calling_back_files.h"
#include "textio/output_capture.h"

class QLabel;
class QWidget;

namespace mervox::test {

struct ShownError {
  std::string caption;
  std::string text;
  std::string details;
};

class RecordingErrorBox : public gui::ErrorBox {
 public:
  void show(const std::string& caption, const std::string& text, const std::string& details) override {
    shown.push_back({caption, text, details});
  }
  std::vector<ShownError> shown;
};

// A folder with bin/ (the executable's directory) and work/ (the process's
// working directory as the window sees it), and the window over it.
class TestWindow {
 public:
  TestWindow();
  ~TestWindow();

  std::string binFile(const std::string& name) const { return dir.file("bin/" + name); }
  std::string workFile(const std::string& name) const { return dir.file("work/" + name); }
  std::string workDir() const { return dir.path() + "/work"; }

  // Shows the window and waits until it is active (its activation sets the start status).
  void showActive();
  void click(gui::Control control);
  QString status() const;

  TempDir dir;
  ScriptedChooser chooser;
  RecordingMessages messages;
  RecordingErrorBox errors;
  // The disk, calling back from inside every access (where a slow share
  // would block).
  CallingBackFiles disk{diskFiles()};
  FaultyFiles files{disk};
  std::unique_ptr<gui::TMervoxForm> form;
};

// Records what a label showed each time it was painted, and when.
class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(QLabel& label);
  bool eventFilter(QObject*, QEvent* event) override;
  // The text painted last ("" before any paint).
  QString last() const { return painted.empty() ? QString() : painted.back().second; }

  std::vector<std::pair<qint64, QString>> painted;
  QElapsedTimer clock;

 private:
  QLabel& label_;
};

// Calls act with the next modal window as soon as it is shown (from inside its event loop).
void whenModalShown(std::function<void(QWidget*)> act);

// One aspects.tab row of a single value with no unit sets: its identifier and
// its field access (its name is "Name of " + identifier).
std::string aspectRow(const std::string& id, const std::string& access);
std::string aspectsTable(const std::vector<std::string>& rows);

}  // namespace mervox::test
