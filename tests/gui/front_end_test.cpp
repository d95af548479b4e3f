// The Qt side of the session: the open-file dialog, the read-only guard's
// message window, the error box and the status line.
#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <functional>
#include <memory>

#include "gui/qt_dialogs.h"
#include "gui/status_line.h"
#include "gui_test_support.h"

using namespace mervox;

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the test it is named after, so the two names must change together.
class FrontEndTest : public QObject {
  Q_OBJECT

 private slots:
  void nameFilter_data();
  void nameFilter();
  void fileDialog();
  void fileDialogCancel();
  void windowDialogInCurrentDirectory();
  void readOnlyMessage();
  void errorBox_data();
  void errorBox();
  void statusCoalescesRepaints();
  void statusRefreshesWhileStreaming();
  void statusPaintedBeforeEachFileAccess();
};

void FrontEndTest::nameFilter_data() {
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QString>("qt");
  QTest::newRow("tab files") << "Tab files (*.tab)|*.tab" << "Tab files (*.tab)";
  // A description that names no patterns gets them appended in parentheses: "Pascal files|*.pas"
  // turns into "Pascal files (*.pas)".
  QTest::newRow("description without patterns") << "Pascal files|*.pas" << "Pascal files (*.pas)";
  // The input alternates descriptions and patterns between bars. Qt wants ";;" between filters and
  // a space between patterns, so "*.txt;*.rtf" becomes "*.txt *.rtf" while the patterns already in
  // "Tab (*.tab)" are not doubled.
  QTest::newRow("two filters, two patterns") << "Tab (*.tab)|*.tab|Texts|*.txt;*.rtf"
                                             << "Tab (*.tab);;Texts (*.txt *.rtf)";
}

void FrontEndTest::nameFilter() {
  QFETCH(QString, filter);
  QFETCH(QString, qt);
  QCOMPARE(gui::qtNameFilter(filter.toStdString()), qt);
}

void FrontEndTest::fileDialog() {
  test::TempDir dir;
  dir.write("tables/aspects.tab", "x");
  dir.write("tables/other.tab", "y");
  std::string tables = dir.path() + "/tables";
  gui::QtFileChooser chooser(nullptr, [&] { return tables; });
  OpenDialogState state{"aspects.tab", "Choose an aspects tab file to read the aspects from", "Tab files (*.tab)|*.tab",
                        ofHideReadOnly | ofPathMustExist | ofFileMustExist};
  // A failed check inside the handler leaves only the handler, and the handler may not run at all,
  // so this flag proves afterwards that a file dialog really came up.
  bool seen = false;
  // Must be set up before choose(), which does not return until the dialog it opens has been
  // closed from in here.
  test::whenModalShown([&](QWidget* modal) {
    auto* box = qobject_cast<QFileDialog*>(modal);
    QVERIFY(box);
    seen = true;
    QCOMPARE(box->windowTitle(), QStringLiteral("Choose an aspects tab file to read the aspects from"));
    QCOMPARE(box->nameFilters(), QStringList{"Tab files (*.tab)"});
    QCOMPARE(box->fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(box->acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(box->directory().absolutePath(), QString::fromStdString(tables));
    QCOMPARE(box->selectedFiles(), QStringList{QString::fromStdString(tables + "/aspects.tab")});
    // Picks a file other than the preset one, so that the result cannot be the preset name handed
    // back.
    box->selectFile(QStringLiteral("other.tab"));
    // QFileDialog declares accept() protected while QDialog has it public. The call through the
    // base class is still virtual, so the file dialog's own acceptance runs.
    static_cast<QDialog*>(box)->accept();
  });
  std::string cwd = QDir::currentPath().toStdString();
  std::optional<std::string> chosen = chooser.choose(state);
  QVERIFY(seen);
  // On a cancelled dialog value_or puts a readable text into the failure message instead of
  // reading an empty optional.
  QCOMPARE(chosen.value_or("(cancelled)"), tables + "/other.tab");
  QCOMPARE(QDir::currentPath().toStdString(), cwd);  // the process's directory never moves
}

void FrontEndTest::fileDialogCancel() {
  test::TempDir dir;
  gui::QtFileChooser chooser(nullptr, [&] { return dir.path(); });
  // A rejected dialog has to come back as an empty optional, not as an empty file name.
  test::whenModalShown([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
  QVERIFY(!chooser.choose({"groups.tab", "t", "Tab files (*.tab)|*.tab", 0}));
}

void FrontEndTest::windowDialogInCurrentDirectory() {
  // The window's own dialog, opened by a job, in the session's current directory.
  test::TempDir dir;
  dir.write("work/aspects.tab", test::aspectsTable({test::aspectRow("kPlantHeight", "item.b")}));
  test::RecordingMessages messages;
  test::RecordingErrorBox errors;
  gui::FormServices services;
  // Only the message window and the error box are replaced. The chooser stays unset, which makes
  // the form put up its own QFileDialog.
  services.messages = &messages;
  services.errors = &errors;
  // No aspects.tab is written into bin, so the job finds no table beside the executable and has to
  // ask for one.
  services.executablePath = dir.file("bin/mervox");
  services.currentDirectory = dir.path() + "/work";
  gui::TMervoxForm form(services);
  QString shownIn;
  test::whenModalShown([&](QWidget* modal) {
    auto* box = qobject_cast<QFileDialog*>(modal);
    if (!box) return;
    shownIn = box->directory().absolutePath();
    static_cast<QDialog*>(box)->accept();  // with the preset aspects.tab
  });
  // The whole job, dialog included, runs inside click(), so its results can be checked straight
  // after.
  form.button(gui::Control::generateCode)->click();
  QCOMPARE(shownIn, QString::fromStdString(dir.path() + "/work"));
  QVERIFY(errors.shown.empty());
  QCOMPARE(form.messageLabel()->text(), QStringLiteral("Finished. Close window to quit."));
  // The unit lands in work, which is both the session's directory and the folder of the accepted
  // table.
  QVERIFY(test::fileExists(dir.file("work/ugenkeys.pas")));
}

namespace {

// What a message box showed, copied out while it was open, as the box need not outlive the call
// that showed it. If no box was captured the defaults remain, and the comparison of the title
// fails.
struct ShownBox {
  QString title, text, detailedText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat format = Qt::AutoText;
  QMessageBox::StandardButtons buttons;
};

// Runs show, which opens a message box, and closes the box with OK.
ShownBox capture(const std::function<void()>& show) {
  ShownBox shown;
  test::whenModalShown([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) return;
    // Read before the click on OK, which ends the box.
    shown = {box->windowTitle(), box->text(),        box->detailedText(),
             box->icon(),        box->textFormat(), box->standardButtons()};
    box->button(QMessageBox::Ok)->click();
  });
  show();
  return shown;
}

}  // namespace

void FrontEndTest::readOnlyMessage() {
  gui::QtMessageWindow window(nullptr);
  // The file name contains tags on purpose. With Qt::AutoText the box could take them for markup
  // and show a bold "grp". Since text() returns the raw string either way, the check of the format
  // is the one that proves the name is shown literally.
  ShownBox shown = capture([&] { window.show("mervox", "File asp_<b>grp</b>.txt is read-only."); });
  QCOMPARE(shown.title, QStringLiteral("mervox"));
  QCOMPARE(shown.text, QStringLiteral("File asp_<b>grp</b>.txt is read-only."));
  QCOMPARE(shown.icon, QMessageBox::NoIcon);
  QCOMPARE(shown.format, Qt::PlainText);
  QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void FrontEndTest::errorBox_data() {
  QTest::addColumn<QString>("details");
  QTest::newRow("with its place") << "/data/aspects.tab:3";
  // An empty place must leave the box without detailed text.
  QTest::newRow("without a place") << "";
}

void FrontEndTest::errorBox() {
  QFETCH(QString, details);
  gui::QtErrorBox box(nullptr);
  ShownBox shown = capture([&] { box.show("Mervox converter", "Problem in file input.", details.toStdString()); });
  QCOMPARE(shown.title, QStringLiteral("Mervox converter"));
  QCOMPARE(shown.text, QStringLiteral("Problem in file input."));
  QCOMPARE(shown.detailedText, details);
  QCOMPARE(shown.icon, QMessageBox::Critical);
  QCOMPARE(shown.format, Qt::PlainText);
  QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

namespace {

// A visible label with a status line on it. The label must stay declared before status, because
// members are constructed in that order and status is built on the label.
struct ShownLabel {
  ShownLabel() : status(label) {
    label.resize(300, 16);
    label.show();
    (void)QTest::qWaitForWindowExposed(&label);
    // Lets the paints caused by showing the label happen now, before a test attaches its recorder
    // and counts them.
    QTest::qWait(30);
  }
  QLabel label;
  gui::StatusLine status;
};

}  // namespace

void FrontEndTest::statusCoalescesRepaints() {
  ShownLabel shown;
  // Declared after the label it watches, so that it is destroyed first and its reference stays
  // valid.
  test::PaintRecorder recorder(shown.label);
  const int texts = 5000;
  for (int i = 1; i <= texts; ++i) shown.status.setStatus("Comparing " + std::to_string(i) + "/5000...");
  // The last text may still be waiting for a refresh when the loop ends. The checks below want it
  // on the label and also painted last.
  shown.status.flush();
  QTest::qWait(30);
  QCOMPARE(shown.label.text(), QStringLiteral("Comparing 5000/5000..."));
  QVERIFY(!recorder.painted.empty());
  QCOMPARE(recorder.painted.back().second, QStringLiteral("Comparing 5000/5000..."));
  // Fewer than 500 paints for 5000 texts; painting each text would give about ten times the limit.
  QVERIFY2(recorder.painted.size() < texts / 10, qPrintable(QString::number(recorder.painted.size())));
}

void FrontEndTest::statusRefreshesWhileStreaming() {
  ShownLabel shown;
  test::PaintRecorder recorder(shown.label);
  // Texts every millisecond for 300 ms: the label is painted again and again,
  // each time with a newer text, not only at the end.
  QElapsedTimer clock;
  clock.start();
  // Neither this loop nor msleep() handles events, so a paint recorded during it must come from
  // setStatus() itself.
  for (int i = 0; clock.elapsed() < 300; ++i) {
    shown.status.setStatus("Looking at " + std::to_string(i));
    QThread::msleep(1);
  }
  // 300 / 50 asks for at least 6 paints, one every 50 ms on average.
  QVERIFY2(recorder.painted.size() >= 300 / 50, qPrintable(QString::number(recorder.painted.size())));
  // Each text carries its own number, so two equal neighbours would mean a paint that brought
  // nothing new.
  for (std::size_t i = 1; i < recorder.painted.size(); ++i)
    QVERIFY(recorder.painted[i].second != recorder.painted[i - 1].second);
}

void FrontEndTest::statusPaintedBeforeEachFileAccess() {
  test::TestWindow w;
  const std::string input = w.dir.write("work/in.tab", "x");
  const std::string output = w.workFile("out.txt");
  // Taken from the session, so that the accesses pass through the layer that the session hands
  // out. They end in w.disk, whose callback watches them.
  FileLayer& files = w.form->session().files();
  // Both live outside the cases because one step opens them and a later one uses them. Assigning a
  // new one in a case's before step also destroys its predecessor, unwatched.
  std::unique_ptr<ByteSink> sink;
  std::unique_ptr<Replacement> replacement;
  struct Case {
    std::string name;
    std::function<void()> before;  // not watched
    std::function<void()> access;
  };
  const std::vector<Case> cases = {
      {"read", {}, [&] { files.readFile(input); }},
      {"exists", {}, [&] { files.exists(input); }},
      {"isReadOnly", {}, [&] { files.isReadOnly(input); }},
      {"listing", {}, [&] { files.listDirectory(w.workDir()); }},
      {"create", {}, [&] { sink = files.create(output); }},
      {"write", [&] { sink = files.create(output); }, [&] { sink->write("x", 1); }},
      {"close", [&] { sink = files.create(output); }, [&] { sink->close(); }},
      {"replacement", {}, [&] { replacement = files.createReplacement(output); }},
      {"replacement's write", [&] { replacement = files.createReplacement(output); },
       [&] { replacement->write("x", 1); }},
      {"commit", [&] { replacement = files.createReplacement(output); }, [&] { replacement->commit(); }},
  };
  // Activation sets the start status, so it has to be over before the texts under test are set.
  w.showActive();
  QLabel& label = *w.form->messageLabel();
  test::PaintRecorder recorder(label);
  for (const Case& c : cases) {
    if (c.before) c.before();
    QTest::qWait(30);  // the first text is then shown at once
    QStringList seen;  // on the label, and painted last, from inside each call
    w.disk.during = [&](const std::string&) { seen << label.text() << recorder.last(); };
    // Two texts 1 ms apart: the second waits for the label's next refresh,
    // which no event can bring while the access blocks.
    w.form->session().setStatus("First step before the " + c.name);
    QThread::msleep(1);
    w.form->session().setStatus("Second step before the " + c.name);
    c.access();
    // The callback refers to this round's list, which ends with the round, and the next case's
    // before step may already touch the disk.
    w.disk.during = [](const std::string&) {};
    const QString second = QString::fromStdString("Second step before the " + c.name);
    // Exactly one pair: the access reached the disk once, with the second text both set and
    // painted by then.
    QCOMPARE(seen, QStringList({second, second}));
  }
}

// Supplies a main() that creates the QApplication before the test object, as widgets cannot be
// built without one.
QTEST_MAIN(FrontEndTest)
#include "front_end_test.moc"
