// The transfer-field procedures of ugenkeys.pas: one procedure per run of
// aspects of one object type, one case entry per aspect.
#pragma once

#include "aspects/object_types.h"
#include "textio/text_writer.h"

namespace mervox {

// All procedures and the closing lines of the last one. Errors are raised
// again with "Error in writeTransferFieldFunctionsToFile: " in front.
// Aspects of object type 0 before every other aspect get no entry at all.
void writeTransferFieldFunctionsToFile(TextWriter& file, const TypedAspectList& aspects);

// Closes the procedure before (unless isFirst) and writes the eight head lines
// of the procedure of objectType; raises "writeFunctionHeaderForObjectType: no
// object type" (after the closing lines) for a code without a type word.
void writeFunctionHeaderForObjectType(int objectType, TextWriter& file, bool isFirst);

// The case entry of one aspect by its transfer type (none for 100); raises
// "writeTransferFieldLineForAspect: transfer type zero" outside 1 to 7 and 100.
void writeTransferFieldLineForAspect(const HbAspect& aspect, TextWriter& file);

}  // namespace mervox
