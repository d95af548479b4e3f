// The forms a list of findings is printed in: gcc's (one line a finding, as
// compilers, editors and CI annotations read it), one JSON document, SARIF
// 2.1.0 (code-scanning tools), and GitHub's workflow commands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "textio/diagnostics.h"

namespace mervox {

enum class DiagnosticForm { gcc, json, sarif, github };

// The forms by name, in the order the help lists them: "gcc json sarif github".
inline constexpr const char* kDiagnosticFormNames = "gcc json sarif github";
std::optional<DiagnosticForm> diagnosticFormNamed(std::string_view name);

// "FILE:LINE: TEXT [RULE]", with "SEVERITY: " before the text when
// withSeverity. The file name's control characters are escaped; the text's
// bytes go out as they are.
std::string gccLine(const Diagnostic& finding, bool withSeverity);

// "::warning file=FILE,line=LINE,title=RULE::TEXT" ("::error" for an error),
// the values escaped as GitHub reads them: "%" as %25, CR as %0D, LF as %0A,
// and in the file and title also ":" as %3A and "," as %2C.
std::string githubLine(const Diagnostic& finding);

// A JSON value of a document's head, written as it stands (a number, or a
// string made with jsonString).
using JsonField = std::pair<std::string, std::string>;

// One JSON document: the fields of head, then "findings", an array of
// objects with "file", "line", "severity", "rule" and "message" (the text
// without the rule). Texts are shown as json_text.h says.
std::string jsonDocument(const std::vector<Diagnostic>& findings, const std::vector<JsonField>& head = {});

// The program whose findings a SARIF log holds, and every rule it has.
struct DiagnosticTool {
  std::string_view name;
  std::string_view version;
  std::vector<const DiagnosticRule*> rules;
};

// A SARIF 2.1.0 log of one run: the tool with its rules (id, short
// description, default level and, where a rule has one, its claim as a
// property), and one result for each finding, located by the file's path as
// a relative URI reference (bytes other than letters, digits, "-", ".", "_",
// "~" and "/" percent-encoded) and its line.
std::string sarifDocument(const std::vector<Diagnostic>& findings, const DiagnosticTool& tool);

}  // namespace mervox
