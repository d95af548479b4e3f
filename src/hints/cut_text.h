// Writing the lines of the hints jobs whose head is built as one string of at
// most 255 characters, without building a string for each.
#pragma once

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "textio/text_writer.h"

namespace mervox {

// Writes one line: what cut255 gives for the head pieces joined (the pieces
// in order, cut after the 255th character), then tail whole, then the line end.
inline void writeCutLine(TextWriter& out, std::initializer_list<std::string_view> head, std::string_view tail = {}) {
  char line[255 + 255 + 2];
  std::size_t size = 0;
  for (std::string_view piece : head) {
    std::size_t count = std::min(piece.size(), 255 - size);
    if (count == 1)
      line[size] = piece[0];  // a tab, most often: no call for it
    else if (count > 1)
      std::memcpy(line + size, piece.data(), count);
    size += count;
  }
  if (tail.size() > 255) {
    out.write(std::string_view(line, size));
    out.writeLine(tail);
    return;
  }
  if (!tail.empty()) std::memcpy(line + size, tail.data(), tail.size());
  size += tail.size();
  line[size++] = '\r';
  line[size++] = '\n';
  out.write(std::string_view(line, size));
}

}  // namespace mervox
