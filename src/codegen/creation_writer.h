// The aspect-creation procedures: one procedure creates the aspects of one
// object type (or of one part of a split type) with their units and bounds.
#pragma once

#include <string_view>

#include "aspects/format_bound.h"
#include "aspects/object_types.h"
#include "textio/text_writer.h"

namespace mervox {

// One procedure: partNumber 0 takes every aspect of objectType; 1, 2 and 3 the
// offsets 0-150, 151-300 and 301 up, counted over the whole list from the
// type's first aspect. bounds: the bound texts of the run. Errors are raised
// again with "Error in writeCreateAspectsFunctionToFile: " in front.
void writeCreateAspectsFunctionToFile(TextWriter& file, const TypedAspectList& aspects, int objectType, int partNumber,
                                      BoundTexts& bounds);

}  // namespace mervox
