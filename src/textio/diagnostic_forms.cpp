#include "textio/diagnostic_forms.h"

#include <algorithm>

#include "textio/json_text.h"
#include "textio/paths.h"

namespace mervox {
namespace {

// GitHub's escapes of a workflow command's data, and of its properties.
std::string githubEscaped(std::string_view text, bool property) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '%': out += "%25"; break;
      case '\r': out += "%0D"; break;
      case '\n': out += "%0A"; break;
      case ':': out += property ? "%3A" : ":"; break;
      case ',': out += property ? "%2C" : ","; break;
      default: out += c;
    }
  }
  return out;
}

// A path as a relative URI reference.
std::string uriOf(std::string_view path) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri;
  for (char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0xF];
    }
  }
  return uri;
}

std::string_view ruleName(const Diagnostic& finding) { return finding.rule->name; }

}  // namespace

std::optional<DiagnosticForm> diagnosticFormNamed(std::string_view name) {
  if (name == "gcc") return DiagnosticForm::gcc;
  if (name == "json") return DiagnosticForm::json;
  if (name == "sarif") return DiagnosticForm::sarif;
  if (name == "github") return DiagnosticForm::github;
  return std::nullopt;
}

std::string gccLine(const Diagnostic& finding, bool withSeverity) {
  std::string line = escapeControls(finding.path);
  line += ':';
  line += std::to_string(finding.line);
  line += ": ";
  if (withSeverity) {
    line += severityName(finding.severity());
    line += ": ";
  }
  line += finding.text;
  line += " [";
  line += ruleName(finding);
  line += ']';
  return line;
}

std::string githubLine(const Diagnostic& finding) {
  return "::" + std::string(severityName(finding.severity())) + " file=" + githubEscaped(finding.path, true) +
         ",line=" + std::to_string(finding.line) + ",title=" + githubEscaped(ruleName(finding), true) +
         "::" + githubEscaped(finding.text, false);
}

std::string jsonDocument(const std::vector<Diagnostic>& findings, const std::vector<JsonField>& head) {
  std::string out = "{\n";
  for (const auto& [key, value] : head) {
    out += "  ";
    appendJsonString(out, key);
    out += ": ";
    out += value;
    out += ",\n";
  }
  out += "  \"findings\": [";
  for (std::size_t i = 0; i < findings.size(); ++i) {
    const Diagnostic& finding = findings[i];
    out += i == 0 ? "\n    {\"file\": " : ",\n    {\"file\": ";
    appendJsonString(out, finding.path);
    out += ", \"line\": " + std::to_string(finding.line) + ", \"severity\": ";
    appendJsonString(out, severityName(finding.severity()));
    out += ", \"rule\": ";
    appendJsonString(out, ruleName(finding));
    out += ", \"message\": ";
    appendJsonString(out, finding.text);
    out += '}';
  }
  out += findings.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return out;
}

std::string sarifDocument(const std::vector<Diagnostic>& findings, const DiagnosticTool& tool) {
  std::string out =
      "{\n"
      "  \"$schema\": \"https://json.schemastore.org/sarif-2.1.0.json\",\n"
      "  \"version\": \"2.1.0\",\n"
      "  \"runs\": [\n"
      "    {\n"
      "      \"tool\": {\n"
      "        \"driver\": {\n"
      "          \"name\": ";
  appendJsonString(out, tool.name);
  out += ",\n          \"version\": ";
  appendJsonString(out, tool.version);
  out += ",\n          \"rules\": [";
  for (std::size_t i = 0; i < tool.rules.size(); ++i) {
    const DiagnosticRule& rule = *tool.rules[i];
    out += i == 0 ? "\n            {\"id\": " : ",\n            {\"id\": ";
    appendJsonString(out, rule.name);
    out += ", \"shortDescription\": {\"text\": ";
    appendJsonString(out, rule.summary);
    out += "}, \"defaultConfiguration\": {\"level\": ";
    appendJsonString(out, severityName(rule.severity));
    out += '}';
    if (!rule.claim.empty()) {
      out += ", \"properties\": {\"claim\": ";
      appendJsonString(out, rule.claim);
      out += '}';
    }
    out += '}';
  }
  out += tool.rules.empty() ? "]\n" : "\n          ]\n";
  out +=
      "        }\n"
      "      },\n"
      "      \"results\": [";
  for (std::size_t i = 0; i < findings.size(); ++i) {
    const Diagnostic& finding = findings[i];
    out += i == 0 ? "\n        {\"ruleId\": " : ",\n        {\"ruleId\": ";
    appendJsonString(out, ruleName(finding));
    const auto rule = std::find(tool.rules.begin(), tool.rules.end(), finding.rule);
    if (rule != tool.rules.end()) out += ", \"ruleIndex\": " + std::to_string(rule - tool.rules.begin());
    out += ", \"level\": ";
    appendJsonString(out, severityName(finding.severity()));
    out += ", \"message\": {\"text\": ";
    appendJsonString(out, finding.text);
    out += "}, \"locations\": [{\"physicalLocation\": {\"artifactLocation\": {\"uri\": ";
    appendJsonString(out, uriOf(finding.path));
    out += "}, \"region\": {\"startLine\": " + std::to_string(finding.line) + "}}}]}";
  }
  out += findings.empty() ? "]\n" : "\n      ]\n";
  out +=
      "    }\n"
      "  ]\n"
      "}\n";
  return out;
}

}  // namespace mervox
