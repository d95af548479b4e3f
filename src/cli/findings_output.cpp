#include "cli/findings_output.h"

namespace mervox::cli {

DiagnosticForm formNamed(const std::string& name) { return diagnosticFormNamed(name).value_or(DiagnosticForm::gcc); }

std::string findingsText(const std::vector<Diagnostic>& findings, DiagnosticForm form,
                         const std::vector<const DiagnosticRule*>& rules, bool withSeverity,
                         const std::vector<JsonField>& head) {
  switch (form) {
    case DiagnosticForm::json: return jsonDocument(findings, head);
    case DiagnosticForm::sarif: return sarifDocument(findings, {"mervox-cli", MERVOX_VERSION, rules});
    case DiagnosticForm::gcc:
    case DiagnosticForm::github: break;
  }
  std::string text;
  for (const Diagnostic& finding : findings) {
    text += form == DiagnosticForm::github ? githubLine(finding) : gccLine(finding, withSeverity);
    text += '\n';
  }
  return text;
}

}  // namespace mervox::cli
