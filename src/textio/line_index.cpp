/*
 * One pass stores the offset after each line end in ascending order, which the binary search in
 * lineAt needs.
 */
#include "textio/line_index.h"

#include <algorithm>

namespace mervox {

LineIndex::LineIndex(const FileText& text) {
  const char* bytes = text.data();
  const std::size_t end = text.end();
  for (std::size_t i = 0; i < end; ++i)
    if (endsCountedLine(bytes, i)) lineStarts_.push_back(i + 1);
}

int LineIndex::lineAt(std::size_t pos) const {
  return 1 + static_cast<int>(std::upper_bound(lineStarts_.begin(), lineStarts_.end(), pos) - lineStarts_.begin());
}

}  // namespace mervox
