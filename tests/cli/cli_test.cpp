// mervox-cli as a user meets it: usage, exit statuses, the error line, and the
// options that builds and CI use (lint, --check with --diff, --if-changed, --diagnostics).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "support/test_support.h"

namespace mervox {
namespace {

using test::runCli;
using test::TempDir;

const std::string kHeader = "id\tname\tft\tit\tu1\tu2\tu3\tu4\tb1\tb2\tb3\tb4\tc\tx\tf1\tf2\taccess\ttt\tkey1";
// A row that reads without an error. Its four bounds are 0 and its last column is the key 0, so no
// further unit set is expected after it. The start of the id decides the aspect's type, and with
// it which units the row changes.
std::string row(const std::string& id, const std::string& access = "bag.x") {
  return id + "\tname\t1\t1\t1\t1\t1\t1\t0\t0\t0\t0\t0\t0\tTRUE\tFALSE\t" + access + "\t1\t0";
}

TEST(Cli, HelpAndVersionGoToStdout) {
  TempDir dir;
  // Asking for help is a success: the text goes to stdout with status 0 and stderr stays empty,
  // unlike the usage errors, which go to stderr with status 2.
  auto help = runCli("--help", dir.path());
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("generate-code"), std::string::npos);
  EXPECT_EQ(help.err, "");
  auto version = runCli("--version", dir.path());
  EXPECT_EQ(version.status, 0);
  // rfind with position 0 can match at the very start alone, so this is a test for a prefix; the
  // version after the name is left open.
  EXPECT_EQ(version.out.rfind("mervox-cli ", 0), 0u);
  auto sub = runCli("generate-code --help", dir.path());
  EXPECT_EQ(sub.status, 0);
  EXPECT_NE(sub.out.find("--check"), std::string::npos);
}

// The bounds of set 0 are read with the separator of the user's locale,
// whatever its length in bytes: here U+066B, two bytes in UTF-8.
TEST(Cli, BoundsTakeTheLocalesSeparatorOfAnyLength) {
  MERVOX_SKIP_ON_WINDOWS("the separator is the user's setting there, not LC_ALL's (tests/windows/same_bytes.sh)");
  std::optional<std::string> loc = test::builtLocale("ps_AF", "ps_AF.UTF-8");
  if (!loc) GTEST_SKIP() << "localedef cannot build ps_AF.UTF-8";
  TempDir dir;
  // Bounds 1 and 2 use U+066B, bound 3 uses a point and bound 4 no separator. The literals are
  // split after \xAB because a hex escape takes in every hex digit that follows: "\xAB5" would be
  // read as one escape instead of a byte and the digit 5.
  dir.write("aspects.tab",
            test::crlf({kHeader, "kBagX\tname\t1\t1\t2\t3\t4\t5\t1\xD9\xAB" "5\t-0\xD9\xAB" "25\t1.5\t7\t0\t0\tTRUE\t"
                                 "FALSE\tbag.x\t1\t0"}));
  // glibc's newlocale keeps the list of LOCPATH that it parsed for the whole
  // process; a sanitizer build's leak check would report it at exit.
  auto r = runCli("generate-code", dir.path(),
                  {.set = {{"ASAN_OPTIONS", "detect_leaks=0"}, {"LC_ALL", "ps_AF.UTF-8"}, {"LOCPATH", *loc}}});
  ASSERT_EQ(r.status, 0) << r.err;
  // The two bounds with the locale's separator come out as 1.5 and -0.25, written with a point
  // whatever the locale. The third, "1.5", is no number under this separator and becomes 0.0,
  // which shows that the point is not accepted beside it; the plain "7" becomes 7.0.
  EXPECT_NE(test::readBytes(dir.file("ugenkeys.pas"))
                .find("  aspect.addUnitsAndBounds(0, 2, 3, 4, 5, 1.5, -0.25, 0.0, 7.0, 0);\r\n"),
            std::string::npos);
}

TEST(Cli, UsageErrorsExitWithTwo) {
  TempDir dir;
  // No command, an unknown option, an option without its value, and an unknown command. Status 2
  // sets these apart from a job that started and failed, which ends with 1.
  for (std::string args : {"", "generate-code --bogus", "generate-code --aspects", "frobnicate"}) {
    auto r = runCli(args, dir.path());
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.err.rfind("mervox-cli: ", 0), 0u) << args << ": " << r.err;
    // The hint has to start a line of its own, hence the line feed in the searched text; the
    // command it names differs from case to case and is not compared.
    EXPECT_NE(r.err.find("\nRun 'mervox-cli "), std::string::npos) << args;
  }
}

TEST(Cli, JobErrorsNameTheFileAndLine) {
  TempDir dir;
  dir.write("bad.tab", test::crlf({kHeader, row("kBagA"), "kBagB\tb\tx"}));
  struct Case {
    std::string args;
    std::string last;
  };
  // The folder has no aspects.tab, so the first case fails on the default table name, and with no
  // line number because nothing was read. Giving an output folder must not change how the bad row
  // is reported.
  const std::vector<Case> cases = {
      {"generate-code", "mervox-cli: aspects.tab: File not found."},
      {"generate-code --aspects bad.tab", "mervox-cli: bad.tab:3: Invalid numeric input."},
      {"generate-code --aspects bad.tab --output-dir .", "mervox-cli: bad.tab:3: Invalid numeric input."},
  };
  for (const auto& c : cases) {
    auto r = runCli(c.args, dir.path());
    EXPECT_EQ(r.status, 1) << c.args;
    // The whole of stderr is compared: a failed job prints its one line and no hint about usage,
    // which belongs to status 2.
    EXPECT_EQ(r.err, c.last + "\n") << c.args;
    EXPECT_EQ(r.out, "") << c.args;
  }
}

TEST(Cli, VerbosePrintsEveryStatusTextInOrder) {
  TempDir dir;
  dir.write("aspects.tab", test::crlf({kHeader, row("kBagA")}));
  auto r = runCli("generate-code -v", dir.path());
  EXPECT_EQ(r.status, 0) << r.err;
  // The table holds nothing but a bag aspect, yet the texts for weather, plant, drawing plant and
  // soil are all there: they follow the steps of the job, not the contents of the table.
  EXPECT_EQ(r.err,
            "Starting...\nLoading aspects from tab file...\nWriting constants and transfer fields...\n"
            "Writing weather aspects...\nWriting plant aspects...\nWriting drawing plant aspects...\n"
            "Writing soil aspects...\nFinished. Close window to quit.\n");
  auto quiet = runCli("generate-code", dir.path());
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.err, "");
}

TEST(Cli, OutputsGoIntoTheOutputDirectoryWhichIsNotCreated) {
  TempDir dir;
  dir.write("aspects.tab", test::crlf({kHeader, row("kBagA")}));
  // A file is written into the folder to make the folder itself, since the program does not create
  // it; .keep therefore turns up in the listing below.
  dir.write("out/.keep", "");
  auto r = runCli("generate-code --output-dir out", dir.path());
  EXPECT_EQ(r.status, 0) << r.err;
  // One bag row is enough to get all seven units; a type without aspects still has its unit
  // written.
  EXPECT_EQ(test::listFiles(dir.file("out")),
            (std::vector<std::string>{".keep", "ugen_crp.pas", "ugen_drw.pas", "ugen_g1.pas", "ugen_g2.pas",
                                      "ugen_g3.pas", "ugen_sky.pas", "ugenkeys.pas"}));
  auto missing = runCli("generate-code --output-dir gone", dir.path());
  // A missing output folder counts as a mistake in the command line, so the status is 2 and the
  // usage hint follows, and the last check makes sure that the folder was not made on the way.
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(
      missing.err,
      "mervox-cli: --output-dir 'gone' does not exist\nRun 'mervox-cli help generate-code' for more information.\n");
  EXPECT_FALSE(test::fileExists(dir.file("gone")));
}

TEST(Cli, TheReadOnlyGuardIsNoError) {
  TempDir dir;
  dir.write("aspects.tab", test::crlf({kHeader, row("kBagA")}));
  test::makeReadOnly(dir.write("ugenkeys.pas", "old"));
  auto r = runCli("generate-code", dir.path());
  // A read-only unit is skipped with a message but the job still succeeds; a script that looks at
  // the status alone does not learn of the skipped file.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "mervox-cli: File ugenkeys.pas is read-only.\n");
  EXPECT_EQ(test::readBytes(dir.file("ugenkeys.pas")), "old");
  // ugenkeys.pas is the first of the units in the list that --check prints and ugen_g3.pas the
  // last, so finding the last one shows that the job went on after the skip.
  EXPECT_TRUE(test::fileExists(dir.file("ugen_g3.pas")));
}

TEST(Cli, CheckListsTheUnitsThatWouldChangeAndWritesNothing) {
  TempDir dir;
  dir.write("aspects.tab", test::crlf({kHeader, row("kBagA")}));
  auto missing = runCli("generate-code --check", dir.path());
  EXPECT_EQ(missing.status, 1);
  // The names come in a fixed order that starts with ugenkeys.pas, not sorted as in a folder
  // listing; anything that reads this output line by line depends on it.
  EXPECT_EQ(missing.out, "ugenkeys.pas\nugen_sky.pas\nugen_crp.pas\nugen_drw.pas\nugen_g1.pas\nugen_g2.pas\nugen_g3.pas\n");
  EXPECT_EQ(test::listFiles(dir.path()), std::vector<std::string>{"aspects.tab"});

  ASSERT_EQ(runCli("generate-code", dir.path()).status, 0);
  test::makeReadOnly(dir.file("ugen_sky.pas"));  // the check applies no guard
  auto upToDate = runCli("generate-code --check", dir.path());
  EXPECT_EQ(upToDate.status, 0) << upToDate.err;
  EXPECT_EQ(upToDate.out, "");
  EXPECT_EQ(upToDate.err, "");

  // A weather row touches the unit of the keys and the weather unit, and the other five stay
  // equal. ugen_sky.pas is still read-only from the step above and is named all the same, since
  // the check compares contents and does not ask whether the file could be written.
  dir.write("aspects.tab", test::crlf({kHeader, row("kBagA"), row("kWeatherB", "weather.b")}));
  auto changed = runCli("generate-code --check", dir.path());
  EXPECT_EQ(changed.status, 1);
  EXPECT_EQ(changed.out, "ugenkeys.pas\nugen_sky.pas\n");
}

}  // namespace
}  // namespace mervox

namespace mervox {
namespace {

// On a terminal, without -v, the status texts come as one live line that is
// erased again before the program ends or prints any other line.
TEST(Cli, ALiveStatusLineOnATerminal) {
  MERVOX_SKIP_ON_WINDOWS(kLinuxProgram);
  TempDir dir;
  dir.write("aspects.tab", test::crlf({kHeader, row("kBagA")}));
  // The read-only unit makes the program print an ordinary line in the middle of its run, while
  // the live line is on the screen; that is the moment when the erase matters.
  test::makeReadOnly(dir.write("ugen_sky.pas", "old"));
  // script gives the program a terminal; its typescript holds what the terminal showed.
  auto r = test::runProgram("script", {"-qfec", test::cliPath() + " generate-code", "typescript"}, dir.path(),
                            {.set = {{"TERM", "xterm"}}, .output = "/dev/null"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::string shown = test::readBytes(dir.file("typescript"));
  shown = shown.substr(0, shown.find("Script done"));  // script's own trailer
  // The carriage return goes back to the start of the line and the escape ESC [ K clears from the
  // cursor to the end, so a shorter status text leaves no remains of a longer one before it.
  EXPECT_NE(shown.find("\rStarting...\x1b[K"), std::string::npos) << shown;
  // The guard's line stands alone: the live line was erased just before it.
  EXPECT_NE(shown.find("\r\x1b[Kmervox-cli: File ugen_sky.pas is read-only."), std::string::npos) << shown;
  EXPECT_NE(shown.rfind("\r\x1b[K"), std::string::npos);
  // Adding 3 steps over the escape itself, ESC, [ and K. After the last erase nothing but line
  // ends may follow, otherwise a status text would stay on the screen beside the user's prompt.
  std::string tail = shown.substr(shown.rfind("\x1b[K") + 3);
  EXPECT_EQ(tail.find_first_not_of("\r\n"), std::string::npos) << "something follows the erase: " << tail;
}

// A terminal that TERM calls dumb, or that has no TERM, gets no escapes: the
// run is as quiet as with stderr in a file.
TEST(Cli, NoLiveStatusLineOnADumbTerminal) {
  MERVOX_SKIP_ON_WINDOWS(kLinuxProgram);
  TempDir dir;
  dir.write("aspects.tab", test::crlf({kHeader, row("kBagA")}));
  test::makeReadOnly(dir.write("ugen_sky.pas", "old"));
  // The entries are TERM set to dumb, TERM set but empty, and TERM taken out of the environment;
  // the last is a mark for the branch below, not a value to set.
  for (std::string term : {"TERM=dumb", "TERM=", "-u TERM"}) {
    test::ChildOptions options{.output = "/dev/null"};
    // For the other two entries substr(5) cuts off "TERM=": "TERM=dumb" gives "dumb", and "TERM=",
    // which is exactly five characters long, gives the empty text.
    if (term == "-u TERM")
      options.unset = {"TERM"};
    else
      options.set = {{"TERM", term.substr(5)}};
    auto r =
        test::runProgram("script", {"-qfec", test::cliPath() + " generate-code", "typescript"}, dir.path(), options);
    ASSERT_EQ(r.status, 0) << r.err;
    std::string shown = test::readBytes(dir.file("typescript"));
    shown = shown.substr(0, shown.find("Script done"));
    EXPECT_EQ(shown.find('\x1b'), std::string::npos) << term << ": " << shown;
    // The guard's message must still appear, and at the start of a line. It ends in CR LF because
    // the terminal turns the program's line feed into both characters.
    EXPECT_NE(shown.find("\nmervox-cli: File ugen_sky.pas is read-only.\r\n"), std::string::npos) << term;
  }
}

// An error line keeps every byte of its message: a NUL byte read from the
// table does not end it.
TEST(Cli, AnErrorLineKeepsItsNulBytes) {
  TempDir dir;
  // The texts are joined from pieces because a literal such as "na\0me" would be cut at its NUL
  // when converted to std::string. The flag is then neither TRUE nor FALSE, which brings up an
  // error that quotes both the name and the flag.
  std::string name = std::string("na") + '\0' + "me", flag = std::string("TR") + '\0' + "UE";
  dir.write("aspects.tab", test::crlf({kHeader, "kBagA\t" + name + "\t1\t1\t1\t1\t1\t1\t0\t0\t0\t0\t0\t0\t" + flag +
                                                    "\tFALSE\tbag.x\t1\t0"}));
  for (std::string verbose : {"", " -v"}) {
    auto r = runCli("generate-code" + verbose, dir.path());
    EXPECT_EQ(r.status, 1);
    // With -v status lines come before the error, so the text is taken from the last "mervox-cli:
    // " on; without -v that is all of stderr.
    std::string last = r.err.substr(r.err.rfind("mervox-cli: "));
    // Both sides are std::string, so the comparison runs over the full length and a message cut at
    // the first NUL would fail.
    EXPECT_EQ(last, "mervox-cli: aspects.tab:2: Improper file format for boolean in " + name + "; got: " + flag + ".\n");
  }
}

// A row with the four bound texts of set 0.
std::string boundsRow(const std::string& id, const std::string& bounds) {
  // The bounds are passed as one text with its own tabs, such as "0\t0,5\t0\t0", and fill columns
  // 9 to 12; the rest is as in row(). A text with another number of tabs would shift every column
  // after it.
  return id + "\tname\t1\t1\t1\t1\t1\t1\t" + bounds + "\t0\t0\tTRUE\tFALSE\tbag.x\t1\t0";
}

// One aspect of each type that the interface declares: a clean table.
std::string cleanTable() {
  return test::crlf(
      {kHeader, row("kSoilPatchA"), row("kWeatherA"), row("kPlantA"), row("kPlantZZDrawA"), row("kBagA")});
}

// The modification time of a file, to the nanosecond.
std::filesystem::file_time_type stamp(const std::string& path) { return std::filesystem::last_write_time(path); }

TEST(CiOptions, LintPrintsEachFindingByLineThenASummary) {
  TempDir dir;
  dir.write("aspects.tab", cleanTable());
  auto clean = runCli("lint", dir.path());
  EXPECT_EQ(clean.status, 0) << clean.err;
  EXPECT_EQ(clean.out, "aspects.tab: no warnings (5 rows)\n");
  EXPECT_EQ(clean.err, "");

  dir.write("t/a.tab", test::crlf({kHeader, boundsRow("kSoilPatchA", "0\t0,5\t0\t0"), row("kWeatherA"), row("kPlantA"),
                                   boundsRow("kBagA", "x\t0\t0\t0")}));
  const std::string findings =
      "t/a.tab:1: error: the table has no Drawing plant aspect: the interface declares "
      "DrawingPlant_directTransferField all the same, and fpc rejects it without its body (forward declaration not "
      "solved) [declared-transfer-missing]\n"
      "t/a.tab:2: warning: column 10 (bound 2 of set 0): \"0,5\" is not a number with the decimal separator \".\" "
      "in force, and becomes 0.0 (with \",\" it would be 0.5) [bound-not-converted]\n"
      "t/a.tab:5: warning: column 9 (bound 1 of set 0): \"x\" is not a number with the decimal separator \".\" in "
      "force, and becomes 0.0 [bound-not-converted]\n";
  auto found = runCli("lint --aspects t/a.tab", dir.path());
  // Findings give status 1, as a failed job does, but they go to stdout while stderr stays empty;
  // that is how the two are told apart.
  EXPECT_EQ(found.status, 1);
  EXPECT_EQ(found.out, findings + "t/a.tab: 1 error, 2 warnings (4 rows)\n");
  EXPECT_EQ(found.err, "");
  // The same in GitHub's workflow commands.
  auto github = runCli("lint --aspects t/a.tab --format github --disable bound-not-converted", dir.path());
  // Disabling the rule for bounds removes both warnings from the list and from the count, and the
  // remaining error keeps the status at 1. The summary stays an ordinary line in this format too.
  EXPECT_EQ(github.status, 1);
  EXPECT_EQ(github.out,
            "::error file=t/a.tab,line=1,title=declared-transfer-missing::the table has no Drawing plant aspect: the "
            "interface declares DrawingPlant_directTransferField all the same, and fpc rejects it without its body "
            "(forward declaration not solved)\n"
            "t/a.tab: 1 error (4 rows)\n");

  // Where the reading stops, lint reads on: the row is an error, and the
  // rows after it are checked. A table that cannot be opened fails like any job.
  dir.write("bad.tab", test::crlf({kHeader, row("kBagA"), "kBagB\tb\tx", boundsRow("kBagC", "x\t0\t0\t0")}));
  auto bad = runCli("lint --aspects bad.tab", dir.path());
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.out.find("bad.tab:3: error: column 3 (field type): \"x\" is not a number: code generation stops "
                         "here with \"Invalid numeric input\" [invalid-number]\nbad.tab:4: warning: column 9 "),
            std::string::npos)
      << bad.out;
  EXPECT_NE(bad.out.find("\nbad.tab: 5 errors, 1 warning (3 rows)\n"), std::string::npos) << bad.out;
  auto missing = runCli("lint --aspects gone.tab", dir.path());
  EXPECT_EQ(missing.status, 1);
  // A table that cannot be opened gives no summary either, so stdout stays empty.
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "mervox-cli: gone.tab: File not found.\n");
  auto verbose = runCli("lint -v", dir.path());
  EXPECT_EQ(verbose.err, "Starting...\nLoading aspects from tab file...\nChecking the table...\n");
}

// groups.tab is checked when it is there, or when it is named; --disable
// drops findings by rule, and -q keeps a clean run silent.
TEST(CiOptions, LintChecksTheGroupsTableAndDropsWhatItIsAskedTo) {
  TempDir dir;
  dir.write("aspects.tab", cleanTable());
  const std::string blankLines = test::crlf({"group\tid\tx", "g\tkSoilPatchA\t-", "", "", "g\tkWeatherA\t-"});
  const std::string clean = test::crlf({"group\tid\tx", "g\tkSoilPatchA\t-"});
  const std::string disable = " --disable groups-row-hidden,groups-blank-line";
  struct Case {
    std::string groups, args;
    int status;
    std::string out, err;
  };
  // Warnings alone are enough for status 1. Once both rules are disabled the same table counts as
  // clean, and -q then drops the summaries too. A groups table that was named but is missing is an
  // error that -q does not hide, although a missing groups.tab that nobody named is no error.
  const Case cases[] = {
      {blankLines, " -v", 1,
       "groups.tab:3: warning: the blank line is read as a groups row, whose identifier, \"\", is the first column of "
       "line 4 [groups-blank-line]\n"
       "groups.tab:5: warning: this row is lost: the groups row of line 3 is blank, and the skip of the rest of its "
       "line passes over this line [groups-row-hidden]\n"
       "aspects.tab: no warnings (5 rows)\n"
       "groups.tab: 2 warnings (2 rows)\n",
       "Starting...\nLoading aspects from tab file...\nChecking the table...\nLoading aspects from groups file...\n"
       "Checking the groups table...\n"},
      {blankLines, disable, 0, "aspects.tab: no warnings (5 rows)\ngroups.tab: no warnings (2 rows)\n", ""},
      {blankLines, " -q" + disable, 0, "", ""},
      {blankLines, " -q --groups other.tab", 1, "", "mervox-cli: other.tab: File not found.\n"},
      {clean, " -q", 0, "", ""},
  };
  for (const Case& c : cases) {
    dir.write("groups.tab", c.groups);
    auto r = runCli("lint" + c.args, dir.path());
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_EQ(r.out, c.out) << c.args;
    EXPECT_EQ(r.err, c.err) << c.args;
  }
}

TEST(CiOptions, IfChangedLeavesUnchangedUnitsUntouched) {
  TempDir dir;
  dir.write("aspects.tab", cleanTable());
  ASSERT_EQ(runCli("generate-code", dir.path()).status, 0);
  const std::string keys = dir.file("ugenkeys.pas");
  // Moving the time back a day makes any rewrite show up, even on a file system whose clock is too
  // coarse to tell two quick writes apart.
  std::filesystem::last_write_time(keys, stamp(keys) - std::chrono::hours(24));
  // The time is read back rather than computed, because the file system may round what it was
  // given.
  const auto before = stamp(keys);
  const std::string bytes = test::readBytes(keys);
  auto r = runCli("generate-code --if-changed -v", dir.path());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("\nugenkeys.pas: unchanged, left untouched\n"), std::string::npos) << r.err;
  EXPECT_EQ(stamp(keys), before);
  EXPECT_EQ(test::readBytes(keys), bytes);
  // A changed table rewrites the units that change, and only them.
  dir.write("aspects.tab", test::crlf({kHeader, row("kSoilPatchA"), row("kWeatherA"), row("kPlantA"),
                                       row("kPlantZZDrawA"), row("kBagB")}));
  std::filesystem::last_write_time(dir.file("ugen_sky.pas"), before);
  r = runCli("generate-code --if-changed", dir.path());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Changing kBagA to kBagB alters the keys, so this unit gets a new time, while the weather unit,
  // set to the same old time just before the run, must keep it.
  EXPECT_NE(stamp(keys), before);
  EXPECT_NE(test::readBytes(keys).find("kBagB"), std::string::npos);
  EXPECT_EQ(stamp(dir.file("ugen_sky.pas")), before);
  // The read-only guard and its message hold as without the option.
  test::makeReadOnly(keys);
  // The table has not changed since the last run, so the unit is already up to date, and still the
  // message comes: the guard applies whether or not there is anything to write.
  r = runCli("generate-code --if-changed", dir.path());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "mervox-cli: File ugenkeys.pas is read-only.\n");
}

TEST(CiOptions, CheckForTheHintsJobsComparesTheirOutput) {
  TempDir dir;
  dir.write("aspects.tab", cleanTable());
  dir.write("asphints.tab", test::crlf({"FieldID\tname\thint", "kBagA\tBag A\tthe bag's first"}));
  auto missing = runCli("merge-hints --check aspects.tab asphints.tab", dir.path());
  EXPECT_EQ(missing.status, 1);
  // The jobs for hints name their output file in the same way as generate-code names its units,
  // and the check leaves the file unwritten.
  EXPECT_EQ(missing.out, "newhints.tab\n");
  EXPECT_FALSE(test::fileExists(dir.file("newhints.tab")));
  ASSERT_EQ(runCli("merge-hints aspects.tab asphints.tab", dir.path()).status, 0);
  auto same = runCli("merge-hints --check aspects.tab asphints.tab", dir.path());
  EXPECT_EQ(same.status, 0);
  EXPECT_EQ(same.out, "");
  dir.write("asphints.tab", test::crlf({"FieldID\tname\thint", "kBagA\tBag A\tthe bag"}));
  auto diff = runCli("merge-hints --check --diff aspects.tab asphints.tab", dir.path());
  EXPECT_EQ(diff.status, 1);
  EXPECT_EQ(
      diff.out,
      "newhints.tab\n--- a/newhints.tab\n+++ b/newhints.tab\n@@ -3,4 +3,4 @@\n kWeatherA\tname\t\r\n"
      " kPlantA\tname\t\r\n kPlantZZDrawA\tname\t\r\n-kBagA\tBag A\tthe bag's first\r\n+kBagA\tBag A\tthe bag\r\n");
  auto usage = runCli("merge-hints --diff aspects.tab asphints.tab", dir.path());
  // --diff has a meaning only together with --check; alone it is refused as a usage error.
  EXPECT_EQ(usage.status, 2);
}

TEST(CiOptions, ReportsGiveTheirFindingsWithPlaces) {
  TempDir dir;
  dir.write("aspects.tab", cleanTable());
  dir.write("groups.tab", test::crlf({"group\tid\tx", "g\tkSoilPatchA\t-", "g\tkWeatherA\t-", "g\tkPlantA\t-",
                                      "g\tkPlantZZDrawA\t-", "g\tkGone\t-"}));
  auto plain = runCli("group-report", dir.path());
  ASSERT_EQ(plain.status, 0);
  const std::string report = test::readBytes(dir.file("asp_grp.txt"));
  const std::string findings =
      "aspects.tab:6: not in groups.tab: kBagA [aspect-not-in-groups]\ngroups.tab:6: not in aspects.tab: kGone "
      "[group-row-not-in-aspects]\n";
  // --diagnostics adds the findings on stderr and changes nothing else: the status stays 0 and the
  // report is the same byte for byte.
  auto noted = runCli("group-report --diagnostics", dir.path());
  EXPECT_EQ(noted.status, 0);
  EXPECT_EQ(noted.err, findings);
  EXPECT_EQ(test::readBytes(dir.file("asp_grp.txt")), report);
  // With --check the same findings make the status 1. The report file is up to date from the runs
  // before, so stdout, which names files that would change, stays empty.
  auto check = runCli("group-report --check", dir.path());
  EXPECT_EQ(check.status, 1);
  EXPECT_EQ(check.err, findings);
  EXPECT_EQ(check.out, "");
  auto github = runCli("group-report --check --format github", dir.path());
  EXPECT_EQ(github.status, 1);
  EXPECT_EQ(github.err,
            "::warning file=aspects.tab,line=6,title=aspect-not-in-groups::not in groups.tab: kBagA\n"
            "::warning file=groups.tab,line=6,title=group-row-not-in-aspects::not in aspects.tab: kGone\n");
  dir.write("groups.tab", test::crlf({"group\tid\tx", "g\tkSoilPatchA\t-", "g\tkWeatherA\t-", "g\tkPlantA\t-",
                                      "g\tkPlantZZDrawA\t-", "g\tkBagA\t-"}));
  // The report has to be written again for the corrected groups table; otherwise the check would
  // still fail, because the file on disk lists the old findings.
  ASSERT_EQ(runCli("group-report", dir.path()).status, 0);
  auto clean = runCli("group-report --check", dir.path());
  EXPECT_EQ(clean.status, 0) << clean.err;
  EXPECT_EQ(clean.err, "");
  EXPECT_EQ(clean.out, "");
}

// Without findings, a report file that is missing, or that was edited by
// hand, is out of step all the same: --check names it and fails.
TEST(CiOptions, CheckNamesAReportFileThatWouldChange) {
  TempDir dir;
  dir.write("aspects.tab", cleanTable());
  dir.write("groups.tab", test::crlf({"group\tid\tx", "g\tkSoilPatchA\t-", "g\tkWeatherA\t-", "g\tkPlantA\t-",
                                      "g\tkPlantZZDrawA\t-", "g\tkBagA\t-"}));
  dir.write("uhrecs.pas", "");
  dir.write("uhsketch.pas", "");
  dir.write("uhsack.pas", "");
  dir.write("out/.keep", "");
  struct Case {
    std::string command;
    std::string report;
  };
  for (const Case& c : std::vector<Case>{{"group-report", "asp_grp.txt"}, {"aspect-report", "asp_rep.txt"}}) {
    const std::string check = c.command + " --output-dir out --check";
    const std::string path = dir.file("out/" + c.report);
    auto missing = runCli(check + " --diff", dir.path());
    EXPECT_EQ(missing.status, 1) << c.command;
    // Only the part before the first hunk is compared, as the contents differ between the reports.
    // The first line names the file without its folder, while the header of the diff has the path
    // with the folder, and a missing file has /dev/null as its old side.
    EXPECT_EQ(missing.out.substr(0, missing.out.find("@@")), c.report + "\n--- /dev/null\n+++ b/out/" + c.report + "\n")
        << c.command;
    EXPECT_FALSE(test::fileExists(path));
    ASSERT_EQ(runCli(c.command + " --output-dir out", dir.path()).status, 0) << c.command;
    const std::string written = test::readBytes(path);
    auto same = runCli(check, dir.path());
    // The groups table lists all five aspects, so with its report just written group-report has
    // neither a finding nor a file to name.
    if (c.command == "group-report") {
      EXPECT_EQ(same.status, 0) << c.command << ": " << same.err;
      EXPECT_EQ(same.out, "") << c.command;
    }
    dir.write("out/" + c.report, written + "edited\r\n");
    auto edited = runCli(check, dir.path());
    EXPECT_EQ(edited.status, 1) << c.command;
    EXPECT_EQ(edited.out, c.report + "\n") << c.command;
    // The edit must still be there: the check reports the difference and does not repair it.
    EXPECT_EQ(test::readBytes(path), written + "edited\r\n");
  }
}

// What --check --diff prints is a patch that git apply and patch -p1 take:
// applied to the old outputs, it gives byte for byte what the jobs write, a
// missing unit and a last line without its line end included.
TEST(CiOptions, TheDiffOfCheckIsAPatchThatApplies) {
  MERVOX_SKIP_ON_WINDOWS(kLinuxProgram);
  const std::string newTable = test::crlf({kHeader, row("kSoilPatchA"), row("kSoilPatchB"), row("kWeatherA"),
                                           row("kPlantA"), row("kPlantZZDrawA"), row("kBagA")});
  const std::string hints = test::crlf({"FieldID\tname\thint", "kBagA\tBag A\tthe bag"});
  TempDir fresh;  // what the jobs write from the new table, outside the folder the patch is applied in
  fresh.write("new.tab", newTable);
  fresh.write("hints/asphints.tab", hints);
  ASSERT_EQ(runCli("generate-code --aspects new.tab", fresh.path()).status, 0);
  ASSERT_EQ(runCli("merge-hints new.tab hints/asphints.tab", fresh.path()).status, 0);
  // Both tools take off the first part of a path, the a/ or b/ of the header; git apply does so by
  // default and patch needs -p1. Each tool starts from its own folder with freshly made old
  // outputs.
  for (const std::vector<std::string>& tool : {std::vector<std::string>{"git", "apply"}, {"patch", "-p1"}}) {
    TempDir dir;
    dir.write("tables/old.tab", cleanTable());
    dir.write("tables/new.tab", newTable);
    dir.write("hints/asphints.tab", hints);
    dir.write("out/.keep", "");
    ASSERT_EQ(runCli("generate-code --aspects tables/old.tab --output-dir out", dir.path()).status, 0);
    ASSERT_EQ(runCli("merge-hints tables/old.tab hints/asphints.tab", dir.path()).status, 0);
    // The unit is removed after it was generated, so the patch has to create it, which the
    // /dev/null header and the hunk starting at -0,0 check below.
    std::remove(dir.file("out/ugen_g1.pas").c_str());
    // The added last line has no line end, so the diff must mark it as such; without the mark the
    // tools would look for a line that ends in a line feed and reject the hunk.
    dir.write("hints/newhints.tab", test::readBytes(dir.file("hints/newhints.tab")) + "no line end");
    // git apply takes no "." in a path: the output folder's is left out.
    auto units = runCli("generate-code --check --diff --aspects tables/new.tab --output-dir ./out/", dir.path());
    // merge-hints writes its output beside the hints table, here in hints/, so the paths in its
    // diff start from that folder and the patch must be applied from the folder above.
    auto merged = runCli("merge-hints --check --diff tables/new.tab hints/asphints.tab", dir.path());
    ASSERT_EQ(units.status, 1) << units.err;
    ASSERT_EQ(merged.status, 1) << merged.err;
    EXPECT_NE(units.out.find("\n--- a/out/ugenkeys.pas\n+++ b/out/ugenkeys.pas\n@@ "), std::string::npos) << units.out;
    EXPECT_NE(units.out.find("\n--- /dev/null\n+++ b/out/ugen_g1.pas\n@@ -0,0 "), std::string::npos) << units.out;
    EXPECT_NE(merged.out.find("\n--- a/hints/newhints.tab\n+++ b/hints/newhints.tab\n"), std::string::npos)
        << merged.out;
    // The whole of stdout, the names before the diffs included.
    const std::string patch = fresh.write("check.diff", units.out + merged.out);
    // The patch arrives on stdin. The plain file names printed ahead of the diffs are no part of a
    // hunk, and both tools pass over such lines.
    auto applied = test::runProgram(tool[0], {tool[1]}, dir.path(), {.input = patch});
    EXPECT_EQ(applied.status, 0) << tool[0] << ": " << applied.out << applied.err;
    // All seven units are compared with those made directly from the new table, also the ones that
    // the patch leaves alone.
    for (const std::string unit :
         {"ugenkeys.pas", "ugen_sky.pas", "ugen_crp.pas", "ugen_drw.pas", "ugen_g1.pas", "ugen_g2.pas", "ugen_g3.pas"})
      EXPECT_EQ(test::readBytes(dir.file("out/" + unit)), test::readBytes(fresh.file(unit))) << tool[0] << ": " << unit;
    EXPECT_EQ(test::readBytes(dir.file("hints/newhints.tab")), test::readBytes(fresh.file("hints/newhints.tab")))
        << tool[0];
    // Last, the program's own check agrees: on the patched outputs it finds no unit that would
    // change.
    auto after = runCli("generate-code --check --aspects tables/new.tab --output-dir out", dir.path());
    EXPECT_EQ(after.status, 0) << tool[0] << ": " << after.out;
  }
}

}  // namespace
}  // namespace mervox
