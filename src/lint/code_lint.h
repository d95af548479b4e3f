// The checks of an aspects table against what the code generator makes of it:
// where generation stops, what Free Pascal rejects in the seven units, and
// aspects that no creation procedure creates.
#pragma once

#include "aspects/aspect_list.h"
#include "textio/diagnostics.h"

namespace mervox {

// Free Pascal rejects a procedure of about 3,400 aspect creations as too
// complex; from this many on the linter warns.
inline constexpr std::size_t kMostAspectsInACreation = 3000;

// Adds the findings about the units that aspects, loaded from file, give.
void lintGeneratedCode(const AspectList& aspects, std::shared_ptr<const FileText> file, DiagnosticList& findings);

}  // namespace mervox
