/*
 * Runs one job on a session and turns its outcome into an exit status and printed results. The
 * constructor picks the session's file layer once: one that keeps the outputs for comparison under
 * check, one that reports unchanged files under ifChanged, otherwise the given layer itself.
 * printChangedOutputs() reads what the job left in the check layer, so run() must come first;
 * runReport() keeps that order and hooks its findings list into the session before the job. Errors
 * and findings go to stderr, changed names and diffs to stdout.
 */
#include "cli/job_run.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string_view>

#include "cli/findings_output.h"
#include "platform/locale.h"
#include "textio/paths.h"
#include "textio/unified_diff.h"

namespace mervox::cli {
namespace {

// The separators between the names of a path: on Windows a backslash too,
// which a diff's label writes as "/" ("a/out/ugenkeys.pas" for "out\ugenkeys.pas").
constexpr std::string_view kNameSeparators = endsFolder('\\') ? "/\\" : "/";

// The path under side ("a/", "b/") as git diff names it: without its empty
// and "." names, which git apply refuses ("a/out/ugenkeys.pas" for
// "./out//ugenkeys.pas", "a/tmp/x.tab" for "/tmp/x.tab").
std::string diffLabel(const char* side, std::string_view path) {
  std::string label = side;
  while (!path.empty()) {
    // With no separator left, find_first_of gives npos; min makes that the length of the path, so
    // the last name is taken whole.
    const std::size_t slash = std::min(path.find_first_of(kNameSeparators), path.size());
    const std::string_view name = path.substr(0, slash);
    path.remove_prefix(std::min(slash + 1, path.size()));
    if (name.empty() || name == ".") continue;
    // side already ends in "/", so only later names need one: "./out//x.pas" grows from "a/" to
    // "a/out" and then "a/out/x.pas".
    if (label.back() != '/') label += '/';
    label.append(name);
  }
  return label;
}

}  // namespace

std::string errorLine(const Error& error) {
  std::string line = "mervox-cli: ";
  if (!error.file().empty()) {
    line += escapeControls(error.file());
    // A line number is shown only along with a file, and only above 0: "mervox-cli:
    // aspects.tab:12: MESSAGE.".
    if (error.line() > 0) line += ":" + std::to_string(error.line());
    line += ": ";
  }
  line += error.message();
  line += ".";
  return line;
}

// check wins when ifChanged is set too. The new layer is owned by the caller's unique_ptr and
// returned by reference, so that pointer, and err for the callback, must live as long as the layer
// is used.
FileLayer& JobRun::layerFor(FileLayer& disk, const OutputOptions& outputs, std::unique_ptr<CheckedOutputs>& checked,
                            std::unique_ptr<ChangedOnlyFiles>& changedOnly, StatusAndErrorOutput& err, bool verbose) {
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

// Members are initialised in the order the class declares them, and session_ has to stay last:
// layerFor() fills checked_ and changedOnly_ while session_ is being built, and initialising them
// afterwards would throw away the layer the session refers to.
JobRun::JobRun(bool verbose, std::string outputDir, FileLayer& files, OutputOptions outputs)
    : err_(verbose, stderrShowsLiveStatus()),
      status_(err_),
      messages_(err_),
      outputs_(outputs),
      session_(status_, chooser_, messages_, layerFor(files, outputs_, checked_, changedOnly_, err_, verbose),
               std::move(outputDir), {}, platform::decimalSeparatorFromEnvironment()) {}

// Also settles the output when an exception that run() does not catch leaves the job.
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

bool JobRun::printChangedOutputs(const std::function<std::string(const std::string& path)>& name) {
  // checked_ is set only under --check.
  if (!checked_) return false;
  std::vector<const CheckedOutputs::Output*> changed;
  for (const CheckedOutputs::Output& output : checked_->outputs())
    if (checked_->differs(output)) changed.push_back(&output);
  // The names are printed in a loop of their own, so the whole list stands before the first diff.
  for (const CheckedOutputs::Output* output : changed) std::printf("%s\n", name(output->path).c_str());
  if (outputs_.diff)
    for (const CheckedOutputs::Output* output : changed) {
      // What counts is whether the file exists, not whether it has text: an empty file keeps its
      // "a/" label, and only a missing one becomes /dev/null.
      const std::optional<std::string> old = checked_->onDisk(output->path);
      const std::string diff =
          unifiedDiff(old.value_or(""), output->bytes, old ? diffLabel("a/", output->path) : "/dev/null",
                      diffLabel("b/", output->path));
      // Written by length, so a zero byte in an output does not cut the diff short.
      std::fwrite(diff.data(), 1, diff.size(), stdout);
    }
  return !changed.empty();
}

void JobRun::printDiagnostics(const DiagnosticList& diagnostics, DiagnosticForm form,
                              const std::vector<const DiagnosticRule*>& rules) {
  // The reports' findings in gcc's form have no severity: they are all warnings.
  writeFindings(diagnostics.sorted(), {form, false, mervoxTool(rules), {}},
                [this](std::string_view piece) { err_.text(piece); });
  std::fflush(stderr);
}

int runReport(JobRun& run, const ReportFindings& reported, const OutputOptions& outputs,
              const std::function<void(Session&)>& report) {
  if (!outputs.check && !reported.diagnostics) return run.run(report);
  DiagnosticList findings;
  // Must come before the run, or the job's findings would not reach the list. The list is local,
  // so the session must not add to it after this function returns.
  run.session().noteFindingsIn(&findings);
  const int status = run.run(report);
  // A failed report shows its error line alone, without the findings gathered so far.
  if (status != kDone) return status;
  run.printDiagnostics(findings, reported.form, reported.rules);
  // With --diagnostics alone, findings are printed but leave the exit status at 0.
  if (!outputs.check) return kDone;
  // The report by its bare name, as generate-code names its units.
  const bool changed = run.printChangedOutputs([](const std::string& path) { return fileNameOf(path); });
  // changed is computed beforehand, so the short circuit on findings cannot skip the printing. One
  // finding gives kFailed even when the report file would stay the same.
  return findings.empty() && !changed ? kDone : kFailed;
}

}  // namespace mervox::cli
