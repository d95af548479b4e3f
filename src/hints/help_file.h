// The aspects help file: asphelp.rtf, the aspects with their hints under the
// headings and in the order of a groups table.
#pragma once

#include "app/input_file.h"

namespace mervox {

class Session;

struct HelpFileInputs {
  InputFile groups;  // the groups table that orders and heads the aspects
  InputFile hints;   // the aspect hints table
};

// Writes asphelp.rtf into the folder of the hints file.
void generateAspectsHelpFile(Session& session, const HelpFileInputs& inputs);

}  // namespace mervox
