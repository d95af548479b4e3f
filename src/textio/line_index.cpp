#include "textio/line_index.h"

#include <algorithm>
#include <cstring>

namespace mervox {
namespace {

// The next c in [p, end), or end.
const char* next(const char* p, const char* end, char c) {
  const void* found = std::memchr(p, c, static_cast<std::size_t>(end - p));
  return found != nullptr ? static_cast<const char*>(found) : end;
}

}  // namespace

LineIndex::LineIndex(const FileText& text) {
  // The carriage returns and line feeds are found many bytes at a time; each
  // ends a line as endsCountedLine says.
  const char* const begin = text.data();
  const char* const end = begin + text.end();
  const char* cr = next(begin, end, '\r');
  const char* lf = next(begin, end, '\n');
  while (cr != end || lf != end) {
    if (cr < lf) {
      lineStarts_.push_back(static_cast<std::size_t>(cr - begin) + 1);
      cr = next(cr + 1, end, '\r');
    } else {
      if (lf == begin || lf[-1] != '\r') lineStarts_.push_back(static_cast<std::size_t>(lf - begin) + 1);
      lf = next(lf + 1, end, '\n');
    }
  }
}

int LineIndex::lineAt(std::size_t pos) const {
  return 1 + static_cast<int>(std::upper_bound(lineStarts_.begin(), lineStarts_.end(), pos) - lineStarts_.begin());
}

}  // namespace mervox
