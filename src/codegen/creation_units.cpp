/*
 * Composes the Pascal units that create aspects. A public function asks the session's guard about
 * a file, then passes a unit name and its procedures to a shared helper, which supplies the body
 * to writeUnitFile. A refusal by the guard returns normally, so the caller goes on to its next
 * unit.
 */
#include "codegen/creation_units.h"

#include <initializer_list>
#include <string>

#include "codegen/creation_writer.h"
#include "codegen/unit_files.h"

namespace mervox {
namespace {

// One procedure to generate; part 0 stands for a type that is not split.
struct ProcedurePart {
  std::int16_t objectType;
  int partNumber;
};

void writeCreationUnitBody(TextWriter& file, const TypedAspectList& aspects, BoundTexts& bounds,
                           std::initializer_list<ProcedurePart> procedures) {
  // The same list drives both loops, so each procedure declared here is also implemented below, in
  // the same order.
  for (const auto& procedure : procedures) {
    file.write("procedure ");
    file.write(createAspectsProcedureName(procedure.objectType, procedure.partNumber));
    file.writeLine("(aspectManager: HbAspectManager);");
  }
  file.writeLine();
  file.writeLine("implementation");
  file.writeLine();
  for (const auto& procedure : procedures)
    writeCreateAspectsFunctionToFile(file, aspects, procedure.objectType, procedure.partNumber, bounds);
}

void writeCreationUnit(Session& session, const TypedAspectList& aspects, BoundTexts& bounds, std::string_view unitName,
                       bool emptyLineAfterEnd, std::initializer_list<ProcedurePart> procedures) {
  // The lambda holds references only, among them the procedures, whose braced array lasts no
  // longer than the caller's statement, so it must not be kept past this call.
  writeUnitFile(session, unitName, emptyLineAfterEnd,
                [&](TextWriter& file) { writeCreationUnitBody(file, aspects, bounds, procedures); });
}

}  // namespace

void writeWeatherUnit(Session& session, const TypedAspectList& aspects, BoundTexts& bounds) {
  if (!session.guardAllows("ugen_sky.pas")) return;
  writeCreationUnit(session, aspects, bounds, "ugen_sky", true, {{kWeatherObject, 0}});
}

void writePlantUnit(Session& session, const TypedAspectList& aspects, BoundTexts& bounds) {
  if (!session.guardAllows("ugen_crp.pas")) return;
  // Both parts go into one unit as two procedures, where the soil patch has a unit for each part.
  writeCreationUnit(session, aspects, bounds, "ugen_crp", false, {{kPlantObject, 1}, {kPlantObject, 2}});
}

void writeDrawingPlantUnit(Session& session, const TypedAspectList& aspects, BoundTexts& bounds) {
  if (!session.guardAllows("ugen_drw.pas")) return;
  writeCreationUnit(session, aspects, bounds, "ugen_drw", false, {{kDrawingPlantObject, 0}});
}

void writeSoilPatchUnits(Session& session, const TypedAspectList& aspects, BoundTexts& bounds) {
  if (!session.guardAllows("ugen_g1.pas")) return;
  writeCreationUnit(session, aspects, bounds, "ugen_g1", false, {{kSoilPatchObject, 1}});
  writeCreationUnit(session, aspects, bounds, "ugen_g2", false, {{kSoilPatchObject, 2}});
  writeCreationUnit(session, aspects, bounds, "ugen_g3", false, {{kSoilPatchObject, 3}});
}

}  // namespace mervox
