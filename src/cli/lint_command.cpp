// mervox-cli lint: every finding of the linter about aspects.tab (and
// groups.tab), in the form --format asks for: by default one a line in the
// form compilers, editors and CI annotations read, then a summary.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string_view>

#include "aspects/aspect_list.h"
#include "cli/command_arguments.h"
#include "cli/findings_output.h"
#include "cli/job_run.h"
#include "lint/lint_job.h"
#include "lint/lint_rules.h"
#include "textio/json_text.h"
#include "textio/paths.h"

namespace mervox::cli {
namespace {

// The rules that --disable names (checked before the job starts).
std::set<std::string_view> disabledRules(std::string_view list) {
  std::set<std::string_view> names;
  while (!list.empty()) {
    const std::size_t comma = std::min(list.find(','), list.size());
    if (const DiagnosticRule* rule = lintRuleNamed(list.substr(0, comma))) names.insert(rule->name);
    list.remove_prefix(std::min(comma + 1, list.size()));
  }
  return names;
}

struct Counts {
  std::size_t errors = 0;
  std::size_t warnings = 0;
};

Counts countsOf(const std::vector<Diagnostic>& findings, const std::string& path) {
  Counts counts;
  for (const Diagnostic& finding : findings)
    if (finding.path == path) ++(finding.severity() == Severity::error ? counts.errors : counts.warnings);
  return counts;
}

std::string counted(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "aspects.tab: 1 error, 2 warnings (35 rows)"; "no warnings" when there is nothing.
std::string summaryLine(const std::string& path, Counts counts, std::size_t rows) {
  std::string found;
  if (counts.errors > 0) found = counted(counts.errors, "error", "errors");
  if (counts.warnings > 0 || counts.errors == 0) {
    if (!found.empty()) found += ", ";
    found += counts.warnings == 0 ? "no warnings" : counted(counts.warnings, "warning", "warnings");
  }
  return escapeControls(path) + ": " + found + " (" + counted(rows, "row", "rows") + ")\n";
}

}  // namespace

int runLint(const LintArguments& arguments) {
  const std::set<std::string_view> disabled = disabledRules(arguments.disable);
  LintInputs inputs{arguments.aspects, arguments.groups};
  // groups.tab beside the aspects is read when it is there.
  if (inputs.groups.empty() && diskFiles().exists("groups.tab")) inputs.groups = "groups.tab";
  JobRun run(arguments.verbose, {});
  AspectList aspectList;
  DiagnosticList findings;
  LintCounts rows;
  const int status = run.run([&](Session& session) { rows = lintTables(session, aspectList, inputs, findings); });
  if (status != kDone) return status;
  std::vector<Diagnostic> shown = findings.sorted();
  std::erase_if(shown, [&](const Diagnostic& d) { return disabled.count(d.rule->name) != 0; });
  if (shown.empty() && arguments.quiet) return kDone;

  const DiagnosticForm form = formNamed(arguments.format);
  const Counts aspects = countsOf(shown, inputs.aspects);
  const Counts groups = rows.groupRows ? countsOf(shown, inputs.groups) : Counts{};
  std::vector<JsonField> head = {{"aspects", jsonString(inputs.aspects)}, {"rows", std::to_string(rows.aspectRows)}};
  if (rows.groupRows) {
    head.push_back({"groups", jsonString(inputs.groups)});
    head.push_back({"groupRows", std::to_string(*rows.groupRows)});
  }
  head.push_back({"errors", std::to_string(aspects.errors + groups.errors)});
  head.push_back({"warnings", std::to_string(aspects.warnings + groups.warnings)});
  // Every byte of a finding goes out, a NUL of the table's texts included.
  const auto print = [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); };
  writeFindings(shown, {form, true, mervoxTool(lintRules()), head}, print);
  if (form == DiagnosticForm::gcc || form == DiagnosticForm::github) {
    print(summaryLine(inputs.aspects, aspects, rows.aspectRows));
    if (rows.groupRows) print(summaryLine(inputs.groups, groups, *rows.groupRows));
  }
  return shown.empty() ? kDone : kFailed;
}

}  // namespace mervox::cli
