// ugenkeys.pas: the constants, the interface of the transfer and creation
// procedures, the transfer procedures, CreateAllAspects and the bag's creation.
#pragma once

#include "aspects/object_types.h"

namespace mervox {

class Session;

// Writes ugenkeys.pas, unless the read-only guard refuses it.
void writeConstantsUnit(Session& session, const TypedAspectList& aspects);

}  // namespace mervox
