// The forms a list of findings is printed in: gcc's (one line a finding, as
// compilers, editors and CI annotations read it), one JSON document, SARIF
// 2.1.0 (code-scanning tools), and GitHub's workflow commands.
#pragma once

#include <functional>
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

// The program whose findings a SARIF log holds, and every rule it has.
struct DiagnosticTool {
  std::string_view name;
  std::string_view version;
  std::vector<const DiagnosticRule*> rules;
};

// How a list of findings is printed.
struct DiagnosticPrinting {
  DiagnosticForm form = DiagnosticForm::gcc;
  bool withSeverity = true;     // gcc's form: "warning: " or "error: " before the text
  DiagnosticTool tool;          // SARIF's
  std::vector<JsonField> head;  // JSON's fields before the findings
};

// Writes the findings as printing says, piece by piece (each at most a few
// tens of kilobytes) to write:
// - gcc and github: one line a finding, each ended by "\n";
// - json: one document, the fields of head, then "findings", an array of
//   objects with "file", "line", "severity", "rule" and "message" (the text
//   without the rule), texts shown as json_text.h says;
// - sarif: a SARIF 2.1.0 log of one run: the tool with its rules (id, short
//   description, default level and, where a rule has one, its claim as a
//   property), and one result for each finding, located by the file's path
//   as a relative URI reference (bytes other than letters, digits, "-", ".",
//   "_", "~" and "/" percent-encoded) and its line.
void writeFindings(const std::vector<Diagnostic>& findings, const DiagnosticPrinting& printing,
                   const std::function<void(std::string_view)>& write);

}  // namespace mervox
