// Writing the lines of the hints jobs whose head is built as one string of at
// most 255 characters, without building a string for each.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "textio/text_writer.h"

namespace mervox {

// Puts what cut255 gives for the pieces joined: the pieces in order, cut
// after the 255th character.
inline void putCut255(FormattedText& out, std::initializer_list<std::string_view> pieces) {
  std::size_t room = 255;
  for (std::string_view piece : pieces) {
    std::size_t count = std::min(piece.size(), room);
    if (count == 1)
      out.put(piece[0]);  // a tab, most often: no call for it
    else if (count > 1)
      out.put(piece.substr(0, count));
    room -= count;
  }
}

// Writes one line: the head pieces joined and cut after the 255th character,
// then tail whole, then the line end; straight into the writer's buffer.
inline void writeCutLine(TextWriter& out, std::initializer_list<std::string_view> head, std::string_view tail = {}) {
  if (tail.size() > 255) {
    out.writeFormatted<255>([head](FormattedText& line) { putCut255(line, head); });
    out.writeLine(tail);
    return;
  }
  out.writeFormatted<255 + 255 + 2>([head, tail](FormattedText& line) {
    putCut255(line, head);
    line.put(tail).put("\r\n");
  });
}

}  // namespace mervox
