// Each job button on the example data writes the same bytes as mervox-cli
// given the same inputs.
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "gui_test_support.h"

using mervox::gui::Control;
using namespace mervox;
namespace fs = std::filesystem;

namespace {

// Copies the example data, entry by entry in name order, so that two copies
// list their folders alike.
void copyExamples(const fs::path& from, const fs::path& to) {
  // An existing folder is no error for create_directories, so the recursive call can pass a target
  // without testing for it; each level makes its folder before anything is copied into it.
  fs::create_directories(to);
  std::vector<fs::path> entries;
  for (const auto& entry : fs::directory_iterator(from)) entries.push_back(entry.path());
  // directory_iterator promises no order, so the paths are gathered and sorted before the first
  // copy is made.
  std::sort(entries.begin(), entries.end());
  for (const auto& entry : entries) {
    if (fs::is_directory(entry))
      copyExamples(entry, to / entry.filename());
    else
      fs::copy_file(entry, to / entry.filename());
  }
}

// The groups table of the examples: where the window looks first, else beside aspects.tab.
std::string groupsTable() { return fs::exists(MERVOX_SOURCE_DIR "/examples/output/groups.tab") ? "output/groups.tab" : "groups.tab"; }

// One button and its counterpart on the command line. dialogAnswers are queued in the order in
// which the job opens its dialogs; an empty list means that the job has to find its inputs without
// asking.
struct Case {
  Control control;
  std::vector<std::string> cliArguments;  // relative to the copy's root
  std::vector<std::string> dialogAnswers;  // relative to the copy's root
  std::vector<std::string> outputs;
};

// The groups path is looked up once and goes both to the command line and to the dialog answers,
// so the two sides read the same table.
std::vector<Case> cases() {
  std::string groups = groupsTable();
  return {
      {Control::generateCode, {"generate-code"}, {},
       {"ugenkeys.pas", "ugen_sky.pas", "ugen_crp.pas", "ugen_drw.pas", "ugen_g1.pas", "ugen_g2.pas", "ugen_g3.pas"}},
      {Control::generateReport, {"aspect-report"}, {}, {"asp_rep.txt"}},
      {Control::generateGroupAspectsReport, {"group-report", "--groups", groups}, {groups}, {"asp_grp.txt"}},
      {Control::generateComponentsList, {"component-hints", "forms", "forms/controls.tab"},
       {"forms/uplant.pas", "forms/controls.tab"}, {"forms/controls.tab"}},
      {Control::mergeTwoAspectHintFiles, {"merge-hints", "aspects.tab", "asphints.tab"},
       {"aspects.tab", "asphints.tab"}, {"newhints.tab"}},
      {Control::generateAspectsHelpFile, {"help-file", groups, "asphints.tab"}, {groups, "asphints.tab"},
       {"asphelp.rtf"}},
  };
}

}  // namespace

class CliEquivalenceTest : public QObject {
  Q_OBJECT

 private slots:
  void sameFilesAsCli_data();
  void sameFilesAsCli();
};

void CliEquivalenceTest::sameFilesAsCli_data() {
  // A row carries an index into cases(); the test function builds the list again and picks its
  // entry, so both calls must give the same order.
  QTest::addColumn<int>("index");
  std::vector<Case> all = cases();
  for (std::size_t i = 0; i < all.size(); ++i)
    QTest::newRow(gui::kButtons[std::size_t(all[i].control)].name) << int(i);
}

void CliEquivalenceTest::sameFilesAsCli() {
  QFETCH(int, index);
  // This is a copy, since the vector returned by cases() is gone after this statement and a
  // reference into it would dangle.
  const Case c = cases()[std::size_t(index)];
  test::TempDir dir;
  // One shared folder would not do: the components list job reads forms/controls.tab and writes it
  // too, so the second run would start from the output of the first.
  const std::string guiRoot = dir.path() + "/gui", cliRoot = dir.path() + "/cli";
  copyExamples(MERVOX_SOURCE_DIR "/examples", guiRoot);
  copyExamples(MERVOX_SOURCE_DIR "/examples", cliRoot);

  // The window: its executable and its current directory are the copy's root.
  test::ScriptedChooser chooser;
  test::RecordingMessages messages;
  test::RecordingErrorBox errors;
  gui::FormServices services;
  services.chooser = &chooser;
  services.messages = &messages;
  services.errors = &errors;
  services.executablePath = guiRoot + "/mervox";
  services.currentDirectory = guiRoot;
  for (const auto& answer : c.dialogAnswers) chooser.answer(guiRoot + "/" + answer);
  {
    // The form is destroyed at the end of this block, before the command-line run and before the
    // doubles it points to.
    gui::TMervoxForm form(services);
    QTest::mouseClick(form.button(c.control), Qt::LeftButton);
    // QVERIFY2 may evaluate its message even when the condition holds, so shown[0] is reached only
    // if there is an entry.
    QVERIFY2(errors.shown.empty(), errors.shown.empty() ? "" : errors.shown[0].text.c_str());
    QVERIFY(messages.shown.empty());
    // An answer left over means that the job opened fewer dialogs than the case lists.
    QVERIFY(chooser.answers.empty());
  }

  QProcess cli;
  cli.setWorkingDirectory(QString::fromStdString(cliRoot));
  QStringList arguments;
  for (const auto& argument : c.cliArguments) arguments << QString::fromStdString(argument);
  cli.start(QStringLiteral(MERVOX_BINARY_DIR "/src/cli/mervox-cli"), arguments);
  // The wait, one minute at most, also fails if the program could not be started.
  QVERIFY(cli.waitForFinished(60000));
  QVERIFY2(cli.exitStatus() == QProcess::NormalExit && cli.exitCode() == 0, cli.readAllStandardError().constData());

  for (const auto& output : c.outputs) {
    QVERIFY2(test::fileExists(cliRoot + "/" + output), output.c_str());
    std::string written = test::readBytes(guiRoot + "/" + output);
    // Emptiness is ruled out first, because two empty files would compare as equal.
    QVERIFY2(!written.empty(), output.c_str());
    QVERIFY2(written == test::readBytes(cliRoot + "/" + output), output.c_str());
  }
}

QTEST_MAIN(CliEquivalenceTest)
#include "cli_equivalence_test.moc"
