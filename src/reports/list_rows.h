// Appending a record made from an input row, so that a full list names the
// row's file and line.
#pragma once

#include <cstddef>

#include "aspects/hb_aspect.h"
#include "textio/text_reader.h"

namespace mervox {

// Appends record to list; "List index out of bounds" names f's path and the
// line of the character at rowStart.
void appendRow(AspectList& list, AspectRef record, const TextReader& f, std::size_t rowStart);

}  // namespace mervox
