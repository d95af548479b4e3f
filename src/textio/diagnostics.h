// Findings about input files, each at its place and of a rule: collected
// while a job runs, then given with their lines, in the order a compiler
// gives its messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "textio/text_arena.h"
#include "textio/text_reader.h"

namespace mervox {

enum class Severity { warning, error };

// "warning" or "error".
std::string_view severityName(Severity severity);

// A kind of finding: a stable name that machines and --disable go by, how
// grave it is, and what it says in one sentence (the rule lists of SARIF and
// of the help show it).
struct DiagnosticRule {
  std::string_view name;  // "bound-not-converted": small letters, digits and "-"
  Severity severity;
  std::string_view summary;
  // What a finding of the rule says will happen, for machines that check it:
  // "stops-generation", "rejected-by-fpc", "loses-information", "near-limit";
  // empty for the reports' findings.
  std::string_view claim = {};
};

// One finding with its line. The texts are views of the list's that made it,
// valid as long as that list lives.
struct Diagnostic {
  std::string_view path;  // as the job named the file
  int line = 0;           // 1-based
  std::string_view text;
  const DiagnosticRule* rule = nullptr;
  Severity severity() const { return rule->severity; }
};

class DiagnosticList {
 public:
  // A finding of rule at the character pos of file.
  void add(const std::shared_ptr<const FileText>& file, std::size_t pos, const DiagnosticRule& rule,
           std::string_view text);
  // A finding of rule at a line of file, for errors that know their line only.
  void addAtLine(const std::shared_ptr<const FileText>& file, int line, const DiagnosticRule& rule,
                 std::string_view text);
  bool empty() const { return found_.empty(); }
  std::size_t size() const { return found_.size(); }
  // Every finding with its line: by file, in the order their first findings
  // came, and within a file by line (findings of one line in their order).
  // The findings view the list's texts.
  std::vector<Diagnostic> sorted() const;

 private:
  struct Found {
    std::size_t pos;
    int line;            // 0: the line of pos
    std::uint32_t file;  // in files_
    const DiagnosticRule* rule;
    std::string_view text;  // kept in texts_
  };
  std::vector<std::shared_ptr<const FileText>> files_;  // each file once, in the order first named
  std::vector<Found> found_;
  TextArena texts_;
};

// "FILE:LINE: TEXT".
std::string placed(const Diagnostic& diagnostic);

}  // namespace mervox
