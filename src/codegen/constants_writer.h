// The field-ID constants section of ugenkeys.pas.
#pragma once

#include "aspects/object_types.h"
#include "textio/text_writer.h"

namespace mervox {

// "const", one group per run of aspects of one object type (an empty line and
// "{ name }", for the drawing plant also kPlantZZDrawFirstField), one
// "NAME = ID;" line per aspect, and a closing empty line. Errors are raised
// again with "Error in writeConstantsToFile: " in front.
void writeConstantsToFile(TextWriter& file, const TypedAspectList& aspects);

}  // namespace mervox
