// The code generation job: reloads aspects.tab and writes the seven units.
#pragma once

namespace mervox {

class Session;

// The "Generate aspect code." job. Raises mervox::Error on failure.
void generateCode(Session& session);

}  // namespace mervox
