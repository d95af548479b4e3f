// The fault tests' workspace: a copy of the example data set in a temporary
// folder, the six jobs run on it through mervox-cli or through a session over
// a failing file layer, and snapshots of every file to compare afterwards.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/session.h"
#include "support/test_support.h"

namespace mervox::faults {

enum class Job { generateCode, aspectReport, groupReport, componentHints, mergeHints, helpFile };

std::string jobName(Job job);
// The subcommand with its arguments as the workspace lays the files out: the
// inputs in its root, the form units and their controls.tab in forms/.
std::string cliArguments(Job job);

struct JobInput {
  Job job;
  std::string name;
};
// Every input of every job, as the workspace names it, in the order each job opens them.
const std::vector<JobInput>& everyInput();

inline const std::vector<std::string> kUnits = {"ugenkeys.pas", "ugen_sky.pas", "ugen_crp.pas", "ugen_drw.pas",
                                                "ugen_g1.pas",  "ugen_g2.pas",  "ugen_g3.pas"};

// Every file below a folder by its relative path: the bytes of a regular file
// ("ro:" in front when its owner-write bit is clear), "link:" + target for a
// symbolic link (never followed), "dir" for a folder.
using Snapshot = std::map<std::string, std::string>;

class Workspace {
 public:
  Workspace();  // holds a copy of examples/
  const std::string& path() const { return dir_.path(); }
  std::string file(const std::string& name) const { return dir_.file(name); }
  std::string read(const std::string& name) const;
  void write(const std::string& name, const std::string& bytes) const;
  void remove(const std::string& name) const;
  void makeDirectory(const std::string& name) const;
  void linkTo(const std::string& name, const std::string& target) const;
  void makeReadOnly(const std::string& name) const;
  Snapshot snapshot() const;

 private:
  test::TempDir dir_;
};

// The files of a workspace after every job has run on the untouched examples.
const Snapshot& completeOutputs();

test::CommandResult runCli(const Workspace& ws, Job job, const std::string& extra = {});

// Runs the job in this process through the command line's session, over the
// given file layer, with the paths that mervox-cli would hand it (absolute).
test::CommandResult runInSession(const Workspace& ws, Job job, FileLayer& files);

// Checks that the files are exactly as expected; on a difference names the
// file and the first differing byte.
void expectFiles(const Snapshot& actual, const Snapshot& expected, const std::string& context);

// Sets the file's expected state to what the complete run writes.
void expectComplete(Snapshot& expected, const std::string& name);

// Lays out a workspace with prepare, runs the job through mervox-cli and
// checks the exit status, all of stderr and every file: as before the run,
// but for the outputs named in complete, which hold what the complete run writes.
void expectRun(Job job, const std::function<void(Workspace&)>& prepare, int status, const std::string& err,
               const std::vector<std::string>& complete, const std::string& context);

}  // namespace mervox::faults
