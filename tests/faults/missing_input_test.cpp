// Inputs that are not there, and folders where a file should be: the error
// names the file, the job fails before it writes anything it should not, and
// no output is touched that the failure comes before.
#include <gtest/gtest.h>

#include <map>

#include "faults/fault_fixture.h"

namespace mervox::faults {
namespace {

TEST(MissingInput, EveryJobFailsWhereItOpensTheMissingFile) {
  for (const auto& input : everyInput())
    expectRun(
        input.job, [&](Workspace& ws) { ws.remove(input.name); }, 1,
        "mervox-cli: " + input.name + ": File not found.\n", {}, jobName(input.job) + " without " + input.name);
}

// An output folder is looked at before the job starts: one that is missing,
// or a file, is a usage error. A SOURCE_DIR is an input: a missing one fails
// at the first create, as a missing input fails where it is opened.
TEST(MissingInput, AMissingOutputFolderIsAUsageErrorAMissingSourceDirFailsAtTheFirstCreate) {
  struct Case {
    std::string arguments;
    int status;
    std::string error;
  };
  auto usage = [](const std::string& command, const std::string& message) {
    return "mervox-cli: " + message + "\nRun 'mervox-cli help " + command + "' for more information.";
  };
  const std::vector<Case> cases = {
      {"generate-code --output-dir out", 2, usage("generate-code", "--output-dir 'out' does not exist")},
      {"aspect-report --output-dir out", 2, usage("aspect-report", "--output-dir 'out' does not exist")},
      {"group-report --output-dir out", 2, usage("group-report", "--output-dir 'out' does not exist")},
      {"component-hints out forms/controls.tab", 1, "mervox-cli: out/controls.tab: File not found."},
      // A file where the folder should be.
      {"generate-code --output-dir aspects.tab", 2,
       usage("generate-code", "--output-dir 'aspects.tab' is not a folder")},
  };
  for (const auto& c : cases) {
    Workspace ws;
    Snapshot before = ws.snapshot();
    auto r = test::runCli(c.arguments, ws.path());
    EXPECT_EQ(r.status, c.status) << c.arguments;
    EXPECT_EQ(r.err, c.error + "\n") << c.arguments;
    expectFiles(ws.snapshot(), before, c.arguments);
  }
}

// component-hints is told a folder: a file there is a mistake in the command
// line, not a path that the job could open.
TEST(MissingInput, ASourceDirThatIsAFileIsAUsageError) {
  for (std::string sourceDir : {"forms/uplant.pas", "forms/uplant.pas/", "aspects.tab"}) {
    Workspace ws;
    Snapshot before = ws.snapshot();
    auto r = test::runCli("component-hints " + std::string(sourceDir) + " forms/controls.tab", ws.path());
    EXPECT_EQ(r.status, 2) << sourceDir;
    EXPECT_EQ(r.err, "mervox-cli: SOURCE_DIR '" + sourceDir +
                         "' is not a folder\nRun 'mervox-cli help component-hints' for more information.\n")
        << sourceDir;
    expectFiles(ws.snapshot(), before, sourceDir);
  }
}

struct FolderCase {
  Job job;
  std::string name;  // made a folder
  std::vector<std::string> complete = {};  // outputs written whole before the failure
};

// A folder where an input is named on the command line (the hints jobs'
// operands) is a usage error that names it; one in a default input's place,
// or an output's, fails where the job opens it.
TEST(FolderInPlace, AFolderAsInputOrOutputIsFileAccessDenied) {
  std::vector<FolderCase> cases;
  for (const auto& input : everyInput()) cases.push_back({input.job, input.name});
  // Each unit's guard passes a folder; creating it fails after the units before it.
  for (std::size_t i = 0; i < kUnits.size(); ++i)
    cases.push_back({Job::generateCode, kUnits[i], {kUnits.begin(), kUnits.begin() + static_cast<long>(i)}});
  cases.insert(cases.end(), {
      {Job::aspectReport, "asp_rep.txt"},
      {Job::groupReport, "asp_grp.txt"},
      {Job::mergeHints, "newhints.tab"},
      {Job::helpFile, "asphelp.rtf"},
  });
  // The operand that names an input on the command line (cliArguments).
  const std::map<std::pair<Job, std::string>, std::string> operands = {
      {{Job::componentHints, "forms/controls.tab"}, "HINTS_FILE"},
      {{Job::mergeHints, "aspects.tab"}, "ASPECTS_FILE"},
      {{Job::mergeHints, "asphints.tab"}, "HINTS_FILE"},
      {{Job::helpFile, "groups.tab"}, "GROUPS_FILE"},
      {{Job::helpFile, "asphints.tab"}, "HINTS_FILE"},
  };
  for (const auto& c : cases) {
    auto operand = operands.find({c.job, c.name});
    const std::string context = jobName(c.job) + " with a folder " + c.name;
    auto prepare = [&](Workspace& ws) { ws.makeDirectory(c.name); };
    if (operand == operands.end())
      expectRun(c.job, prepare, 1, "mervox-cli: " + c.name + ": File access denied.\n", c.complete, context);
    else
      expectRun(c.job, prepare, 2,
                "mervox-cli: " + operand->second + " '" + c.name + "' is a folder\nRun 'mervox-cli help " +
                    jobName(c.job) + "' for more information.\n",
                {}, context);
  }
}

TEST(FolderInPlace, AFolderWhereControlsTabGoesIsRefusedBeforeAnythingIsWritten) {
  Workspace ws;
  ws.write("hints.tab", ws.read("forms/controls.tab"));
  ws.makeDirectory("forms/controls.tab");
  Snapshot before = ws.snapshot();
  auto r = test::runCli("component-hints forms hints.tab", ws.path());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "mervox-cli: forms/controls.tab: File access denied.\n");
  expectFiles(ws.snapshot(), before, "controls.tab a folder");
}

// (Under Wine only the folder: Wine makes no symbolic links.)
TEST(FolderInPlace, FoldersAndDanglingLinksNamedPasAreNotFormUnits) {
  Workspace ws;
  ws.makeDirectory("forms/sub.pas");
  ws.write("forms/sub.pas/inner.pas", ws.read("forms/uplant.pas"));
  if (test::kSymbolicLinks) ws.linkTo("forms/gone.pas", "nowhere.pas");
  Snapshot expected = ws.snapshot();
  expectComplete(expected, "forms/controls.tab");
  auto r = runCli(ws, Job::componentHints);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  expectFiles(ws.snapshot(), expected, "a folder and a dangling link among the form units");
}

TEST(FolderInPlace, AFormUnitThatCannotBeOpenedEndsTheScanAndKeepsTheTarget) {
  Workspace ws;
  Snapshot before = ws.snapshot();
  test::FaultyFiles files;
  files.failOpen[ws.file("forms/usoil.pas")] = "File access denied";
  auto r = runInSession(ws, Job::componentHints, files);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "mervox-cli: " + ws.file("forms/usoil.pas") + ": File access denied.\n");
  expectFiles(ws.snapshot(), before, "an unreadable form unit");
}

}  // namespace
}  // namespace mervox::faults
