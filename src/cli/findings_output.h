// The findings of a command as it prints them, in the form that --format
// asks for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "textio/diagnostic_forms.h"

namespace mervox::cli {

// The form named by --format; the value is checked before the job starts.
DiagnosticForm formNamed(const std::string& name);

// The text of the findings, each line ended by "\n": one line a finding in
// gcc's form (with the severity when withSeverity) or GitHub's; or one JSON
// document (head's fields before the findings) or SARIF log of mervox-cli,
// which has the rules.
std::string findingsText(const std::vector<Diagnostic>& findings, DiagnosticForm form,
                         const std::vector<const DiagnosticRule*>& rules, bool withSeverity,
                         const std::vector<JsonField>& head = {});

}  // namespace mervox::cli
