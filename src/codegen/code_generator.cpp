/*
 * Runs the generation job in a fixed sequence: reloads the aspects, finds their object types once,
 * and hands the same typed list to each unit writer in turn. When the reload returns false the job
 * stops before any unit is written. A status text precedes each writer.
 */
#include "codegen/code_generator.h"

#include "app/aspects_file.h"
#include "app/record_lists.h"
#include "app/session.h"
#include "codegen/creation_units.h"
#include "codegen/keys_unit.h"

namespace mervox {

void generateCode(Session& session, RecordLists& lists, const InputFile& aspectsFile) {
  if (!loadAspectsFromTabFile(session, lists.aspectList, aspectsFile)) return;
  // The entries point into lists.aspectList, so that list must stay unchanged until the last
  // writer has returned.
  const TypedAspectList aspects = typedAspects(lists.aspectList);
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
