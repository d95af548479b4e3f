#include "gui/mervox_form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <exception>
#include <functional>
#include <optional>

#include "gui/form_button.h"
#include "gui/qt_dialogs.h"
#include "gui/qt_text.h"
#include "platform/locale.h"
#include "textio/error.h"

namespace mervox::gui {

namespace {

template <typename T>
T& chosen(T* given, const std::unique_ptr<T>& own) {
  return given ? *given : *own;
}

std::string errorPlace(const std::string& file, int line) {
  if (file.empty()) return {};
  return line > 0 ? file + ":" + std::to_string(line) : file;
}

struct JobFailure {
  std::string message;
  std::string file;
  int line = 0;
};

// While a job runs, a click on a button does nothing (the job ignores it)
// and does not take the keyboard focus either; Tab still moves it.
class FocusKeptFromClicks {
 public:
  explicit FocusKeptFromClicks(const std::map<Control, QPushButton*>& buttons) : buttons_(buttons) {
    for (auto& [control, button] : buttons_) button->setFocusPolicy(Qt::TabFocus);
  }
  ~FocusKeptFromClicks() {
    for (auto& [control, button] : buttons_) button->setFocusPolicy(Qt::StrongFocus);
  }
  FocusKeptFromClicks(const FocusKeptFromClicks&) = delete;
  FocusKeptFromClicks& operator=(const FocusKeptFromClicks&) = delete;

 private:
  const std::map<Control, QPushButton*>& buttons_;
};

// Runs the job under a busy cursor over the window, put back however the job
// ends; what the job raised, if anything.
std::optional<JobFailure> runUnderBusyCursor(const std::function<void()>& job, QWidget& window) {
  struct BusyCursor {
    QWidget& window;
    explicit BusyCursor(QWidget& w) : window(w) { window.setCursor(Qt::WaitCursor); }
    ~BusyCursor() { window.unsetCursor(); }
  } busy(window);
  try {
    job();
  } catch (const Error& error) {
    return JobFailure{error.message(), error.file(), error.line()};
  } catch (const std::bad_alloc&) {
    return JobFailure{"Out of memory", {}, 0};
  } catch (const std::exception& error) {
    return JobFailure{error.what(), {}, 0};
  }
  return std::nullopt;
}

}  // namespace

TMervoxForm::TMervoxForm(const FormServices& services, QWidget* parent)
    : QWidget(parent),
      messageLabel_(new QLabel(this)),
      ownChooser_(services.chooser
                      ? nullptr
                      : std::make_unique<QtFileChooser>(this, [this] { return session_.currentDirectory(); })),
      ownMessages_(services.messages ? nullptr : std::make_unique<QtMessageWindow>(this)),
      ownErrors_(services.errors ? nullptr : std::make_unique<QtErrorBox>(this)),
      status_(*messageLabel_),
      files_(services.files ? *services.files : diskFiles(), status_),
      errors_(chosen(services.errors, ownErrors_)),
      session_(status_, chosen(services.chooser, ownChooser_), chosen(services.messages, ownMessages_), files_,
               services.currentDirectory.value_or(pathFromQt(QDir::currentPath())),
               services.executablePath.value_or(pathFromQt(QCoreApplication::applicationFilePath())),
               platform::decimalSeparatorFromEnvironment()),
      closeRequests_([this] { return windowHandle(); }, [this] { closeWhenJobEnds(); }) {
  setUpWindow();
  setUpStatusLabel();
  setUpButtons();
}

void TMervoxForm::setUpWindow() {
  setObjectName(QStringLiteral("MervoxForm"));
  setWindowTitle(QString::fromLatin1(kApplicationTitle));
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(kFontPixelSize);
  font.setWeight(QFont::Normal);
  setFont(font);

  // The client area, centred on the screen; the window frame goes around it.
  QRect client(0, 0, kClientWidth, kClientHeight);
  if (QScreen* screen = QGuiApplication::primaryScreen()) client.moveCenter(screen->availableGeometry().center());
  setGeometry(client);
  // Smaller, the window would hide Quit and most buttons.
  setMinimumSize(kClientWidth, kClientHeight);
}

void TMervoxForm::setUpStatusLabel() {
  messageLabel_->setObjectName(QStringLiteral("messageLabel"));
  messageLabel_->setTextFormat(Qt::PlainText);
  messageLabel_->setText(QStringLiteral("xxx"));
  messageLabel_->move(kLabelLeft, kLabelTop);
  messageLabel_->resize(messageLabel_->sizeHint().width(), StatusLine::kLabelHeight);
}

void TMervoxForm::setUpButtons() {
  std::map<int, QPushButton*> byTabOrder;
  for (const ButtonDescription& d : kButtons) {
    auto* button = new FormButton(QString::fromLatin1(d.caption), this);
    button->setObjectName(QString::fromLatin1(d.name));
    button->setGeometry(d.left, d.top, d.width, d.height);
    button->setAutoDefault(false);
    button->setProperty("hint", QString::fromLatin1(d.hint));
    if (d.showHint) button->setToolTip(QString::fromLatin1(d.hint));
    const ButtonJob job = d.job;
    connect(button, &QPushButton::clicked, this, [this, job] { job ? runJob(job) : quitClick(); });
    buttons_[d.control] = button;
    byTabOrder[d.tabOrder] = button;
  }
  QWidget* previous = nullptr;
  for (auto& [order, button] : byTabOrder) {
    if (previous) setTabOrder(previous, button);
    previous = button;
  }
  byTabOrder.begin()->second->setFocus();
}

bool TMervoxForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    // A job that runs already (the window was never active before) keeps its status texts.
    if (!jobRunning_) FormActivate();
  }
  return QWidget::event(event);
}

void TMervoxForm::FormActivate() {
  session_.setStatus("Click on a button to start.");
  status_.flush();
}

void TMervoxForm::closeEvent(QCloseEvent* event) {
  if (jobRunning_) {
    // Closing now would destroy the lists under the running job: close when it has ended.
    closeWhenJobEnds();
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void TMervoxForm::closeWhenJobEnds() {
  // Also a request that Qt drops because a job's dialog or message box is open.
  if (jobRunning_) closeRequested_ = true;
}

void TMervoxForm::runJob(ButtonJob job) {
  // The status line dispatches waiting input while a job runs; a click that
  // would start a second job on the same lists is ignored.
  if (jobRunning_) return;
  jobRunning_ = true;
  // The window was shown to be clicked: an activation that the platform
  // delivers only now is no first activation that may replace the job's texts.
  activated_ = true;
  {
    FocusKeptFromClicks keptFocus(buttons_);
    // The job is over when its error is shown: the cursor is back by then.
    std::optional<JobFailure> failure = runUnderBusyCursor([&] { job(session_, lists_); }, *this);
    status_.flush();
    if (failure) reportError(failure->message, failure->file, failure->line);
    // Input that came in since the last dispatch still meets the running job,
    // so a click made during the job is ignored rather than run after it.
    status_.dispatch();
  }
  jobRunning_ = false;
  if (closeRequested_) {
    closeRequested_ = false;
    close();
  }
}

void TMervoxForm::reportError(const std::string& message, const std::string& file, int line) {
  errors_.show(kApplicationTitle, cut255(message) + ".", errorPlace(file, line));
}

void TMervoxForm::quitClick() {
  if (jobRunning_) return;
  close();
}

}  // namespace mervox::gui
