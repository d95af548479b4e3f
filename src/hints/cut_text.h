// Writing the lines of the hints jobs whose head is built as one string of at
// most 255 characters, without building a string for each.
#pragma once

#include <initializer_list>
#include <string_view>

#include "textio/text_writer.h"

namespace mervox {

// Writes one line: the head pieces joined and cut after the 255th character
// (what cut255 gives for them), then tail whole, then the line end; the head
// straight into the writer's buffer, in a room of 255 characters.
inline void writeCutLine(TextWriter& out, std::initializer_list<std::string_view> head, std::string_view tail = {}) {
  out.writeFormatted<255>([head](FormattedText& line) {
    for (std::string_view piece : head) line.putCut(piece);
  });
  out.writeLine(tail);
}

}  // namespace mervox
