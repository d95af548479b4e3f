/*
 * Turns a --format name into a diagnostic form, gcc's when the name is unknown, and describes
 * mervox-cli as a findings tool.
 */
#include "cli/findings_output.h"

namespace mervox::cli {

DiagnosticForm formNamed(const std::string& name) { return diagnosticFormNamed(name).value_or(DiagnosticForm::gcc); }

DiagnosticTool mervoxTool(const std::vector<const DiagnosticRule*>& rules) {
  return {"mervox-cli", MERVOX_VERSION, rules};
}

}  // namespace mervox::cli
