// The group aspect report: aspects.tab against groups.tab by identifier,
// written to asp_grp.txt.
#pragma once

namespace mervox {

class Session;

// The "Generate group aspect report." job. Raises mervox::Error on failure.
void generateGroupAspectsReport(Session& session);

}  // namespace mervox
