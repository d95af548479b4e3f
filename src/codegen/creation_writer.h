// The aspect-creation procedures: one procedure creates the aspects of one
// object type (or of one part of a split type) with their units and bounds.
#pragma once

#include <string_view>

#include "codegen/object_types.h"
#include "textio/text_writer.h"

namespace mervox {

// Offsets from the first aspect of the type that the parts of a split type take.
inline constexpr std::size_t kPartOneLastOffset = 150;
inline constexpr std::size_t kPartTwoLastOffset = 300;

// One procedure: partNumber 0 takes every aspect of objectType; 1, 2 and 3 the
// offsets 0-150, 151-300 and 301 up, counted over the whole list from the
// type's first aspect. Errors are raised again with
// "Error in writeCreateAspectsFunctionToFile: " in front.
void writeCreateAspectsFunctionToFile(TextWriter& file, const TypedAspectList& aspects, int objectType,
                                      int partNumber);

// The procedure's name: the type's base name, with the part number unless 0.
std::string createAspectsProcedureName(int objectType, int partNumber);

std::string_view booleanText(bool flag);

}  // namespace mervox
