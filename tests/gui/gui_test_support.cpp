/*
 * Sets up the converter's window for a test and lets the test act on it and watch it. The
 * constructor makes the folders first, then hands the form pointers to the recording doubles,
 * which therefore have to outlive it. Paints are observed through an event filter on the label,
 * and modal windows through a polling timer that works inside their own event loops. The table
 * helpers build input text for the jobs.
 */
#include "gui_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

namespace mervox::test {

TestWindow::TestWindow() {
  std::filesystem::create_directories(dir.path() + "/bin");
  std::filesystem::create_directories(workDir());
  gui::FormServices services;
  services.chooser = &chooser;
  services.messages = &messages;
  services.errors = &errors;
  services.files = &files;
  services.executablePath = binFile("mervox");
  services.currentDirectory = workDir();
  form = std::make_unique<gui::TMervoxForm>(services);
}

TestWindow::~TestWindow() { form.reset(); }

void TestWindow::showActive() {
  form->show();
  form->activateWindow();
  if (!QTest::qWaitForWindowActive(form.get())) qWarning("the window did not become active");
}

void TestWindow::click(gui::Control control) { QTest::mouseClick(form->button(control), Qt::LeftButton); }

QString TestWindow::status() const { return form->messageLabel()->text(); }

PaintRecorder::PaintRecorder(QLabel& label) : label_(label) {
  label.installEventFilter(this);
  clock.start();
}

bool PaintRecorder::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Paint) painted.push_back({clock.elapsed(), label_.text()});
  // Lets the event through, so the label still paints itself.
  return false;
}

void whenModalShown(std::function<void(QWidget*)> act) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    // Stopped before act runs, because act may spin an event loop in which another tick would call
    // it twice. Deletion is deferred since this code runs inside the timer's own signal.
    poll->stop();
    poll->deleteLater();
    act(modal);
  });
  poll->start(5);
}

std::string aspectRow(const std::string& id, const std::string& access) {
  return id + "\tName of " + id + "\t1\t1\t0\t0\t0\t0\t0\t0\t1\t1\t0\t0\tFALSE\tFALSE\t" + access + "\t2\t0";
}

std::string aspectsTable(const std::vector<std::string>& rows) {
  std::vector<std::string> lines{"identifier\tname\tfield type\tindex type"};
  lines.insert(lines.end(), rows.begin(), rows.end());
  return crlf(lines);
}

}  // namespace mervox::test
