// The frame that every generated unit shares: the unit line, the banner
// comment, the interface with its uses clause, and the ending.
#pragma once

#include <string_view>

#include "textio/text_writer.h"

namespace mervox {

// The eleven head lines: unit line, banner, "interface" and its uses clause.
void writeUnitHeader(TextWriter& file, std::string_view unitName);
// The five banner lines of the head.
void writeBannerComment(TextWriter& file, std::string_view unitName);
// "end.", with one empty line after it when emptyLineAfter.
void writeUnitEnding(TextWriter& file, bool emptyLineAfter);

// The banner's description of a unit (": Aspect creation ...}"); empty for a
// name that is none of the seven units.
std::string_view unitDescription(std::string_view unitName);

}  // namespace mervox
