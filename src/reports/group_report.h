// The group aspect report: aspects.tab against groups.tab by identifier,
// written to asp_grp.txt.
#pragma once

namespace mervox {

class DiagnosticList;
class Session;

// The "Generate group aspect report." job. Raises mervox::Error on failure.
void generateGroupAspectsReport(Session& session);
// The same job that also adds each finding of the report to diagnostics, at
// its place: an aspect missing from groups.tab at its row of aspects.tab, a
// groups row missing from aspects.tab or matched twice at its row.
void generateGroupAspectsReportWithDiagnostics(Session& session, DiagnosticList& diagnostics);

}  // namespace mervox
