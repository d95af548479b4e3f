#include "textio/diagnostics.h"

#include <algorithm>

#include "textio/line_index.h"
#include "textio/paths.h"

namespace mervox {

std::string_view severityName(Severity severity) { return severity == Severity::error ? "error" : "warning"; }

void DiagnosticList::add(const std::shared_ptr<const FileText>& file, std::size_t pos, const DiagnosticRule& rule,
                         std::string text) {
  // A job names a few files: the last one is nearly always the one.
  if (files_.empty() || files_.back() != file)
    if (std::find(files_.begin(), files_.end(), file) == files_.end()) files_.push_back(file);
  found_.push_back({file.get(), pos, 0, &rule, std::move(text)});
}

void DiagnosticList::addAtLine(const std::shared_ptr<const FileText>& file, int line, const DiagnosticRule& rule,
                               std::string text) {
  add(file, 0, rule, std::move(text));
  found_.back().line = line;
}

std::vector<Diagnostic> DiagnosticList::sorted() const {
  // Each file's lines are counted once, however many findings it has.
  std::vector<LineIndex> lines;
  lines.reserve(files_.size());
  for (const auto& file : files_) lines.emplace_back(*file);
  struct Placed {
    std::size_t file;
    int line;
    const Found* found;
  };
  std::vector<Placed> placedFindings;
  placedFindings.reserve(found_.size());
  for (const Found& f : found_) {
    const std::size_t file = static_cast<std::size_t>(
        std::find_if(files_.begin(), files_.end(), [&](const auto& p) { return p.get() == f.file; }) - files_.begin());
    placedFindings.push_back({file, f.line > 0 ? f.line : lines[file].lineAt(f.pos), &f});
  }
  std::stable_sort(placedFindings.begin(), placedFindings.end(), [](const Placed& a, const Placed& b) {
    return a.file != b.file ? a.file < b.file : a.line < b.line;
  });
  std::vector<Diagnostic> result;
  result.reserve(placedFindings.size());
  for (const Placed& p : placedFindings)
    result.push_back({files_[p.file]->path(), p.line, p.found->text, p.found->rule});
  return result;
}

std::string placed(const Diagnostic& diagnostic) {
  return escapeControls(diagnostic.path) + ":" + std::to_string(diagnostic.line) + ": " + diagnostic.text;
}

}  // namespace mervox
