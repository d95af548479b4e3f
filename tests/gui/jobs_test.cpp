// The job buttons: the status each job leaves, the default-or-dialog step,
// options that accumulate, the read-only guard, the error box, the records'
// lifetime and the guard against overlapping jobs.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <map>
#include <qpa/qwindowsysteminterface.h>
#include <set>

#include "gui_test_support.h"

using mervox::gui::Control;
using namespace mervox;
using test::crlf;

namespace {

// The units one code generation writes, used to tell in which directory they landed.
const std::vector<std::string> kUnits{"ugenkeys.pas", "ugen_sky.pas", "ugen_crp.pas", "ugen_drw.pas",
                                      "ugen_g1.pas",  "ugen_g2.pas",  "ugen_g3.pas"};

// A small valid table for tests that need a job to succeed. The groups tables in these tests refer
// to the same two identifiers.
std::string twoAspects() {
  return test::aspectsTable({test::aspectRow("kSoilPatchWater", "item.a"), test::aspectRow("kPlantHeight", "item.b")});
}

// Wraps declarations in the markers of an aspects block. The access marker supplies the prefix, so
// a declaration "v0: single;" belongs to the table row whose access is "item.v0". An empty list
// gives a block that declares nothing.
std::string pascalBlock(const std::vector<std::string>& blockLines) {
  std::vector<std::string> lines{"unit x;", "interface", "  { aspects->start }", "  { access->item }"};
  lines.insert(lines.end(), blockLines.begin(), blockLines.end());
  lines.insert(lines.end(), {"  { aspects->stop }", "end."});
  return crlf(lines);
}

bool allExist(const std::string& dir, const std::vector<std::string>& names) {
  for (const auto& name : names)
    if (!test::fileExists(dir + "/" + name)) return false;
  return true;
}

// Not the opposite of allExist: when three of the seven units are there, both return false. A test
// that wants a folder untouched needs this one.
bool noneExists(const std::string& dir, const std::vector<std::string>& names) {
  for (const auto& name : names)
    if (test::fileExists(dir + "/" + name)) return false;
  return true;
}

}  // namespace

// Each test builds its own window over its own temporary folder, so no files, lists or settings
// carry over from one slot to the next.
class JobsTest : public QObject {
  Q_OBJECT

 private slots:
  void statusAfterEachJob_data();
  void statusAfterEachJob();
  void aspectsBesideExecutableNeedNoDialog();
  void eachStepOnScreenWhileItsFilesAreOpened();
  void dialogWhenAspectsAreMissing();
  void cancelLeavesStartingAndLists();
  void unitsLandBesideChosenAspects();
  void noChangeDirStaysAfterGroupsDialog();
  void readOnlyGroupReport();
  void errorBox();
  void matchedPairsOverflowNamesTheAspectsRow();
  void recordsReleasedOnce();
  void overlappingClicksAreIgnored();
  void closeDuringJobWaitsForItsEnd();
  void closeRequestWhileAModalWindowIsOpen_data();
  void closeRequestWhileAModalWindowIsOpen();
  void busyCursorWhileAJobRuns_data();
  void busyCursorWhileAJobRuns();
  void clickDuringJobKeepsTheFocus();
  void firstActivationDuringJob();
};

void JobsTest::statusAfterEachJob_data() {
  // The control travels through the table as an int and is cast back in the test.
  QTest::addColumn<int>("control");
  QTest::addColumn<QString>("status");
  QTest::newRow("generateCode") << int(Control::generateCode) << "Finished. Close window to quit.";
  QTest::newRow("generateReport") << int(Control::generateReport) << "File asp_rep.txt written.";
  QTest::newRow("generateGroupAspectsReport") << int(Control::generateGroupAspectsReport)
                                              << "File asp_grp.txt written.";
  QTest::newRow("generateComponentsList") << int(Control::generateComponentsList) << "File controls.tab written.";
  QTest::newRow("mergeTwoAspectHintFiles") << int(Control::mergeTwoAspectHintFiles) << "File newhints.tab written.";
  // The place marker stands for the temporary folder, whose path is known only once the test has
  // made its window.
  QTest::newRow("generateAspectsHelpFile") << int(Control::generateAspectsHelpFile)
                                           << "File %1/hints/asphelp.rtf written.";
}

void JobsTest::statusAfterEachJob() {
  QFETCH(int, control);
  QFETCH(QString, status);
  test::TestWindow w;
  // The inputs of all six jobs are written for every row, so the rows differ only in the button
  // and the dialog answers.
  w.dir.write("bin/aspects.tab", twoAspects());
  w.dir.write("bin/output/groups.tab", crlf({"group\tidentifier", "Soil\tkSoilPatchWater"}));
  for (const char* name : {"uhrecs.pas", "uhsketch.pas", "uhsack.pas"})
    w.dir.write(std::string("work/") + name, pascalBlock({"a: single;"}));
  std::string form = w.dir.write("forms/uform.pas", crlf({"unit uform;", "interface", "implementation", "end."}));
  std::string controls = w.dir.write("hints/controls.tab", crlf({"form\ttype\tname\tshortHint\tlongHint"}));
  std::string hints = w.dir.write("hints/asphints.tab", crlf({"FieldID\tname\thint", "kPlantHeight\tHeight\tTall"}));
  std::string groups = w.dir.write("hints/groups.tab", crlf({"group\tidentifier", "Plant\tkPlantHeight"}));
  // One path for each dialog a job opens, in the order in which it opens them.
  std::map<Control, std::vector<std::string>> answers{
      {Control::generateComponentsList, {form, controls}},
      {Control::mergeTwoAspectHintFiles, {w.binFile("aspects.tab"), hints}},
      {Control::generateAspectsHelpFile, {groups, hints}},
  };
  // The first three jobs find their inputs at the defaults, without a dialog.
  const std::vector<std::string>& given = answers[Control(control)];
  for (const auto& path : given) w.chooser.answer(path);
  w.showActive();
  // Makes sure that the start text is there first, so the text checked later must come from the
  // job.
  QCOMPARE(w.status(), QStringLiteral("Click on a button to start."));
  w.click(Control(control));
  // The conditional keeps the message from indexing an empty list when there was no error.
  QVERIFY2(w.errors.shown.empty(), w.errors.shown.empty() ? "" : w.errors.shown[0].text.c_str());
  // Only the help file's text has a place marker; arg() leaves the others as they are.
  QCOMPARE(w.status(), status.arg(QString::fromStdString(w.dir.path())));
  // No answer left over and as many dialogs as answers: the job asked neither less nor more often
  // than expected.
  QCOMPARE(w.chooser.answers.size(), std::size_t(0));
  QCOMPARE(w.chooser.shown.size(), given.size());
}

void JobsTest::aspectsBesideExecutableNeedNoDialog() {
  test::TestWindow w;
  w.dir.write("bin/aspects.tab", twoAspects());
  w.click(Control::generateCode);
  QVERIFY(w.chooser.shown.empty());
  // One record for each of the two rows; the heading row makes none.
  QCOMPARE(w.form->lists().aspectList.size(), std::size_t(2));
  QVERIFY(allExist(w.workDir(), kUnits));
}

void JobsTest::eachStepOnScreenWhileItsFilesAreOpened() {
  test::TestWindow w;
  w.dir.write("bin/aspects.tab", twoAspects());
  w.showActive();
  // Attached after the window is active, so the recorder starts with what the job paints.
  test::PaintRecorder recorder(*w.form->messageLabel());
  // Each file that the job opens, queries or writes, with the text on the
  // screen meanwhile: the one painted last, which the label still shows.
  QStringList seen;
  w.disk.during = [&](const std::string& path) {
    // Keeps the part after the last slash, so ".../work/ugenkeys.pas" is listed as "ugenkeys.pas".
    // Without a slash, rfind() gives npos, the sum wraps to 0 and the whole path stays.
    QString entry = QString::fromStdString(path.substr(path.rfind('/') + 1)) + ": " + recorder.last();
    // Text that was set but not yet painted would show up here as an addition to the entry, and
    // the comparison with the expected list would fail.
    if (w.status() != recorder.last()) entry += " (the label shows " + w.status() + ")";
    // Merges only neighbouring repeats, as a job may touch one file several times during a step. A
    // file met again under another text gets a new entry, which is why aspects.tab is listed
    // twice.
    if (seen.isEmpty() || seen.back() != entry) seen << entry;
  };
  w.click(Control::generateCode);
  w.disk.during = [](const std::string&) {};
  QCOMPARE(seen, QStringList({
                     "aspects.tab: Starting...",
                     "aspects.tab: Loading aspects from tab file...",
                     "ugenkeys.pas: Writing constants and transfer fields...",
                     "ugen_sky.pas: Writing weather aspects...",
                     "ugen_crp.pas: Writing plant aspects...",
                     "ugen_drw.pas: Writing drawing plant aspects...",
                     "ugen_g1.pas: Writing soil aspects...",
                     "ugen_g2.pas: Writing soil aspects...",
                     "ugen_g3.pas: Writing soil aspects...",
                 }));
}

void JobsTest::dialogWhenAspectsAreMissing() {
  test::TestWindow w;
  // No answer is queued, so the dialog counts as cancelled; the test looks only at how it was set
  // up.
  w.click(Control::generateCode);
  QCOMPARE(w.chooser.shown.size(), std::size_t(1));
  const OpenDialogState& dialog = w.chooser.shown[0].dialog;
  QCOMPARE(dialog.title, std::string("Choose an aspects tab file to read the aspects from"));
  QCOMPARE(dialog.fileName, std::string("aspects.tab"));
  QCOMPARE(dialog.filter, std::string("Tab files (*.tab)|*.tab"));
  // A file that does not exist cannot be chosen, and ofNoChangeDir is absent until a groups dialog
  // adds it.
  QCOMPARE(dialog.options, unsigned(ofHideReadOnly | ofPathMustExist | ofFileMustExist));
}

void JobsTest::cancelLeavesStartingAndLists() {
  test::TestWindow w;
  std::string chosen = w.dir.write("tables/aspects.tab", twoAspects());
  w.chooser.answer(chosen);
  w.click(Control::generateCode);
  // Collects addresses, not contents. Equal addresses later show that the list still holds the
  // same records and was not filled again from the same table.
  auto recordsOf = [](const AspectList& list) {
    std::vector<const HbAspect*> records;
    for (const HbAspect& r : list) records.push_back(&r);
    return records;
  };
  const std::vector<const HbAspect*> before = recordsOf(w.form->lists().aspectList);
  QCOMPARE(before.size(), std::size_t(2));
  w.chooser.answer(std::nullopt);
  w.click(Control::generateCode);
  // The second run asks again, although the session's directory by now holds an aspects.tab: the
  // default is looked for beside the executable.
  QCOMPARE(w.chooser.shown.size(), std::size_t(2));
  // Cancelling leaves the text set at the start of the job, not the "Finished" of the run before.
  QCOMPARE(w.status(), QStringLiteral("Starting..."));
  QVERIFY(recordsOf(w.form->lists().aspectList) == before);
  QVERIFY(w.form->lists().variableList.empty() && w.form->lists().matchedList.empty() &&
          w.form->lists().groupList.empty());
  QVERIFY(w.errors.shown.empty() && w.messages.shown.empty());
}

void JobsTest::unitsLandBesideChosenAspects() {
  test::TestWindow w;
  w.chooser.answer(w.dir.write("tables/aspects.tab", twoAspects()));
  w.click(Control::generateCode);
  QCOMPARE(w.status(), QStringLiteral("Finished. Close window to quit."));
  // The units follow the session's directory, which accepting the dialog moved to the folder of
  // the chosen table.
  QVERIFY(allExist(w.dir.path() + "/tables", kUnits));
  QVERIFY(noneExists(w.workDir(), kUnits));
  QCOMPARE(w.form->session().currentDirectory(), w.dir.path() + "/tables");
}

void JobsTest::noChangeDirStaysAfterGroupsDialog() {
  test::TestWindow w;
  // With the aspects at their default place, the groups dialog is the only one this job opens.
  w.dir.write("bin/aspects.tab", twoAspects());
  w.chooser.answer(w.dir.write("groups/groups.tab", crlf({"group\tidentifier", "Soil\tkSoilPatchWater"})));
  w.click(Control::generateGroupAspectsReport);
  QCOMPARE(w.status(), QStringLiteral("File asp_grp.txt written."));
  QCOMPARE(w.chooser.shown.size(), std::size_t(1));
  QCOMPARE(w.chooser.shown[0].dialog.title, std::string("Choose a groups tab file to read groups from"));
  QVERIFY(test::fileExists(w.workFile("asp_grp.txt")));

  // A later aspects dialog keeps the option the groups dialog added: the units
  // go into the unchanged current directory, not beside the chosen table.
  std::filesystem::remove(w.binFile("aspects.tab"));
  w.chooser.answer(w.dir.write("tables/aspects.tab", twoAspects()));
  w.click(Control::generateCode);
  QCOMPARE(w.chooser.shown.size(), std::size_t(2));
  // Compare a fresh session, where the same dialog has no such option and the units land beside
  // the table.
  QVERIFY(w.chooser.shown[1].dialog.options & ofNoChangeDir);
  QCOMPARE(w.form->session().currentDirectory(), w.workDir());
  QVERIFY(allExist(w.workDir(), kUnits));
  QVERIFY(noneExists(w.dir.path() + "/tables", kUnits));
}

void JobsTest::readOnlyGroupReport() {
  test::TestWindow w;
  w.dir.write("bin/aspects.tab", twoAspects());
  std::string report = w.dir.write("work/asp_grp.txt", "old report\r\n");
  // The guard has to meet an existing report that cannot be written.
  test::makeReadOnly(report);
  w.showActive();
  w.click(Control::generateGroupAspectsReport);
  QCOMPARE(w.messages.shown.size(), std::size_t(1));
  QCOMPARE(w.messages.shown[0].first, std::string("mervox"));
  QCOMPARE(w.messages.shown[0].second, std::string("File asp_grp.txt is read-only."));
  // The guard comes before any input: no groups table exists here, so a job that went on would
  // have opened a dialog, and the aspects are not loaded either.
  QVERIFY(w.chooser.shown.empty());
  QVERIFY(w.form->lists().aspectList.empty());
  // The job stopped even before "Starting...".
  QCOMPARE(w.status(), QStringLiteral("Click on a button to start."));
  QCOMPARE(test::readBytes(report), std::string("old report\r\n"));
}

void JobsTest::errorBox() {
  test::TestWindow w;
  // A carriage return that no line feed follows, inside the second row.
  std::string table = w.dir.write(
      "bin/aspects.tab", crlf({"identifier\tname", test::aspectRow("kPlantHeight", "item.b"), "kBad\rX\tname"}));
  w.click(Control::generateCode);
  QCOMPARE(w.errors.shown.size(), std::size_t(1));
  QCOMPARE(w.errors.shown[0].caption, std::string("Mervox converter"));
  QCOMPARE(w.errors.shown[0].text, std::string("Problem in file input."));
  QCOMPARE(w.errors.shown[0].details, table + ":3");
  // The text of the step that failed stays on screen.
  QCOMPARE(w.status(), QStringLiteral("Loading aspects from tab file..."));
  QCOMPARE(w.form->lists().aspectList.size(), std::size_t(1));  // what was read before the error stays

  // The window stays usable. A message is cut at 255 bytes and then gets its
  // full stop, also when it ends in one already.
  const std::string longMessage = std::string(253, 'x') + "...";
  w.files.failOpen[w.binFile("aspects.tab")] = longMessage;
  w.click(Control::generateCode);
  QCOMPARE(w.errors.shown.size(), std::size_t(2));
  QCOMPARE(w.errors.shown[1].text, longMessage.substr(0, 255) + ".");
  // Opening failed before a line was read, so the details are the bare path without a line.
  QCOMPARE(w.errors.shown[1].details, w.binFile("aspects.tab"));
  w.files.failOpen.clear();
  w.dir.write("bin/aspects.tab", twoAspects());
  w.click(Control::generateCode);
  // Still two errors, both from the earlier runs: the third run added none.
  QCOMPARE(w.errors.shown.size(), std::size_t(2));
  QCOMPARE(w.status(), QStringLiteral("Finished. Close window to quit."));
}

// matchedList takes two entries per pair: the error of the 8,185th pair names
// the row of its aspect in the box's details.
void JobsTest::matchedPairsOverflowNamesTheAspectsRow() {
  test::TestWindow w;
  // One pair more than fits: 8,184 pairs take 16,368 entries, and the next pair finds no room for
  // its two.
  const int pairs = int(kListCapacity / 2) + 1;
  std::vector<std::string> rows{"identifier\tname"}, declarations{"{ access->item }"};
  for (int i = 0; i < pairs; ++i) {
    // Row and declaration share the number i, so each declaration matches exactly one row and
    // gives one pair.
    rows.push_back(test::aspectRow("kPlantV" + std::to_string(i), "item.v" + std::to_string(i)));
    declarations.push_back("v" + std::to_string(i) + ": single;");
  }
  std::string table = w.dir.write("bin/aspects.tab", crlf(rows));
  w.dir.write("work/uhrecs.pas", pascalBlock(declarations));
  // The other two files declare nothing, so all pairs come from uhrecs.pas.
  w.dir.write("work/uhsketch.pas", pascalBlock({}));
  w.dir.write("work/uhsack.pas", pascalBlock({}));
  w.click(Control::generateReport);
  QCOMPARE(w.errors.shown.size(), std::size_t(1));
  QCOMPARE(w.errors.shown[0].text, std::string("List index out of bounds."));
  QCOMPARE(w.errors.shown[0].details, table + ":" + std::to_string(pairs + 1));
}

void JobsTest::recordsReleasedOnce() {
  // Weak pointers, so that the test itself does not keep alive the tables whose release it checks.
  std::vector<std::weak_ptr<const AspectTable>> records;  // the tables that hold them
  {
    // The window lives only in this inner block; leaving it destroys the form and with it the
    // lists.
    test::TestWindow w;
    w.dir.write("bin/aspects.tab", twoAspects());
    w.dir.write("work/uhrecs.pas", pascalBlock({"a: single;", "b: single;", "c: single;"}));
    w.dir.write("work/uhsketch.pas", pascalBlock({"a: single;"}));
    w.dir.write("work/uhsack.pas", pascalBlock({}));
    w.click(Control::generateReport);
    QCOMPARE(w.status(), QStringLiteral("File asp_rep.txt written."));
    RecordLists& s = w.form->lists();
    QVERIFY(!s.matchedList.empty());
    // Records are held in tables, one a file, that the lists refer to.
    std::map<const HbAspect*, long> references;
    // Ordered by owner, since weak pointers have no order of their own. As keys they add nothing
    // to the use counts compared below.
    std::map<std::weak_ptr<const AspectTable>, long, std::owner_less<>> tableReferences;
    for (AspectList* list : {&s.aspectList, &s.variableList, &s.matchedList}) {
      // Made anew for each list: however many records of a table a list shows, that list counts as
      // one holder.
      std::set<const AspectTable*> tables;
      for (std::size_t i = 0; i < list->size(); ++i) {
        ++references[&(*list)[i]];
        if (tables.insert(list->table(i).get()).second) ++tableReferences[list->table(i)];
        records.push_back(list->table(i));
      }
    }
    // Some record stands in more than one list; each table is held by its lists alone.
    QVERIFY(std::any_of(references.begin(), references.end(), [](auto& r) { return r.second > 1; }));
    // A table that two lists refer to must have a use count of exactly 2; a higher count would
    // mean that something else holds it too.
    for (const auto& [table, count] : tableReferences) QCOMPARE(table.use_count(), count);
  }
  // With the window gone nothing may hold a table any more, so each weak pointer must have
  // expired.
  for (const auto& record : records) QVERIFY(record.expired());
}

void JobsTest::overlappingClicksAreIgnored() {
  test::TestWindow w;
  w.dir.write("bin/aspects.tab", twoAspects());
  // Present so that the group report would need no dialog: had its click been taken, asp_grp.txt
  // would exist afterwards.
  w.dir.write("bin/output/groups.tab", crlf({"group\tidentifier", "Soil\tkSoilPatchWater"}));
  w.showActive();
  bool clickedInsideJob = false;
  // Delivered by the first status update of the code generation.
  QTimer::singleShot(0, [&] {
    // Proves that the clicks fell inside the job; otherwise the test would pass without an
    // overlap.
    clickedInsideJob = w.form->jobRunning();
    w.click(Control::generateGroupAspectsReport);
    w.click(Control::generateCode);
    w.click(Control::quit);
  });
  w.click(Control::generateCode);
  QVERIFY(clickedInsideJob);
  QVERIFY(!w.form->jobRunning());
  // The click on quit was dropped and not kept for later: the window is still open after the job.
  QVERIFY(w.form->isVisible());
  QVERIFY(!test::fileExists(w.workFile("asp_grp.txt")));
  QVERIFY(w.form->lists().groupList.empty());
  QCOMPARE(w.status(), QStringLiteral("Finished. Close window to quit."));
  // Once the job has ended, the buttons work again.
  w.click(Control::generateGroupAspectsReport);
  QCOMPARE(w.status(), QStringLiteral("File asp_grp.txt written."));
}

void JobsTest::closeDuringJobWaitsForItsEnd() {
  test::TestWindow w;
  w.dir.write("bin/aspects.tab", twoAspects());
  w.showActive();
  bool visibleAfterClose = false;
  // Queued before the click, and delivered when the job first lets events through.
  QTimer::singleShot(0, [&] {
    w.form->close();
    // Read right after close(), to show that the request did not hide the window at once.
    visibleAfterClose = w.form->isVisible();
  });
  w.click(Control::generateCode);
  QVERIFY(visibleAfterClose);
  // The job ran to its end in spite of the request and wrote all its units.
  QVERIFY(allExist(w.workDir(), kUnits));
  QCOMPARE(w.status(), QStringLiteral("Finished. Close window to quit."));
  // The request was kept, unlike a click on quit during a job, and carried out once the job had
  // ended.
  QVERIFY(!w.form->isVisible());
}

void JobsTest::closeRequestWhileAModalWindowIsOpen_data() {
  QTest::addColumn<QString>("aspects");  // beside the executable ("" for none: the job's dialog opens)
  QTest::addColumn<QString>("modal");
  QTest::newRow("the job's file dialog, cancelled") << "" << "QFileDialog";
  // The carriage return without a line feed makes reading fail, which brings up the error box.
  QTest::newRow("the error box") << "identifier\tname\r\nkBad\rX\r\n" << "QMessageBox";
}

void JobsTest::closeRequestWhileAModalWindowIsOpen() {
  // The real dialogs, modal: Qt drops the window system's close request for
  // the window behind them before the window sees it.
  QFETCH(QString, aspects);
  QFETCH(QString, modal);
  test::TempDir dir;
  if (!aspects.isEmpty()) dir.write("bin/aspects.tab", aspects.toStdString());
  test::RecordingMessages messages;
  gui::FormServices services;
  // The chooser and the error box stay unset, so that the form opens its real dialogs.
  services.messages = &messages;
  services.executablePath = dir.file("bin/mervox");
  services.currentDirectory = dir.path();
  gui::TMervoxForm form(services);
  form.show();
  // The form has to be on screen first: windowHandle() gives null until the native window has been
  // created.
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QString shown;
  bool visibleAfterRequest = false;
  test::whenModalShown([&](QWidget* box) {
    shown = QString::fromLatin1(box->metaObject()->className());
    // Queued, as a window manager's request comes in.
    QWindowSystemInterface::handleCloseEvent(form.windowHandle());
    // Delivers the queued request now, while the box is still open. Left in the queue, it would
    // arrive after the box had closed and test nothing.
    QWindowSystemInterface::flushWindowSystemEvents();
    visibleAfterRequest = form.isVisible();
    // Both the file dialog and the message box are QDialogs, so one call closes either and lets
    // the job end.
    static_cast<QDialog*>(box)->reject();
  });
  form.button(Control::generateCode)->click();
  QCOMPARE(shown, modal);
  // The window must outlast the request while the box is up, and be closed by the time click() has
  // returned.
  QVERIFY(visibleAfterRequest);
  QVERIFY(!form.jobRunning());
  QVERIFY(!form.isVisible());
}

void JobsTest::busyCursorWhileAJobRuns_data() {
  // The two dialogs of the component hints job: answered with a form unit and
  // a hints file, with a hints file that is not there, or cancelled.
  QTest::addColumn<QStringList>("answers");
  QTest::addColumn<int>("errors");
  QTest::newRow("a job that completes") << QStringList{"forms/uform.pas", "forms/controls.tab"} << 0;
  // missing.tab is never written, so the job gets past both dialogs and then fails on that file.
  QTest::newRow("a job that fails") << QStringList{"forms/uform.pas", "forms/missing.tab"} << 1;
  // Without an answer the first dialog is cancelled, and the second one does not come.
  QTest::newRow("a cancelled dialog") << QStringList{} << 0;
}

void JobsTest::busyCursorWhileAJobRuns() {
  QFETCH(QStringList, answers);
  QFETCH(int, errors);
  test::TestWindow w;
  w.dir.write("forms/uform.pas", crlf({"unit uform;", "interface", "implementation", "end."}));
  w.dir.write("forms/controls.tab", crlf({"form\ttype\tname\tshortHint\tlongHint"}));
  for (const QString& answer : answers) w.chooser.answer(w.dir.file(answer.toStdString()));
  w.showActive();
  std::vector<Qt::CursorShape> during;
  w.chooser.whileShown = [&] {
    // The casts give the list elements one common type. The button is looked at as well because a
    // widget may have a cursor of its own instead of its parent's.
    for (QWidget* widget : {static_cast<QWidget*>(w.form.get()), static_cast<QWidget*>(w.form->messageLabel()),
                            static_cast<QWidget*>(w.form->button(Control::quit))})
      during.push_back(widget->cursor().shape());
  };
  w.click(Control::generateComponentsList);
  QCOMPARE(w.chooser.shown.size(), std::size_t(answers.isEmpty() ? 1 : 2));
  // Three widgets for each dialog: six entries when both dialogs were shown, three when the first
  // was cancelled.
  QCOMPARE(during, std::vector<Qt::CursorShape>(3 * w.chooser.shown.size(), Qt::WaitCursor));
  QCOMPARE(w.errors.shown.size(), std::size_t(errors));
  // The arrow has to return on each way out of a job: completed, failed or cancelled.
  QCOMPARE(w.form->cursor().shape(), Qt::ArrowCursor);
  QCOMPARE(w.form->button(Control::quit)->cursor().shape(), Qt::ArrowCursor);
}

void JobsTest::clickDuringJobKeepsTheFocus() {
  test::TestWindow w;
  w.showActive();
  QPushButton* focused = w.form->button(Control::generateComponentsList);
  // Gives the focus to the button that will start the job, so that a change of focus can be
  // noticed.
  focused->setFocus();
  QWidget* focusAfterClick = nullptr;
  // Inside the job, while its (cancelled) dialog is up.
  w.chooser.whileShown = [&] {
    w.click(Control::generateAspectsHelpFile);
    focusAfterClick = QApplication::focusWidget();
  };
  // Started from the keyboard, as a mouse click on the button would itself affect the focus.
  QTest::keyClick(focused, Qt::Key_Space);
  QCOMPARE(w.chooser.shown.size(), std::size_t(1));  // the click started nothing
  QCOMPARE(focusAfterClick, focused);
  QCOMPARE(QApplication::focusWidget(), focused);
  // Between jobs a click takes the focus.
  w.chooser.whileShown = nullptr;
  w.click(Control::generateAspectsHelpFile);
  // This time the same click opened a dialog, so it was the running job that blocked it before.
  QCOMPARE(w.chooser.shown.size(), std::size_t(2));
  QCOMPARE(QApplication::focusWidget(), w.form->button(Control::generateAspectsHelpFile));
}

void JobsTest::firstActivationDuringJob() {
  // The window becomes active for the first time while a job runs (its first
  // status update); the job's texts stay: after a cancelled dialog, "Starting...".
  test::TestWindow w;
  bool activeInsideJob = false;
  QTimer::singleShot(0, [&] {
    w.showActive();
    // Both must hold at once: a window that became active before or after the job would not test
    // this case.
    activeInsideJob = w.form->jobRunning() && w.form->isActiveWindow();
  });
  // Queues a cancelled dialog, after which the job sets no further text that could hide a wrongly
  // set start text.
  w.chooser.answer(std::nullopt);
  w.click(Control::generateCode);
  QVERIFY(activeInsideJob);
  QCOMPARE(w.chooser.shown.size(), std::size_t(1));
  QCOMPARE(w.status(), QStringLiteral("Starting..."));
}

QTEST_MAIN(JobsTest)
#include "jobs_test.moc"
