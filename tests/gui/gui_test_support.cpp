#include "gui_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

namespace mervox::test {
namespace {

class CallingBackSink : public ByteSink {
 public:
  CallingBackSink(std::unique_ptr<ByteSink> sink, std::string path, CallingBackFiles& files)
      : sink_(std::move(sink)), path_(std::move(path)), files_(files) {}
  void write(const char* data, std::size_t size) override {
    files_.during(path_);
    sink_->write(data, size);
  }
  void close() override {
    files_.during(path_);
    sink_->close();
  }

 private:
  std::unique_ptr<ByteSink> sink_;
  std::string path_;
  CallingBackFiles& files_;
};

class CallingBackReplacement : public Replacement {
 public:
  CallingBackReplacement(std::unique_ptr<Replacement> replacement, std::string path, CallingBackFiles& files)
      : replacement_(std::move(replacement)), path_(std::move(path)), files_(files) {}
  void write(const char* data, std::size_t size) override {
    files_.during(path_);
    replacement_->write(data, size);
  }
  void commit() override {
    files_.during(path_);
    replacement_->commit();
  }

 private:
  std::unique_ptr<Replacement> replacement_;
  std::string path_;
  CallingBackFiles& files_;
};

}  // namespace

std::string CallingBackFiles::readFile(const std::string& path) {
  during(path);
  return disk_.readFile(path);
}

std::size_t CallingBackFiles::readFileInto(const std::string& path, FileBuffer& buffer) {
  during(path);
  return disk_.readFileInto(path, buffer);
}

std::unique_ptr<ByteSink> CallingBackFiles::create(const std::string& path) {
  during(path);
  return std::make_unique<CallingBackSink>(disk_.create(path), path, *this);
}

std::unique_ptr<Replacement> CallingBackFiles::createReplacement(const std::string& target) {
  during(target);
  return std::make_unique<CallingBackReplacement>(disk_.createReplacement(target), target, *this);
}

bool CallingBackFiles::exists(const std::string& path) {
  during(path);
  return disk_.exists(path);
}

bool CallingBackFiles::isReadOnly(const std::string& path) {
  during(path);
  return disk_.isReadOnly(path);
}

std::vector<DirectoryEntry> CallingBackFiles::listDirectory(const std::string& path) {
  during(path);
  return disk_.listDirectory(path);
}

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
  return false;
}

void whenModalShown(std::function<void(QWidget*)> act) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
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
