#include "textio/diagnostics.h"

#include <algorithm>
#include <map>

#include "textio/line_index.h"
#include "textio/paths.h"

namespace mervox {

void DiagnosticList::add(std::shared_ptr<const FileText> file, std::size_t pos, std::string text) {
  found_.push_back({std::move(file), pos, std::move(text)});
}

std::vector<Diagnostic> DiagnosticList::sorted() const {
  // Each file's lines are counted once, however many findings it has.
  std::map<const FileText*, std::pair<std::size_t, LineIndex>> files;
  struct Placed {
    std::size_t file;
    Diagnostic diagnostic;
  };
  std::vector<Placed> placedFindings;
  placedFindings.reserve(found_.size());
  for (const Found& f : found_) {
    auto it = files.find(f.file.get());
    if (it == files.end()) it = files.emplace(f.file.get(), std::make_pair(files.size(), LineIndex(*f.file))).first;
    placedFindings.push_back({it->second.first, {f.file->path(), it->second.second.lineAt(f.pos), f.text}});
  }
  std::stable_sort(placedFindings.begin(), placedFindings.end(), [](const Placed& a, const Placed& b) {
    return a.file != b.file ? a.file < b.file : a.diagnostic.line < b.diagnostic.line;
  });
  std::vector<Diagnostic> result;
  result.reserve(placedFindings.size());
  for (Placed& p : placedFindings) result.push_back(std::move(p.diagnostic));
  return result;
}

std::string placed(const Diagnostic& diagnostic) {
  return escapeControls(diagnostic.path) + ":" + std::to_string(diagnostic.line) + ": " + diagnostic.text;
}

}  // namespace mervox
