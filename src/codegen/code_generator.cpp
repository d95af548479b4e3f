/*
 * Runs the generation job from start to finish: it loads the aspects, makes the typed list from
 * them, then has the constants and the creation units written from that one list. Nothing here
 * catches errors, so one raised midway skips the later units and the final status.
 */
#include "codegen/code_generator.h"

#include "app/aspects_file.h"
#include "app/record_lists.h"
#include "app/session.h"
#include "codegen/creation_units.h"
#include "codegen/keys_unit.h"

namespace mervox {

void generateCode(Session& session, RecordLists& lists, const InputFile& aspectsFile) {
  // When the load returns false, the job ends without an error and before any unit is written.
  if (!loadAspectsFromTabFile(session, lists.aspectList, aspectsFile)) return;
  const TypedAspectList aspects = typedAspects(lists.aspectList);
  // The texts of the bounds met so far, for the units that follow.
  BoundTexts bounds;
  session.setStatus("Writing constants and transfer fields...");
  writeConstantsUnit(session, aspects, bounds);
  session.setStatus("Writing weather aspects...");
  writeWeatherUnit(session, aspects, bounds);
  session.setStatus("Writing plant aspects...");
  writePlantUnit(session, aspects, bounds);
  session.setStatus("Writing drawing plant aspects...");
  writeDrawingPlantUnit(session, aspects, bounds);
  session.setStatus("Writing soil aspects...");
  writeSoilPatchUnits(session, aspects, bounds);
  session.setStatus("Finished. Close window to quit.");
}

}  // namespace mervox
