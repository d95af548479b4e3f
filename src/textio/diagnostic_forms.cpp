/*
 * Turns a list of findings, in the order given, into text of one of four forms. writeFindings
 * chooses the form; the writers append to the buffer of a Pieces object, which passes it to the
 * caller's function whenever it has grown enough and once more at the end. ShownPaths keeps the
 * escaped form of each path, since many findings can share a file. The single-line functions use
 * the same line builders as the list, so both give the same text.
 */
#include "textio/diagnostic_forms.h"

#include <algorithm>
#include <unordered_map>

#include "textio/json_text.h"
#include "textio/paths.h"

namespace mervox {
namespace {

// GitHub's escapes of a workflow command's data, and of its properties.
void appendGithubEscaped(std::string& out, std::string_view text, bool property) {
  // One pass over the input, so the "%" of an escape just written is not escaped again: "50%" and
  // a line feed become "50%25%0A".
  for (char c : text) {
    switch (c) {
      case '%': out += "%25"; break;
      case '\r': out += "%0D"; break;
      case '\n': out += "%0A"; break;
      // Colons and commas separate the parts of a command's properties, but are plain text in its
      // message.
      case ':': out += property ? "%3A" : ":"; break;
      case ',': out += property ? "%2C" : ","; break;
      default: out += c;
    }
  }
}

// A path as a relative URI reference.
std::string uriOf(std::string_view path) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri;
  for (char c : path) {
    // Where char is signed, a byte from 0x80 up would be negative, and its shifted value would
    // index before the start of kHex.
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      uri += c;
    } else {
      uri += '%';
      // High half first: a blank, 0x20, becomes "%20".
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0xF];
    }
  }
  return uri;
}

// What the files' names become in the lines, made once for each file.
class ShownPaths {
 public:
  explicit ShownPaths(std::string (*show)(std::string_view)) : show_(show) {}
  const std::string& operator()(std::string_view path) {
    // The same address and length count as the same path, without comparing characters. The paths
    // passed in must therefore stay in place, unchanged, while this object is in use.
    if (path.data() == last_.data() && path.size() == last_.size()) return lastShown_;
    last_ = path;
    // The map owns its keys and finds a path by its text, so equal paths stored at different
    // addresses are converted once.
    auto it = shown_.find(std::string(path));
    if (it == shown_.end()) it = shown_.emplace(std::string(path), show_(path)).first;
    lastShown_ = it->second;
    // The reference is good until the next call with another path, which overwrites lastShown_.
    return lastShown_;
  }

 private:
  std::string (*show_)(std::string_view);
  std::unordered_map<std::string, std::string> shown_;
  std::string_view last_;
  std::string lastShown_;
};

// Has the signature that ShownPaths takes, and escapes as for a property: "a:b.pas" becomes
// "a%3Ab.pas".
std::string githubPath(std::string_view path) {
  std::string out;
  appendGithubEscaped(out, path, true);
  return out;
}

// The path must come already escaped, as gccLine and writeFindings pass it. No line end is added.
void appendGccLine(std::string& out, const Diagnostic& finding, const std::string& path, bool withSeverity) {
  out += path;
  out += ':';
  out += std::to_string(finding.line);
  out += ": ";
  if (withSeverity) {
    out += severityName(finding.severity());
    out += ": ";
  }
  out += finding.text;
  out += " [";
  out += finding.rule->name;
  out += "]";
}

void appendGithubLine(std::string& out, const Diagnostic& finding, const std::string& path) {
  out += "::";
  // The severity's name serves as the command's name: both "warning" and "error" are workflow
  // commands.
  out += severityName(finding.severity());
  out += " file=";
  out += path;
  out += ",line=";
  out += std::to_string(finding.line);
  out += ",title=";
  appendGithubEscaped(out, finding.rule->name, true);
  out += "::";
  appendGithubEscaped(out, finding.text, false);
}

// The text in pieces: appended to, and handed on once it has grown.
class Pieces {
 public:
  // The extra 1024 bytes leave room for the finding that crosses the limit, so that a usual one
  // needs no reallocation.
  explicit Pieces(const std::function<void(std::string_view)>& write) : write_(write) { text.reserve(kPiece + 1024); }
  // Hands on the remainder, so the writers need no last flush. The function is held by reference
  // and must still exist here.
  ~Pieces() { flush(); }
  // Hands the text on once a piece is full.
  void next() {
    // Called between findings, so a piece ends after a whole finding and can be longer than
    // kPiece.
    if (text.size() >= kPiece) flush();
  }
  void flush() {
    // The function gets a view of the buffer, valid only during the call. Empty text is not handed
    // on: in the line forms, a list without findings never calls it.
    if (!text.empty()) write_(text);
    text.clear();
  }
  std::string text;

 private:
  static constexpr std::size_t kPiece = 65536;
  const std::function<void(std::string_view)>& write_;
};

void writeJson(const std::vector<Diagnostic>& findings, const std::vector<JsonField>& head, Pieces& out) {
  std::string& t = out.text;
  t += "{\n";
  for (const auto& [key, value] : head) {
    t += "  ";
    appendJsonString(t, key);
    t += ": ";
    // The value goes in raw and must already be valid JSON. The comma after it is always right,
    // because "findings" follows.
    t += value;
    t += ",\n";
  }
  t += "  \"findings\": [";
  ShownPaths paths(jsonString);
  for (std::size_t i = 0; i < findings.size(); ++i) {
    const Diagnostic& finding = findings[i];
    // The comma goes before each finding but the first, so none is left hanging before the closing
    // bracket.
    t += i == 0 ? "\n    {\"file\": " : ",\n    {\"file\": ";
    t += paths(finding.path);
    t += ", \"line\": " + std::to_string(finding.line) + ", \"severity\": ";
    appendJsonString(t, severityName(finding.severity()));
    t += ", \"rule\": ";
    appendJsonString(t, finding.rule->name);
    t += ", \"message\": ";
    appendJsonString(t, finding.text);
    t += '}';
    out.next();
  }
  t += findings.empty() ? "]\n}\n" : "\n  ]\n}\n";
}

void writeSarif(const std::vector<Diagnostic>& findings, const DiagnosticTool& tool, Pieces& out) {
  std::string& t = out.text;
  t += "{\n"
       "  \"$schema\": \"https://json.schemastore.org/sarif-2.1.0.json\",\n"
       "  \"version\": \"2.1.0\",\n"
       "  \"runs\": [\n"
       "    {\n"
       "      \"tool\": {\n"
       "        \"driver\": {\n"
       "          \"name\": ";
  appendJsonString(t, tool.name);
  t += ",\n          \"version\": ";
  appendJsonString(t, tool.version);
  t += ",\n          \"rules\": [";
  // Maps a rule's address to its position in the rules array, which the results below refer to.
  // For a rule listed twice, emplace keeps the first position.
  std::unordered_map<const DiagnosticRule*, std::size_t> indexOf;
  for (std::size_t i = 0; i < tool.rules.size(); ++i) {
    const DiagnosticRule& rule = *tool.rules[i];
    indexOf.emplace(&rule, i);
    t += i == 0 ? "\n            {\"id\": " : ",\n            {\"id\": ";
    appendJsonString(t, rule.name);
    t += ", \"shortDescription\": {\"text\": ";
    appendJsonString(t, rule.summary);
    t += "}, \"defaultConfiguration\": {\"level\": ";
    appendJsonString(t, severityName(rule.severity));
    t += '}';
    if (!rule.claim.empty()) {
      t += ", \"properties\": {\"claim\": ";
      appendJsonString(t, rule.claim);
      t += '}';
    }
    t += '}';
  }
  t += tool.rules.empty() ? "]\n" : "\n          ]\n";
  t += "        }\n"
       "      },\n"
       "      \"results\": [";
  // Percent-encoding comes first, then the JSON quotes, which the encoding would otherwise turn
  // into "%22".
  ShownPaths uris([](std::string_view path) { return jsonString(uriOf(path)); });
  for (std::size_t i = 0; i < findings.size(); ++i) {
    const Diagnostic& finding = findings[i];
    t += i == 0 ? "\n        {\"ruleId\": " : ",\n        {\"ruleId\": ";
    appendJsonString(t, finding.rule->name);
    // A rule that is not among the tool's rules gets no index; its ruleId still names it.
    if (auto rule = indexOf.find(finding.rule); rule != indexOf.end())
      t += ", \"ruleIndex\": " + std::to_string(rule->second);
    t += ", \"level\": ";
    appendJsonString(t, severityName(finding.severity()));
    t += ", \"message\": {\"text\": ";
    appendJsonString(t, finding.text);
    t += "}, \"locations\": [{\"physicalLocation\": {\"artifactLocation\": {\"uri\": ";
    t += uris(finding.path);
    t += "}, \"region\": {\"startLine\": " + std::to_string(finding.line) + "}}}]}";
    out.next();
  }
  t += findings.empty() ? "]\n" : "\n      ]\n";
  t += "    }\n"
       "  ]\n"
       "}\n";
}

}  // namespace

// Names match exactly, case included: "JSON" gives nullopt. A new form needs its name here and in
// kDiagnosticFormNames.
std::optional<DiagnosticForm> diagnosticFormNamed(std::string_view name) {
  if (name == "gcc") return DiagnosticForm::gcc;
  if (name == "json") return DiagnosticForm::json;
  if (name == "sarif") return DiagnosticForm::sarif;
  if (name == "github") return DiagnosticForm::github;
  return std::nullopt;
}

std::string gccLine(const Diagnostic& finding, bool withSeverity) {
  std::string line;
  appendGccLine(line, finding, escapeControls(finding.path), withSeverity);
  return line;
}

std::string githubLine(const Diagnostic& finding) {
  std::string line;
  appendGithubLine(line, finding, githubPath(finding.path));
  return line;
}

void writeFindings(const std::vector<Diagnostic>& findings, const DiagnosticPrinting& printing,
                   const std::function<void(std::string_view)>& write) {
  // Its destructor runs on every return below, so the last piece is out before the caller goes on.
  Pieces out(write);
  switch (printing.form) {
    case DiagnosticForm::json: return writeJson(findings, printing.head, out);
    case DiagnosticForm::sarif: return writeSarif(findings, printing.tool, out);
    case DiagnosticForm::gcc:
    case DiagnosticForm::github: break;
  }
  const bool github = printing.form == DiagnosticForm::github;
  // Each form escapes paths its own way; both functions take a view and return a string, so either
  // fits.
  ShownPaths paths(github ? githubPath : escapeControls);
  for (const Diagnostic& finding : findings) {
    if (github) {
      appendGithubLine(out.text, finding, paths(finding.path));
    } else {
      appendGccLine(out.text, finding, paths(finding.path), printing.withSeverity);
    }
    // The line end is added here because the line builders also serve gccLine and githubLine,
    // which return a line without one.
    out.text += '\n';
    out.next();
  }
}

}  // namespace mervox
