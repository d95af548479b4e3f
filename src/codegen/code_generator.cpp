// Placeholder until the code generator lands.
#include "codegen/code_generator.h"

#include "app/session.h"
#include "aspects/aspects_loader.h"

namespace mervox {
void generateCode(Session& session) { loadAspectsFromTabFile(session); }
}  // namespace mervox
