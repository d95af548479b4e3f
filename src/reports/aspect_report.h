// The aspect report: the aspects of aspects.tab against the variables declared
// in the aspect blocks of uhrecs.pas, uhsketch.pas and uhsack.pas, written to
// asp_rep.txt.
#pragma once

namespace mervox {

class DiagnosticList;
class Session;

// The "Generate aspect report." job. Raises mervox::Error on failure.
void generateReport(Session& session);
// The same job that also adds each finding of the report to diagnostics, at
// its place: a type mismatch at the aspect's row and at the variable's
// declaration, an aspect without a variable at its row, a variable without
// an aspect at its declaration.
void generateReportWithDiagnostics(Session& session, DiagnosticList& diagnostics);

}  // namespace mervox
