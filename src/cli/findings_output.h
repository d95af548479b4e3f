// The findings of a command as it prints them, in the form that --format
// asks for.
#pragma once

#include <string>
#include <vector>

#include "textio/diagnostic_forms.h"

namespace mervox::cli {

// The form named by --format; the value is checked before the job starts.
DiagnosticForm formNamed(const std::string& name);

// mervox-cli as the tool of a SARIF log, with the rules of a command.
DiagnosticTool mervoxTool(const std::vector<const DiagnosticRule*>& rules);

}  // namespace mervox::cli
