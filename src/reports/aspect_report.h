// The aspect report: the aspects of aspects.tab against the variables declared
// in the aspect blocks of uhrecs.pas, uhsketch.pas and uhsack.pas, written to
// asp_rep.txt.
#pragma once

#include <array>

#include "app/input_file.h"

namespace mervox {

class Session;
struct RecordLists;

struct AspectReportInputs {
  InputFile aspects;
  std::array<InputFile, 3> pascalSources;  // uhrecs.pas, uhsketch.pas, uhsack.pas
};

// The "Generate aspect report." job: reloads lists.aspectList, refills
// lists.variableList and lists.matchedList and writes asp_rep.txt into the
// current directory. Raises mervox::Error on failure. When the session takes
// findings, it also notes each finding of the report, at its place: a type
// mismatch at the aspect's row and at the variable's declaration, an aspect
// without a variable at its row, a variable without an aspect at its
// declaration.
void generateAspectReport(Session& session, RecordLists& lists, const AspectReportInputs& inputs);

}  // namespace mervox
