/*
 * Runs the six jobs on throwaway copies of the examples folder and compares the whole folder
 * afterwards with what it should hold. A Workspace is the copy, and a Snapshot maps each path in
 * it to a string describing its state. Jobs run either as the command line program (runCli) or
 * inside the test process with a chosen FileLayer (runInSession). expectRun joins the parts: it
 * prepares a workspace, predicts its final snapshot with the help of completeOutputs, runs the job
 * and compares.
 */
#include "faults/fault_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/record_lists.h"
#include "cli/job_run.h"
#include "codegen/code_generator.h"
#include "hints/component_hints.h"
#include "hints/help_file.h"
#include "hints/hints_merge.h"
#include "reports/aspect_report.h"
#include "reports/group_report.h"

namespace fs = std::filesystem;

namespace mervox::faults {
namespace {

// Copies a folder entry by entry in name order, so that two workspaces list
// their form units in the same order.
void copyTree(const fs::path& from, const fs::path& to) {
  std::vector<fs::path> entries;
  for (const auto& entry : fs::directory_iterator(from)) entries.push_back(entry.path());
  std::sort(entries.begin(), entries.end());
  for (const auto& entry : entries) {
    fs::path target = to / entry.filename();
    if (fs::is_directory(entry)) {
      // The folder has to exist before the recursion, because copy_file does not create missing
      // parents.
      fs::create_directory(target);
      copyTree(entry, target);
    } else {
      fs::copy_file(entry, target);
    }
  }
}

}  // namespace

std::string jobName(Job job) {
  switch (job) {
    case Job::generateCode: return "generate-code";
    case Job::aspectReport: return "aspect-report";
    case Job::groupReport: return "group-report";
    case Job::componentHints: return "component-hints";
    case Job::mergeHints: return "merge-hints";
    case Job::helpFile: return "help-file";
  }
  return {};
}

// The words after the program's name, with paths relative to the workspace. Jobs under default are
// called by their name alone. The files named here must match those that runInSession passes for
// the same job.
std::string cliArguments(Job job) {
  switch (job) {
    case Job::componentHints: return "component-hints forms forms/controls.tab";
    case Job::mergeHints: return "merge-hints aspects.tab asphints.tab";
    case Job::helpFile: return "help-file groups.tab asphints.tab";
    default: return jobName(job);
  }
}

// Pairs each job with one file it reads, so a test can loop over them and damage one input at a
// time. A file read by several jobs has a row for each, as aspects.tab does.
const std::vector<JobInput>& everyInput() {
  static const std::vector<JobInput> inputs = {
      {Job::generateCode, "aspects.tab"},  {Job::aspectReport, "aspects.tab"},
      {Job::aspectReport, "uhrecs.pas"},   {Job::aspectReport, "uhsketch.pas"},
      {Job::aspectReport, "uhsack.pas"},   {Job::groupReport, "aspects.tab"},
      {Job::groupReport, "groups.tab"},    {Job::componentHints, "forms/controls.tab"},
      {Job::mergeHints, "asphints.tab"},   {Job::mergeHints, "aspects.tab"},
      {Job::helpFile, "groups.tab"},       {Job::helpFile, "asphints.tab"},
  };
  return inputs;
}

Workspace::Workspace() { copyTree(fs::path(MERVOX_SOURCE_DIR) / "examples", dir_.path()); }

std::string Workspace::read(const std::string& name) const { return test::readBytes(file(name)); }

void Workspace::write(const std::string& name, const std::string& bytes) const { dir_.write(name, bytes); }

void Workspace::remove(const std::string& name) const { fs::remove_all(file(name)); }

// Whatever holds the name goes first, a file or a full folder, so an empty folder ends up in its
// place.
void Workspace::makeDirectory(const std::string& name) const {
  remove(name);
  fs::create_directories(file(name));
}

// The target is stored as given: a relative one is resolved from the link's own folder, and it
// need not exist.
void Workspace::linkTo(const std::string& name, const std::string& target) const {
  remove(name);
  fs::create_symlink(target, file(name));
}

void Workspace::makeReadOnly(const std::string& name) const { test::makeReadOnly(file(name)); }

// Keys are paths relative to the workspace with forward slashes, so snapshots of two workspaces
// can be compared. A link is recorded as "link:" and its target, a folder as "dir", and a file as
// its bytes, preceded by "ro:" when the owner may not write: a read-only file holding "old" gives
// "ro:old".
Snapshot Workspace::snapshot() const {
  Snapshot files;
  for (auto it = fs::recursive_directory_iterator(path()); it != fs::recursive_directory_iterator(); ++it) {
    std::string name = fs::relative(it->path(), path()).generic_string();
    // symlink_status looks at the link itself, so a dangling link is recorded instead of being
    // taken for a missing file.
    fs::file_status status = it->symlink_status();
    if (fs::is_symlink(status)) {
      files[name] = "link:" + fs::read_symlink(it->path()).string();
    } else if (fs::is_directory(status)) {
      files[name] = "dir";
    } else {
      bool readOnly = (status.permissions() & fs::perms::owner_write) == fs::perms::none;
      files[name] = (readOnly ? "ro:" : "") + test::readBytes(it->path().string());
    }
  }
  return files;
}

// Built on the first call and shared by later ones in the process. The six jobs run in turn in one
// workspace, so the snapshot holds the example inputs as well as the outputs of all jobs, and a
// later job sees what earlier ones wrote.
const Snapshot& completeOutputs() {
  static const Snapshot outputs = [] {
    Workspace ws;
    for (Job job : {Job::generateCode, Job::aspectReport, Job::groupReport, Job::componentHints, Job::mergeHints,
                    Job::helpFile}) {
      test::CommandResult r = runCli(ws, job);
      EXPECT_EQ(r.status, 0) << jobName(job) << ": " << r.err;
    }
    return ws.snapshot();
  }();
  return outputs;
}

test::CommandResult runCli(const Workspace& ws, Job job, const std::string& extra) {
  std::string arguments = cliArguments(job);
  if (!extra.empty()) arguments += " " + extra;
  return test::runCli(arguments, ws.path());
}

// Does the work of runCli without a child process, so that the caller's FileLayer serves the job.
// Only status and err are filled in from the run.
test::CommandResult runInSession(const Workspace& ws, Job job, FileLayer& files) {
  std::string dir = ws.path() + "/";
  auto at = [&](const std::string& name) { return InputFile::at(dir + name); };
  test::CommandResult result;
  testing::internal::CaptureStderr();
  {
    // The inner block destroys the JobRun before the captured stderr is collected, so anything it
    // prints while closing down is still included.
    cli::JobRun run(false, ws.path(), files);
    RecordLists lists;
    std::function<void(Session&)> function;
    switch (job) {
      case Job::generateCode: function = [&](Session& s) { generateCode(s, lists, at("aspects.tab")); }; break;
      case Job::aspectReport:
        function = [&](Session& s) {
          generateAspectReport(s, lists, {at("aspects.tab"), {at("uhrecs.pas"), at("uhsketch.pas"), at("uhsack.pas")}});
        };
        break;
      case Job::groupReport:
        function = [&](Session& s) { generateGroupAspectsReport(s, lists, {at("aspects.tab"), at("groups.tab")}); };
        break;
      case Job::componentHints:
        function = [&](Session& s) { generateComponentsList(s, {at("forms/"), at("forms/controls.tab")}); };
        break;
      case Job::mergeHints:
        function = [&](Session& s) { mergeTwoAspectHintFiles(s, {at("aspects.tab"), at("asphints.tab")}); };
        break;
      case Job::helpFile:
        function = [&](Session& s) { generateAspectsHelpFile(s, {at("groups.tab"), at("asphints.tab")}); };
        break;
    }
    result.status = run.run(function);
  }
  result.err = testing::internal::GetCapturedStderr();
  return result;
}

// Compares in both directions: the first loop reports missing and differing entries, the second
// reports extra ones, such as a temporary file left behind.
void expectFiles(const Snapshot& actual, const Snapshot& expected, const std::string& context) {
  for (const auto& [name, state] : expected) {
    auto it = actual.find(name);
    if (it == actual.end()) {
      ADD_FAILURE() << context << ": " << name << " is missing";
      continue;
    }
    if (it->second == state) continue;
    const std::string& got = it->second;
    // The search stops at the shorter length, which keeps it in bounds when one state is a prefix
    // of the other: "abc" against "abcd" differs at 3, and substr(3) of the shorter one is just
    // empty.
    std::size_t at = std::mismatch(got.begin(), got.begin() + std::min(got.size(), state.size()), state.begin()).first -
                     got.begin();
    ADD_FAILURE() << context << ": " << name << " differs at byte " << at << " (" << got.size() << " bytes, expected "
                  << state.size() << "): got \"" << got.substr(at, 60) << "\", expected \"" << state.substr(at, 60)
                  << "\"";
  }
  for (const auto& [name, state] : actual)
    if (!expected.count(name)) ADD_FAILURE() << context << ": unexpected file " << name;
}

// Replaces or adds one entry with its state after a successful run. An unknown name fails the
// test, but the ASSERT leaves only this function and the caller carries on.
void expectComplete(Snapshot& expected, const std::string& name) {
  auto it = completeOutputs().find(name);
  ASSERT_NE(it, completeOutputs().end()) << name;
  expected[name] = it->second;
}

void expectRun(Job job, const std::function<void(Workspace&)>& prepare, int status, const std::string& err,
               const std::vector<std::string>& complete, const std::string& context) {
  Workspace ws;
  prepare(ws);
  // Taken after prepare and before the job, so the prepared damage counts as expected. Apart from
  // the names in complete, the job must therefore leave every entry as it was, even when it fails.
  Snapshot expected = ws.snapshot();
  for (const auto& name : complete) expectComplete(expected, name);
  test::CommandResult r = runCli(ws, job);
  EXPECT_EQ(r.status, status) << context;
  EXPECT_EQ(r.err, err) << context;
  EXPECT_EQ(r.out, "") << context;
  expectFiles(ws.snapshot(), expected, context);
}

}  // namespace mervox::faults
