#include "codegen/code_generator.h"

#include "app/aspects_file.h"
#include "app/session.h"
#include "codegen/unit_files.h"

namespace mervox {

void generateCode(Session& session) {
  if (!loadAspectsFromTabFile(session)) return;
  const TypedAspectList aspects = typedAspects(session.aspectList);
  session.setStatus("Writing constants and transfer fields...");
  writeConstantsUnit(session, aspects);
  session.setStatus("Writing weather aspects...");
  writeWeatherUnit(session, aspects);
  session.setStatus("Writing plant aspects...");
  writePlantUnit(session, aspects);
  session.setStatus("Writing drawing plant aspects...");
  writeDrawingPlantUnit(session, aspects);
  session.setStatus("Writing soil aspects...");
  writeSoilPatchUnits(session, aspects);
  session.setStatus("Finished. Close window to quit.");
}

}  // namespace mervox
