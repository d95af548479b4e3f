// The code generation job: reloads aspects.tab and writes the seven units.
#pragma once

namespace mervox {

class InputFile;
class Session;
struct RecordLists;

// The "Generate aspect code." job: reloads lists.aspectList from aspectsFile and
// writes the seven units into the current directory. Raises mervox::Error on
// failure.
void generateCode(Session& session, RecordLists& lists, const InputFile& aspectsFile);

}  // namespace mervox
