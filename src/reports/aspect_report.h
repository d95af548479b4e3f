// The aspect report: the aspects of aspects.tab against the variables declared
// in the aspect blocks of uhrecs.pas, uhsketch.pas and uhsack.pas, written to
// asp_rep.txt.
#pragma once

namespace mervox {

class Session;

// The "Generate aspect report." job. Raises mervox::Error on failure.
void generateReport(Session& session);

}  // namespace mervox
