#include "textio/diagnostics.h"

#include <algorithm>

#include "textio/line_index.h"
#include "textio/paths.h"

namespace mervox {

std::string_view severityName(Severity severity) { return severity == Severity::error ? "error" : "warning"; }

void DiagnosticList::add(const std::shared_ptr<const FileText>& file, std::size_t pos, const DiagnosticRule& rule,
                         std::string_view text) {
  // A job names a few files: the last one is nearly always the one.
  std::size_t at = files_.size();
  if (at > 0 && files_.back() == file) {
    --at;
  } else {
    at = static_cast<std::size_t>(std::find(files_.begin(), files_.end(), file) - files_.begin());
    if (at == files_.size()) files_.push_back(file);
  }
  // A job finds few or very many: the room grows in large steps.
  if (found_.size() == found_.capacity()) found_.reserve(std::max<std::size_t>(1024, found_.size() * 4));
  found_.push_back({pos, 0, static_cast<std::uint32_t>(at), &rule, texts_.keep(text)});
}

void DiagnosticList::addAtLine(const std::shared_ptr<const FileText>& file, int line, const DiagnosticRule& rule,
                               std::string_view text) {
  add(file, 0, rule, text);
  found_.back().line = line;
}

std::vector<Diagnostic> DiagnosticList::sorted() const {
  // Each file's lines are counted once, however many findings it has.
  std::vector<LineIndex> lines;
  lines.reserve(files_.size());
  for (const auto& file : files_) lines.emplace_back(*file);
  std::vector<int> lineOf(found_.size());
  for (std::size_t i = 0; i < found_.size(); ++i) {
    const Found& f = found_[i];
    lineOf[i] = f.line > 0 ? f.line : lines[f.file].lineAt(f.pos);
  }
  // By file, then by line; the order they came in keeps those of one line in theirs.
  std::vector<std::uint32_t> order(found_.size());
  for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return found_[a].file != found_[b].file ? found_[a].file < found_[b].file : lineOf[a] < lineOf[b];
  });
  std::vector<Diagnostic> result;
  result.reserve(found_.size());
  for (std::uint32_t i : order) {
    const Found& f = found_[i];
    result.push_back({files_[f.file]->path(), lineOf[i], f.text, f.rule});
  }
  return result;
}

std::string placed(const Diagnostic& diagnostic) {
  return escapeControls(diagnostic.path) + ":" + std::to_string(diagnostic.line) + ": " + std::string(diagnostic.text);
}

}  // namespace mervox
