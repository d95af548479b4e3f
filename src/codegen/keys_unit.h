// ugenkeys.pas: the constants, the interface of the transfer and creation
// procedures, the transfer procedures, CreateAllAspects and the bag's creation.
#pragma once

#include "aspects/format_bound.h"
#include "aspects/object_types.h"

namespace mervox {

class Session;

// Writes ugenkeys.pas, unless the read-only guard refuses it; bounds: the
// bound texts of the run.
void writeConstantsUnit(Session& session, const TypedAspectList& aspects, BoundTexts& bounds);

}  // namespace mervox
