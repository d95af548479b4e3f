// controls.tab from the form units of a directory: scan rules, hints carried
// over, the directory listing, and failures that must not lose hand-written hints.
#include <gtest/gtest.h>

#include <filesystem>

#include "hints/component_classes.h"
#include "hints/component_hints.h"
#include "hints/form_words.h"
#include "hints_job_fixture.h"
#include "textio/ascii_case.h"
#include "textio/paths.h"

namespace mervox {
namespace {

using test::crlf;

// Runs the job that lists the components of form units and checks the controls.tab it writes, down
// to the line ends. A test puts sources and a hints file into its folder, runs the job with two
// prepared answers for the dialogs, then compares the file, the outcome and the recorded status
// texts. Tests that need a real directory listing or a real file replacement work on the disk, the
// others in memory. Folder, faults and records last for a whole test, so a test that runs the job
// repeatedly resets what would disturb its next round. The first two tests call the class table
// and the word scan directly.
const std::string kHeader = "form\ttype\tname\tshortHint\tlongHint";

// Valid indexes run from 0 to 17. One step outside on either side gives an empty name instead of a
// read beyond the table.
TEST(ComponentClassName, TableAndOutOfRange) {
  EXPECT_EQ(componentClassName(0), "TButton");
  EXPECT_EQ(componentClassName(8), "TEdit");
  EXPECT_EQ(componentClassName(17), "TSpinEdit");
  EXPECT_EQ(componentClassName(18), "");
  EXPECT_EQ(componentClassName(-1), "");
}

// The words of a form unit's line, sixteen characters at a time and one at a
// time: each word at every place of the first blocks, in lines that end
// right after it, within the next block and beyond; a word cut by the line's
// end whose rest follows in the room after the line is no word.
TEST(FormWords, BothScansFindEachWordWherever) {
  // Each word has a flag of its own, and a scan returns the flags of the words it found added
  // together. All four make 15, as in the last check.
  const std::pair<std::string, unsigned> words[] = {{"(HbForm)", kFormClassWord},
                                                    {"implementation", kImplementationWord},
                                                    {"procedure", kProcedureWord},
                                                    {"function", kFunctionWord}};
  // The view covers the line alone, while the buffer goes on with the given rest and sixteen zero
  // characters. A scan that loads whole blocks can therefore read past the line's end inside the
  // buffer, but must not count what it finds there.
  auto both = [](const std::string& line, const std::string& after) {
    const std::string room = line + after + std::string(16, '\0');
    const std::string_view text(room.data(), line.size());
    return std::pair{formWordsIn(text), formWordsInByCharacter(text)};
  };
  for (const auto& [word, bit] : words) {
    // Forty places cover every offset within a block of sixteen, including words that cross a
    // border: "procedure" at 10 fills places 10 to 18 and so lies in two blocks.
    for (std::size_t at = 0; at < 40; ++at) {
      for (std::size_t after : {std::size_t{0}, std::size_t{5}, std::size_t{30}}) {
        // The fillers are the first letters of "function" and "procedure", so the scans meet many
        // false starts right beside the word.
        const std::string line = std::string(at, 'f') + word + std::string(after, 'p');
        EXPECT_EQ(both(line, ""), std::pair(bit, bit)) << word << " at " << at << ", " << after << " after";
      }
      // The line ends one letter early and the missing letter follows outside the view: "functio"
      // in the line, "n" behind it. Finding the word would mean that the scan had read beyond the
      // line.
      const std::string cut = std::string(at, 'i') + word.substr(0, word.size() - 1);
      EXPECT_EQ(both(cut, word.substr(word.size() - 1)), std::pair(0u, 0u)) << word << " cut at " << at;
    }
  }
  EXPECT_EQ(both("  procedure Tf.x; function y; { implementation (HbForm)", ""), std::pair(15u, 15u));
}

// Keeps the sources in "forms" and the hints file wherever a test puts it. The folder kind is a
// parameter so that the tests on the disk can share these helpers.
class ComponentHintsTest : public test::HintsJobTest {
 protected:
  explicit ComponentHintsTest(test::TestFolder::Kind kind = test::TestFolder::inMemory) : HintsJobTest(kind) {}
  // Runs the job on the folder "forms" with the given hints file.
  test::JobOutcome generate(const std::string& hintsPath) {
    // No any.pas is ever written. The job takes only the folder from the chosen path and reads the
    // Pascal files it finds there.
    return runJob(generateComponentsList, formsDir() + "any.pas", hintsPath);
  }
  std::string formsDir() const { return dir.path() + "/forms/"; }
  std::string controls() const { return formsDir() + "controls.tab"; }
};

// On the disk: links, the order of a real directory listing, and no
// temporary file of the replacement left behind.
class ComponentHintsOnDiskTest : public ComponentHintsTest {
 protected:
  ComponentHintsOnDiskTest() : ComponentHintsTest(test::TestFolder::onDisk) {}
};

// Source and hints are given as lines without line ends, which crlf adds. The rows leave out the
// header, since the loop puts it before them.
struct ScanCase {
  const char* what;
  std::vector<std::string> source;
  std::vector<std::string> hints;
  std::vector<std::string> rows;
};

TEST_F(ComponentHintsTest, ScanRulesAndHints) {
  // "TAForm", "TButton" and their two tabs take 15 characters, so this name fills the row to
  // exactly 255. In the last case the tab after the name, the short hint and the fourth tab are
  // therefore cut off, and the long hint follows the name directly.
  const std::string longName(240, 'n');
  // The name is whatever stands before the colon, without its leading spaces. "okButton,
  // cancelButton: TBitBtn;" thus gives one row and not two, and "noColonButton TButton;" gives
  // none. A class name counts even inside a longer one, so TEditPlus is listed as TEdit.
  const std::vector<ScanCase> cases = {
      {"no form class", {"unit plain;", "type", "  TThing = class(TObject)", "    okButton: TButton;", "  end;"}, {}, {}},
      {"implementation in a comment near the top",
       {"{ the implementation follows the form }", "type", "  TAForm = class(HbForm)", "    okButton: TButton;"},
       {},
       {}},
      {"Procedure in capitals does not end the scan, procedure does",
       {"type", "  TAForm = class(HbForm)", "    okButton: TButton;", "    Procedure later: TButton;",
        "    procedure okClick(Sender: TObject);", "    lostButton: TButton;"},
       {},
       {"TAForm\tTButton\tokButton\t(none)\t(none)", "TAForm\tTButton\tProcedure later\t(none)\t(none)"}},
      {"function ends the scan; a second form class is not scanned",
       {"  TAForm = class(HbForm)", "    a: TMemo;", "    function count: integer;", "  TBForm = class(HbForm)",
        "    b: TMemo;"},
       {},
       {"TAForm\tTMemo\ta\t(none)\t(none)"}},
      {"class names: contained names and the highest index",
       {"  TAForm = class(HbForm)", "    nameEdit: TEditPlus;", "    countSpin: TSpinEdit;", "    ticker: TTimer;",
        "    items: TStringList;", "    caption: string;", "    noColonButton TButton;", "    topPanel: TPanel;"},
       {},
       {"TAForm\tTEdit\tnameEdit\t(none)\t(none)", "TAForm\tTSpinEdit\tcountSpin\t(none)\t(none)",
        "TAForm\tTPanel\ttopPanel\t(none)\t(none)"}},
      {"two names on one line",
       {"  TAForm = class(HbForm)", "    okButton, cancelButton: TBitBtn;"},
       {},
       {"TAForm\tTBitBtn\tokButton, cancelButton\t(none)\t(none)"}},
      {"form name without \" =\" is empty",
       {"  TAForm=class(HbForm)", "    okButton: TButton;"},
       {"\tTButton\tokButton\tOK\tCloses the window"},
       {"\tTButton\tokButton\tOK\tCloses the window"}},
      {"hints: the last matching row wins, form and name must both match, quotes dropped",
       {"  TAForm = class(HbForm)", "    okButton: TButton;", "    helpButton: TSpeedButton;", "    noHint: TCheckBox;"},
       {"form\ttype\tname\tshortHint\tlongHint", "TAForm\tTButton\tokButton\tfirst\tfirst long",
        "TAForm\tTButton\tokButton\t\"OK\"\tSaves \"all\" and closes", "TOther\tTSpeedButton\thelpButton\tno\tno",
        "TAForm\tTSpeedButton\thelpButton\tHelp\t"},
       {"TAForm\tTButton\tokButton\tOK\tSaves all and closes", "TAForm\tTSpeedButton\thelpButton\tHelp\t",
        "TAForm\tTCheckBox\tnoHint\t(none)\t(none)"}},
      {"a tab-indented declaration keeps its tab in the name and matches no hint",
       {"\tTAForm = class(HbForm)", "\tokButton: TButton;"},
       {"TAForm\tTButton\tokButton\tOK\tSaves", "\tTButton\tokButton\tno\tno"},
       {"\tTAForm\tTButton\t\tokButton\t(none)\t(none)"}},
      {"the row is cut at 255 up to its fourth tab, the long hint is whole",
       {"  TAForm = class(HbForm)", "    " + longName + ": TButton;"},
       {"TAForm\tTButton\t" + longName + "\tshort\tlong hint"},
       {("TAForm\tTButton\t" + longName + "\tshort\t").substr(0, 255) + "long hint"}},
  };
  for (const ScanCase& c : cases) {
    // Clears away the controls.tab of the case before, which could otherwise pass for the result
    // of this one.
    dir.remove(formsDir());
    dir.write("forms/uform.pas", crlf(c.source));
    std::string hints = dir.write("hints.tab", crlf(c.hints));
    test::JobOutcome outcome = generate(hints);
    EXPECT_FALSE(outcome.failed) << c.what << ": " << outcome.message;
    // The header is expected even where the scan finds nothing, as in the first two cases.
    std::vector<std::string> expected = {kHeader};
    expected.insert(expected.end(), c.rows.begin(), c.rows.end());
    EXPECT_EQ(dir.read(controls()), crlf(expected)) << c.what;
  }
}

// The rows follow the files in the order of their names, compared byte by
// byte with a to z taken as A to Z, ties by the bytes themselves (as NTFS
// lists a folder), whatever order the file system lists them in.
TEST_F(ComponentHintsOnDiskTest, ReadsThePascalFilesInTheOrderOfTheirNames) {
  // Taking letters as capitals decides several places: "ugenkeys.pas" precedes "ugen_a.pas"
  // because K sorts before the underscore, whereas a small k would sort after it. "A.pas" and
  // "a.pas" are equal in capitals, so their bytes decide.
  std::vector<std::string> inOrder = {".pas",       "A.pas",        "a.pas",    "B.PAS",      "ugenkeys.pas",
                                      "ugen_a.pas", "ugen_sky.pas", "Zeta.pas", "_under.pas", "~tilde.pas"};
#ifdef _WIN32
  // A folder of Windows holds one of two names that differ in case alone.
  std::erase(inOrder, "a.pas");
#endif
  // Written from last to first, so a listing in the order of creation would come out wrong. The
  // number in the form's name is the place in the expected order, which lets each row tell which
  // file it came from.
  for (std::size_t i = inOrder.size(); i-- > 0;)
    dir.write("forms/" + inOrder[i],
              crlf({"  TForm" + std::to_string(i) + " = class(HbForm)", "    aButton: TButton;"}));
  // This and the next two entries must be passed over: a form in a file of another type, a folder
  // whose name ends in .pas, and a link whose target does not exist.
  dir.write("forms/notes.txt", crlf({"  TNoForm = class(HbForm)", "    nButton: TButton;"}));
  dir.write("forms/sub.pas/inner.pas", "");
  if (test::kSymbolicLinks) std::filesystem::create_symlink("gone.pas", formsDir() + "dangling.pas");
  std::string hints = dir.write("hints.tab", "");

  test::JobOutcome outcome = generate(hints);
  ASSERT_FALSE(outcome.failed) << outcome.message;

  std::vector<std::string> expected = {kHeader};
  std::vector<std::string> statuses;
  for (std::size_t i = 0; i < inOrder.size(); ++i) {
    expected.push_back("TForm" + std::to_string(i) + "\tTButton\taButton\t(none)\t(none)");
    // The status shows the path in small letters, whatever the case of the file name.
    statuses.push_back("Looking at " + lowerAscii(formsDir() + inOrder[i]));
  }
  statuses.push_back("File controls.tab written.");
  EXPECT_EQ(dir.read(controls()), crlf(expected));
  // Comparing the whole list also proves that the entries passed over were never announced.
  EXPECT_EQ(run.status.texts, statuses);
}

TEST_F(ComponentHintsTest, AFolderWithoutPascalFilesGivesTheHeaderAlone) {
  // The chosen file itself holds a form, yet adds no row: choosing a file selects its folder and
  // does not make it a source.
  std::string notes = dir.write("forms/notes.txt", crlf({"  TNoForm = class(HbForm)", "    nButton: TButton;"}));
  ASSERT_FALSE(runJob(generateComponentsList, notes, dir.write("hints.tab", "")).failed);
  EXPECT_EQ(dir.read(controls()), crlf({kHeader}));
  EXPECT_EQ(run.status.texts, std::vector<std::string>{"File controls.tab written."});
}

TEST_F(ComponentHintsTest, DialogsAskForAPascalFileAndAHintsFile) {
  dir.write("forms/a.pas", "");
  std::string hints = dir.write("hints.tab", "");
  ASSERT_FALSE(runJob(generateComponentsList, formsDir() + "a.pas", hints).failed);
  // An assertion that ends the test, because the lines below index both entries.
  ASSERT_EQ(run.chooser.shown.size(), 2u);
  const auto& source = run.chooser.shown[0];
  EXPECT_EQ(source.dialog.title, "Choose a Pascal file to read all PAS files in directory");
  EXPECT_EQ(source.dialog.filter, "Pascal files (*.pas)|*.pas");
  // The options are compared as a whole, so an additional flag fails as well as a missing one.
  EXPECT_EQ(source.dialog.options, unsigned(ofHideReadOnly | ofPathMustExist | ofFileMustExist));
  EXPECT_EQ(source.dialog.fileName, "");
  const auto& hintsDialog = run.chooser.shown[1];
  EXPECT_EQ(hintsDialog.dialog.title, "Choose an existing hints file to merge with the new file");
  EXPECT_EQ(hintsDialog.dialog.filter, "Tab files (*.tab)|*.tab");
  EXPECT_EQ(hintsDialog.dialog.fileName, formsDir() + "a.pas");  // not preset: the last choice stays
}

TEST_F(ComponentHintsTest, CancelWritesNothing) {
  // Round 0 cancels the first dialog and round 1 the second; an empty optional stands for Cancel.
  // Neither counts as a failure of the job.
  for (int cancelled = 0; cancelled < 2; ++cancelled) {
    std::optional<std::string> first = formsDir() + "a.pas";
    std::optional<std::string> second = dir.write("hints.tab", "");
    (cancelled == 0 ? first : second).reset();
    dir.write("forms/a.pas", crlf({"  TAForm = class(HbForm)", "    aButton: TButton;"}));
    // An answer left unused by the round before must not be handed to a dialog of this one.
    run.chooser.answers.clear();
    EXPECT_FALSE(runJob(generateComponentsList, first, second).failed);
    EXPECT_FALSE(dir.exists(controls())) << cancelled;
    EXPECT_TRUE(run.status.texts.empty()) << cancelled;
  }
}

TEST_F(ComponentHintsTest, RoundTripWithControlsTabAsItsOwnHintsFile) {
  dir.write("forms/a.pas", crlf({"  TAForm = class(HbForm)", "    okButton: TButton;", "    nameEdit: TEdit;"}));
  std::string empty = dir.write("hints.tab", "");
  ASSERT_FALSE(generate(empty).failed);
  EXPECT_EQ(dir.read(controls()),
            crlf({kHeader, "TAForm\tTButton\tokButton\t(none)\t(none)", "TAForm\tTEdit\tnameEdit\t(none)\t(none)"}));
  // Hints written by hand, then a component added and one removed.
  dir.write("forms/controls.tab", crlf({kHeader, "TAForm\tTButton\tokButton\tOK\tSaves and closes",
                                        "TAForm\tTEdit\tnameEdit\tName\tThe plant's name"}));
  dir.write("forms/a.pas", crlf({"  TAForm = class(HbForm)", "    okButton: TButton;", "    notesMemo: TMemo;"}));
  // The same file is hints source and target, so its hints have to be taken in before it is
  // replaced. The row of nameEdit goes with its component, and the new notesMemo starts without
  // hints.
  ASSERT_FALSE(generate(controls()).failed);
  EXPECT_EQ(dir.read(controls()), crlf({kHeader, "TAForm\tTButton\tokButton\tOK\tSaves and closes",
                                        "TAForm\tTMemo\tnotesMemo\t(none)\t(none)"}));
}

// Leftovers of a failed run in the folder: anything but the sources and controls.tab.
std::vector<std::string> strayFiles(const test::TestFolder& dir, const std::string& folder) {
  std::vector<std::string> stray;
  // Only the exact name controls.tab is exempt, so something like controls.tab.tmp is reported,
  // while any name containing .pas counts as a source.
  for (const std::string& name : dir.list(folder))
    if (name != "controls.tab" && name.find(".pas") == std::string::npos) stray.push_back(name);
  return stray;
}

TEST_F(ComponentHintsOnDiskTest, FailuresLeaveTheOldControlsTabAsItWas) {
  // The hint exists nowhere but in this file, so a run that damaged or emptied it would lose it
  // for good.
  const std::string old = crlf({kHeader, "TAForm\tTButton\taButton\tOK\tHand-written hint"});
  // The fault is set up by a function because it may need the path of the second source, which is
  // known only once the folder exists. namesControls picks the file the outcome has to blame:
  // controls.tab or that source.
  struct Failure {
    const char* what;
    std::function<void(test::FaultyFiles&, const std::string& secondSource)> arrange;
    std::string message;
    bool namesControls;
  };
  // The first fault strikes after a.pas has been opened, with part of the work done. The second
  // strikes while writing: counted in characters, the header line takes 35 and the first row 45,
  // so a limit of 60 falls inside that row.
  const std::vector<Failure> failures = {
      {"a source that cannot be opened midway",
       [](test::FaultyFiles& f, const std::string& second) { f.failOpen[second] = "File not found"; },
       "File not found", false},
      {"a disk that fills up", [](test::FaultyFiles& f, const std::string&) { f.failWriteAfter["controls.tab"] = 60; },
       "Disk full", true},
  };
  for (const Failure& failure : failures) {
    dir.remove(formsDir());
    dir.write("forms/a.pas", crlf({"  TAForm = class(HbForm)", "    aButton: TButton;"}));
    dir.write("forms/b.pas", crlf({"  TBForm = class(HbForm)", "    bButton: TButton;"}));
    std::string target = dir.write("forms/controls.tab", old);
    const std::string second = formsDir() + "b.pas";  // read after a.pas
    // Must come before the new fault is arranged, or the second case would still fail on opening
    // b.pas.
    run.files.clearFaults();
    failure.arrange(run.files, second);
    // Makes sure that the last status checked below comes from this run.
    run.status.texts.clear();

    test::JobOutcome outcome = generate(target);  // controls.tab is also the hints file
    EXPECT_TRUE(outcome.failed) << failure.what;
    EXPECT_EQ(outcome.message, failure.message) << failure.what;
    EXPECT_EQ(outcome.file, failure.namesControls ? target : second) << failure.what;
    EXPECT_EQ(dir.read(target), old) << failure.what;
    EXPECT_EQ(strayFiles(dir, formsDir()), std::vector<std::string>{}) << failure.what;
    EXPECT_NE(run.status.last(), "File controls.tab written.") << failure.what;
  }
}

TEST_F(ComponentHintsOnDiskTest, AReadOnlyControlsTabFailsBeforeAnythingIsWritten) {
  dir.write("forms/a.pas", crlf({"  TAForm = class(HbForm)", "    aButton: TButton;"}));
  std::string target = dir.write("forms/controls.tab", "old");
  // Where a new file is renamed over the old one, POSIX systems heed the rights of the folder and
  // not those of the file. The refusal therefore has to come from looking at the file itself.
  dir.makeReadOnly(target);
  test::JobOutcome outcome = generate(dir.write("hints.tab", ""));
  EXPECT_EQ(outcome.message, "File access denied");
  EXPECT_EQ(outcome.file, target);
  EXPECT_EQ(dir.read(target), "old");
  EXPECT_EQ(strayFiles(dir, formsDir()), std::vector<std::string>{});
  EXPECT_TRUE(run.status.texts.empty());  // no source was looked at
}

TEST_F(ComponentHintsTest, HintsFileErrorsEndTheJobBeforeControlsTabIsCreated) {
  dir.write("forms/a.pas", crlf({"  TAForm = class(HbForm)", "    aButton: TButton;"}));
  const std::string row = "TAForm\tTButton\taButton\tOK\tlong";
  struct Case {
    std::string hints;
    std::string message;
    int line;
  };
  const std::vector<Case> cases = {
      {test::repeatedLines(row, 16368), "", 0},
      {test::repeatedLines(row, 16369), "List index out of bounds", 16369},
      {crlf({row}) + "TAForm\tTButton\tb\tx\ry\r\n", "Problem in file input", 2},
  };
  for (const Case& c : cases) {
    // The first case succeeds and leaves a controls.tab, which would spoil the check below that a
    // failed run creates none.
    dir.remove(controls());
    std::string hints = dir.write("hints.tab", c.hints);
    test::JobOutcome outcome = generate(hints);
    EXPECT_EQ(outcome.message, c.message) << c.line;
    // An empty message marks a case that has to succeed. The many equal rows still give one line,
    // since the output follows the components and not the hints.
    if (c.message.empty()) {
      EXPECT_EQ(dir.read(controls()), crlf({kHeader, "TAForm\tTButton\taButton\tOK\tlong"}));
      continue;
    }
    EXPECT_EQ(outcome.file, hints);
    EXPECT_EQ(outcome.line, c.line);
    EXPECT_FALSE(dir.exists(controls()));
  }
}

}  // namespace
}  // namespace mervox
