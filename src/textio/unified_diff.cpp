#include "textio/unified_diff.h"

#include <dtl/dtl.hpp>

#include <vector>

namespace mervox {
namespace {

// The lines of text, each with its line feed (the last one may have none, and
// so differs from the same text with one).
std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
    lines.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return lines;
}

}  // namespace

std::string unifiedDiff(std::string_view oldText, std::string_view newText, std::string_view oldLabel,
                        std::string_view newLabel) {
  if (oldText == newText) return {};
  const std::vector<std::string_view> oldLines = linesOf(oldText);
  const std::vector<std::string_view> newLines = linesOf(newText);
  dtl::Diff<std::string_view, std::vector<std::string_view>> diff(oldLines, newLines);
  diff.onHuge();  // large units: the edit script is kept in pieces
  diff.compose();
  diff.composeUnifiedHunks();

  std::string out;
  out.append("--- ").append(oldLabel).append("\n+++ ").append(newLabel).append("\n");
  auto line = [&out](char mark, std::string_view text) {
    out += mark;
    out.append(text);
    if (text.empty() || text.back() != '\n') out.append("\n\\ No newline at end of file\n");
  };
  for (const auto& hunk : diff.getUniHunks()) {
    // An empty side is given from line 0, as diff -u gives it.
    const long long oldFirst = hunk.b == 0 ? hunk.a - 1 : hunk.a;
    const long long newFirst = hunk.d == 0 ? hunk.c - 1 : hunk.c;
    out.append("@@ -").append(std::to_string(oldFirst)).append(",").append(std::to_string(hunk.b));
    out.append(" +").append(std::to_string(newFirst)).append(",").append(std::to_string(hunk.d)).append(" @@\n");
    for (const auto& element : hunk.common[0]) line(' ', element.first);
    for (const auto& element : hunk.change)
      line(element.second.type == dtl::SES_ADD ? '+' : element.second.type == dtl::SES_DELETE ? '-' : ' ',
           element.first);
    for (const auto& element : hunk.common[1]) line(' ', element.first);
  }
  return out;
}

}  // namespace mervox
