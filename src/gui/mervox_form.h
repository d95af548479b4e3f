// The main window: seven buttons and the status line. Each job button runs
// its job to the end inside its click handler; Quit closes the window.
#pragma once

#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/record_lists.h"
#include "app/session.h"
#include "gui/close_requests.h"
#include "gui/error_box.h"
#include "gui/form_controls.h"
#include "gui/status_line.h"
#include "gui/status_showing_files.h"

class QLabel;
class QPushButton;

namespace mervox::gui {

// The parts of the front end that can be replaced (by tests); what is left
// empty is the real thing: the Qt dialogs, the disk, the program's own file
// and the process's working directory.
struct FormServices {
  FileChooser* chooser = nullptr;
  MessageWindow* messages = nullptr;
  ErrorBox* errors = nullptr;
  FileLayer* files = nullptr;
  std::optional<std::string> executablePath;
  std::optional<std::string> currentDirectory;
};

class TMervoxForm : public QWidget {
  Q_OBJECT

 public:
  explicit TMervoxForm(const FormServices& services = {}, QWidget* parent = nullptr);

  Session& session() { return session_; }
  RecordLists& lists() { return lists_; }
  StatusLine& statusLine() { return status_; }
  QLabel* messageLabel() const { return messageLabel_; }
  QPushButton* button(Control control) const { return buttons_.at(control); }
  bool jobRunning() const { return jobRunning_; }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Caption, font and geometry.
  void setUpWindow();
  // messageLabel, the status line.
  void setUpStatusLabel();
  // The buttons of kButtons, each clicked into its job (or, Quit, into
  // quitClick), in their tab order.
  void setUpButtons();

  void FormActivate();
  void quitClick();

  // Runs one job unless one is running already; shows its error in the error box.
  void runJob(ButtonJob job);
  // A close request while a job runs closes the window when the job has ended.
  void closeWhenJobEnds();
  void reportError(const std::string& message, const std::string& file, int line);

  QLabel* messageLabel_;
  std::map<Control, QPushButton*> buttons_;
  std::unique_ptr<FileChooser> ownChooser_;
  std::unique_ptr<MessageWindow> ownMessages_;
  std::unique_ptr<ErrorBox> ownErrors_;
  StatusLine status_;
  // The session's files: the given layer or the disk, each access after the
  // latest status text is on the screen.
  StatusShowingFiles files_;
  ErrorBox& errors_;
  Session session_;
  // Destroyed with the window: each table of records goes with the last list
  // that refers to it, so every record is released exactly once.
  RecordLists lists_;
  bool activated_ = false;
  bool jobRunning_ = false;
  bool closeRequested_ = false;
  CloseRequests closeRequests_;
};

}  // namespace mervox::gui
