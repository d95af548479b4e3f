#include "cli/job_run.h"

#include <cstdio>
#include <new>

#include "textio/paths.h"
#include "textio/unified_diff.h"

namespace mervox::cli {

std::string errorLine(const Error& error) {
  std::string line = "mervox-cli: ";
  if (!error.file().empty()) {
    line += escapeControls(error.file());
    if (error.line() > 0) line += ":" + std::to_string(error.line());
    line += ": ";
  }
  line += error.message();
  line += ".";
  return line;
}

OutputOptions OutputOptions::of(const Arguments& arguments) {
  OutputOptions outputs{arguments.flag("check"), arguments.flag("diff"), arguments.flag("if-changed")};
  if (outputs.diff && !outputs.check) throw UsageError("option '--diff' requires --check");
  return outputs;
}

FileLayer& JobRun::layerFor(FileLayer& disk, const OutputOptions& outputs, std::unique_ptr<CheckedOutputs>& checked,
                            std::unique_ptr<ChangedOnlyFiles>& changedOnly, StatusAndErrorOutput& err,
                            bool verbose) {
  if (outputs.check) {
    checked = std::make_unique<CheckedOutputs>(disk);
    return *checked;
  }
  if (outputs.ifChanged) {
    changedOnly = std::make_unique<ChangedOnlyFiles>(disk, [&err, verbose](const std::string& path) {
      if (verbose) err.line(path + ": unchanged, left untouched");
    });
    return *changedOnly;
  }
  return disk;
}

JobRun::JobRun(bool verbose, std::string outputDir, FileLayer& files, OutputOptions outputs)
    : err_(verbose, stderrShowsLiveStatus()),
      status_(err_),
      messages_(err_),
      outputs_(outputs),
      session_(status_, chooser_, messages_, layerFor(files, outputs_, checked_, changedOnly_, err_, verbose),
               std::move(outputDir), {}) {}

JobRun::~JobRun() { err_.settle(); }

int JobRun::run(const std::function<void(Session&)>& job) {
  try {
    job(session_);
  } catch (const Error& e) {
    err_.line(errorLine(e));
    return kFailed;
  } catch (const std::bad_alloc&) {
    err_.line(errorLine(Error("Out of memory")));
    return kFailed;
  }
  err_.settle();
  return kDone;
}

std::vector<const CheckedOutputs::Output*> JobRun::changedOutputs() {
  std::vector<const CheckedOutputs::Output*> changed;
  if (!checked_) return changed;
  for (const CheckedOutputs::Output& output : checked_->outputs())
    if (checked_->differs(output)) changed.push_back(&output);
  return changed;
}

void JobRun::printChangedOutputs(const std::vector<const CheckedOutputs::Output*>& changed,
                                 const std::function<std::string(const std::string& path)>& name) {
  if (name)
    for (const CheckedOutputs::Output* output : changed) std::printf("%s\n", name(output->path).c_str());
  if (outputs_.diff)
    for (const CheckedOutputs::Output* output : changed) {
      const std::optional<std::string> old = checked_->onDisk(output->path);
      const std::string diff =
          unifiedDiff(old.value_or(""), output->bytes, output->path + (old ? "" : " (missing)"), output->path);
      std::fwrite(diff.data(), 1, diff.size(), stdout);
    }
}

void JobRun::printDiagnostics(const DiagnosticList& diagnostics) {
  for (const Diagnostic& diagnostic : diagnostics.sorted()) err_.line(placed(diagnostic));
}

int runReport(JobRun& run, const Arguments& arguments, const OutputOptions& outputs,
              const std::function<void(Session&)>& report) {
  if (!outputs.check && !arguments.flag("diagnostics")) return run.run(report);
  DiagnosticList findings;
  run.session().noteFindingsIn(&findings);
  const int status = run.run(report);
  if (status != kDone) return status;
  run.printDiagnostics(findings);
  if (!outputs.check) return kDone;
  run.printChangedOutputs(run.changedOutputs(), nullptr);
  return findings.empty() ? kDone : kFailed;
}

}  // namespace mervox::cli
