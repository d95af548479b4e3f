/*
 * Runs the two table linters one after the other, with their findings going to one list and their
 * row counts into the result. An error on opening a table leaves the job at once.
 */
#include "lint/lint_job.h"

#include "app/session.h"
#include "lint/groups_lint.h"
#include "lint/table_lint.h"

namespace mervox {

LintCounts lintTables(Session& session, AspectList& aspectList, const LintInputs& inputs, DiagnosticList& findings) {
  LintCounts counts;
  session.setStatus("Starting...");
  session.setStatus("Loading aspects from tab file...");
  TextReader aspects = TextReader::open(session.files(), inputs.aspects);
  session.setStatus("Checking the table...");
  counts.aspectRows = lintAspectsTable(std::move(aspects), aspectList, session.decimalSeparator(), findings);
  // groupRows stays nullopt here, which is distinct from 0 for a groups table without rows.
  if (inputs.groups.empty()) return counts;
  session.setStatus("Loading aspects from groups file...");
  TextReader groups = TextReader::open(session.files(), inputs.groups);
  session.setStatus("Checking the groups table...");
  counts.groupRows = lintGroupsTable(std::move(groups), findings);
  return counts;
}

}  // namespace mervox
