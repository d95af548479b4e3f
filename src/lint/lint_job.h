// The lint job: the aspects table read as code generation reads it, and
// every finding of the linter about it.
#pragma once

#include <string>

#include "textio/diagnostics.h"

namespace mervox {

class AspectList;
class Session;

// Shows "Starting..." and "Loading aspects from tab file...", reads the table
// at path into aspectList, shows "Checking the table..." and adds the
// findings to findings. Errors that stop the reading are raised with their places.
void lintAspectsFile(Session& session, AspectList& aspectList, const std::string& path, DiagnosticList& findings);

}  // namespace mervox
