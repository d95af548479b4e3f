// The lines of a file's text, counted once, so that many places can be named
// by their line without counting from the start of the file for each.
#pragma once

#include <cstddef>
#include <vector>

#include "textio/text_reader.h"

namespace mervox {

class LineIndex {
 public:
  // Lines end where endsCountedLine says, as for FileText::lineAt.
  explicit LineIndex(const FileText& text);
  // The 1-based line of the character at pos (within the readable text).
  int lineAt(std::size_t pos) const;

 private:
  std::vector<std::size_t> lineStarts_;  // where each line after the first starts
};

}  // namespace mervox
