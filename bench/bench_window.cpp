// The window under load: the aspect report and the group report at the
// largest sizes their lists allow (16,368 aspects: 8,184 pairs with 8,184
// leftovers on each side for the aspect report, 16,368 aspects against 16,368
// groups rows for the group report), clicked in the window on the offscreen
// platform, next to the same job through a session without a window in the
// same run. The "ratio" counter is window time over session time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QWindow>
#include <exception>
#include <optional>
#include <string>

#include "aspects/bounded_list.h"
#include "gui/mervox_form.h"
#include "support/bench_jobs.h"
#include "support/paired_timing.h"
#include "support/quiet_front_end.h"

namespace mervox::bench {
namespace {

// Keeps the first error the window would have shown.
class QuietErrorBox : public gui::ErrorBox {
 public:
  void show(const std::string&, const std::string& text, const std::string&) override {
    if (shown.empty()) shown = text;
  }
  std::string shown;
};

// Answers the window's dialogs with the data set's files, as a user would by
// their titles. The first choice moves the window's current directory to the
// data set's folder, where the Pascal sources then stand as the defaults.
class DatasetDialogs : public FileChooser {
 public:
  explicit DatasetDialogs(const DatasetFiles& files) : files_(files) {}
  std::optional<std::string> choose(const OpenDialogState& dialog) override {
    if (dialog.title.starts_with("Choose an aspects tab file")) return files_.aspects;
    if (dialog.title.starts_with("Choose a groups tab file")) return files_.groups;
    if (dialog.title.starts_with("Choose Pascal file")) return files_.dir + dialog.fileName;
    return std::nullopt;
  }

 private:
  const DatasetFiles& files_;
};

struct WindowCase {
  const char* job;
  gui::Control button;
};

// The window over a data set: its dialogs answered by the data set, its
// messages and errors kept quiet, shown and exposed before the first click.
class BenchWindow {
 public:
  explicit BenchWindow(const DatasetFiles& files) : chooser_(files) {
    gui::FormServices services;
    services.chooser = &chooser_;
    services.messages = &messages_;
    services.errors = &errors_;
    services.executablePath = "";
    services.currentDirectory = files.outputDir;
    form_ = std::make_unique<gui::TMervoxForm>(services);
    form_->show();
    QElapsedTimer waited;
    waited.start();
    while (!(form_->windowHandle() && form_->windowHandle()->isExposed()) && waited.elapsed() < 2000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
  }
  // Clicks the button; the job runs to its end inside the click.
  void click(gui::Control button) {
    form_->button(button)->click();
    if (!errors_.shown.empty()) throw std::runtime_error(errors_.shown);
    if (messages_.shown) throw std::runtime_error("the window showed a message");
  }

 private:
  DatasetDialogs chooser_;
  QuietMessages messages_;
  QuietErrorBox errors_;
  std::unique_ptr<gui::TMervoxForm> form_;
};

void timeWindow(benchmark::State& state, const WindowCase* c) {
  const auto aspects = static_cast<std::size_t>(state.range(0));
  PairedSeconds seconds;
  try {
    const DatasetFiles& files = dataset(aspects);
    const BenchJob& job = benchJob(c->job);
    BenchWindow window(files);
    window.click(c->button);  // warms the caches
    runOnDisk(job, files);
    seconds = timePaired(
        state, [&] { window.click(c->button); }, [&] { runOnDisk(job, files); });
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  reportPaired(state, seconds, "session_ms");
}

const WindowCase kCases[] = {
    {"AspectReport", gui::Control::generateReport},
    {"GroupReport", gui::Control::generateGroupAspectsReport},
};

}  // namespace
}  // namespace mervox::bench

int main(int argc, char** argv) {
  using namespace mervox::bench;
  if (!startBenchmarks(&argc, argv)) return 1;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  for (const WindowCase& c : kCases)
    registerAtSizes(std::string("Window") + c.job, timeWindow, &c, 1000, mervox::kListCapacity);
  return runBenchmarks();
}
