#include "lint/lint_job.h"

#include "app/session.h"
#include "lint/table_lint.h"

namespace mervox {

void lintAspectsFile(Session& session, AspectList& aspectList, const std::string& path, DiagnosticList& findings) {
  session.setStatus("Starting...");
  session.setStatus("Loading aspects from tab file...");
  TextReader f = TextReader::open(session.files(), path);
  session.setStatus("Checking the table...");
  lintAspectsTable(std::move(f), aspectList, session.decimalSeparator(), findings);
}

}  // namespace mervox
