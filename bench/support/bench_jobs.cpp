/*
 * Ties each benchmark job to the call that runs it and to functions that list the files it reads
 * and writes, so a caller can run a job and size its I/O from one table row. A caller picks a row
 * by name or walks the table, asks for a data set of some size, and passes both to runOnDisk. Data
 * sets are written on first request and shared by later runs in the process, while the session and
 * record lists are built anew for each run.
 */
#include "support/bench_jobs.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "app/aspects_file.h"
#include "codegen/code_generator.h"
#include "hints/component_hints.h"
#include "hints/help_file.h"
#include "hints/hints_merge.h"
#include "reports/aspect_report.h"
#include "reports/group_report.h"
#include "support/quiet_front_end.h"

namespace fs = std::filesystem;

namespace mervox::bench {
namespace {

std::vector<std::string> with(std::vector<std::string> files, const std::vector<std::string>& more) {
  files.insert(files.end(), more.begin(), more.end());
  return files;
}

// These names are joined to outputDir with a slash; the table's paths built on dir add none,
// because dir already ends in one.
std::vector<std::string> inOutput(const DatasetFiles& d, std::initializer_list<const char*> names) {
  std::vector<std::string> paths;
  for (const char* name : names) paths.push_back(d.outputDir + "/" + name);
  return paths;
}

InputFile at(const std::string& path) { return InputFile::at(path); }

void runGenerateCode(Session& s, RecordLists& lists, const DatasetFiles& d) { generateCode(s, lists, at(d.aspects)); }
void runAspectReport(Session& s, RecordLists& lists, const DatasetFiles& d) {
  // The sources are passed by position, so pascalSources must hold at least three paths, in the
  // order DatasetFiles gives them.
  generateAspectReport(s, lists,
                       {at(d.aspects), {at(d.pascalSources[0]), at(d.pascalSources[1]), at(d.pascalSources[2])}});
}
void runGroupReport(Session& s, RecordLists& lists, const DatasetFiles& d) {
  generateGroupAspectsReport(s, lists, {at(d.aspects), at(d.groups)});
}
// The record lists go unnamed here because this job needs none; the parameter stays so that the
// function fits BenchJob::run.
void runComponentHints(Session& s, RecordLists&, const DatasetFiles& d) {
  generateComponentsList(s, {at(d.formsDir), at(d.controls)});
}
void runMergeHints(Session& s, RecordLists&, const DatasetFiles& d) {
  mergeTwoAspectHintFiles(s, {at(d.aspects), at(d.hints)});
}
void runHelpFile(Session& s, RecordLists&, const DatasetFiles& d) {
  generateAspectsHelpFile(s, {at(d.groups), at(d.hints)});
}
void loadAspects(Session& s, RecordLists& lists, const DatasetFiles& d) {
  loadAspectsFromTabFile(s, lists.aspectList, at(d.aspects));
}

// ComponentHints has controls among both its inputs and its outputs, so a repeated run on one data
// set reads the file the previous run left. LoadAspects only fills a list in memory, hence its
// empty outputs.
const std::vector<BenchJob> kJobs = {
    {"GenerateCode", runGenerateCode, [](const DatasetFiles& d) { return std::vector<std::string>{d.aspects}; },
     [](const DatasetFiles& d) {
       return inOutput(d, {"ugenkeys.pas", "ugen_sky.pas", "ugen_crp.pas", "ugen_drw.pas", "ugen_g1.pas",
                           "ugen_g2.pas", "ugen_g3.pas"});
     }},
    {"AspectReport", runAspectReport, [](const DatasetFiles& d) { return with({d.aspects}, d.pascalSources); },
     [](const DatasetFiles& d) { return inOutput(d, {"asp_rep.txt"}); }},
    {"GroupReport", runGroupReport,
     [](const DatasetFiles& d) { return std::vector<std::string>{d.aspects, d.groups}; },
     [](const DatasetFiles& d) { return inOutput(d, {"asp_grp.txt"}); }},
    {"ComponentHints", runComponentHints, [](const DatasetFiles& d) { return with({d.controls}, d.formUnits); },
     [](const DatasetFiles& d) { return std::vector<std::string>{d.controls}; }},
    {"MergeHints", runMergeHints,
     [](const DatasetFiles& d) { return std::vector<std::string>{d.aspects, d.hints}; },
     [](const DatasetFiles& d) { return std::vector<std::string>{d.dir + "newhints.tab"}; }},
    {"HelpFile", runHelpFile,
     [](const DatasetFiles& d) { return std::vector<std::string>{d.groups, d.hints}; },
     [](const DatasetFiles& d) { return std::vector<std::string>{d.dir + "asphelp.rtf"}; }},
    {"LoadAspects", loadAspects, [](const DatasetFiles& d) { return std::vector<std::string>{d.aspects}; },
     [](const DatasetFiles&) { return std::vector<std::string>{}; }},
};

// The folder of this run's data sets, removed at exit; MERVOX_BENCH_DATA names
// a folder that is used instead and kept, with the outputs of the last runs.
class Scratch {
 public:
  Scratch() {
    const char* kept = std::getenv("MERVOX_BENCH_DATA");
    // A variable that is set but empty counts as unset, so the temporary folder is used and
    // removed.
    keep_ = kept && *kept;
    // The process id keeps simultaneous runs apart: process 42 asking for 1000 aspects gets
    // mervox-bench-42/1000 under the temporary directory.
    root_ = keep_ ? std::string(kept)
                  : (fs::temp_directory_path() / ("mervox-bench-" + std::to_string(::getpid()))).string();
  }
  ~Scratch() {
    // The error_code overload reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ec;
    if (!keep_) fs::remove_all(root_, ec);
  }
  const DatasetFiles& dataset(std::size_t aspects) {
    auto it = made_.find(aspects);
    if (it == made_.end())
      it = made_.emplace(aspects, writeDataset(root_ + "/" + std::to_string(aspects), aspects)).first;
    // Map entries do not move when others are added, so a reference handed out earlier stays valid
    // after another size is requested.
    return it->second;
  }

 private:
  bool keep_ = false;
  std::string root_;
  std::map<std::size_t, DatasetFiles> made_;
};

}  // namespace

const std::vector<BenchJob>& benchJobs() { return kJobs; }

const BenchJob& benchJob(const std::string& name) {
  for (const BenchJob& job : kJobs)
    if (name == job.name) return job;
  // The match is exact, including case: "HelpFile" is found, "helpfile" ends here.
  throw std::invalid_argument("no job " + name);
}

const DatasetFiles& dataset(std::size_t aspects) {
  // Built on the first call and destroyed at normal program exit, so returned references must not
  // be used after that.
  static Scratch scratch;
  return scratch.dataset(aspects);
}

void runOnDisk(const BenchJob& job, const DatasetFiles& files) {
  QuietStatus status;
  QuietMessages messages;
  NoDialogs chooser;
  // The session is declared after the front-end objects it is given, so it is destroyed before
  // them.
  Session session(status, chooser, messages, diskFiles(), files.outputDir, "", ".");
  RecordLists lists;
  job.run(session, lists, files);
  if (messages.shown) throw std::runtime_error(std::string(job.name) + " showed a message");
}

}  // namespace mervox::bench
