// The per-file writers of the seven generated units. Each creates its unit in
// the session's current directory behind the read-only guard and closes it on
// every way out; what was written before an error stays in the file.
#pragma once

#include <functional>
#include <string_view>

#include "app/session.h"
#include "codegen/object_types.h"
#include "textio/text_writer.h"

namespace mervox {

// ugenkeys.pas: constants, transfer procedures, CreateAllAspects, the bag's creation.
void writeConstantsUnit(Session& session, const TypedAspectList& aspects);
// ugen_sky.pas, ugen_crp.pas, ugen_drw.pas.
void writeWeatherUnit(Session& session, const TypedAspectList& aspects);
void writePlantUnit(Session& session, const TypedAspectList& aspects);
void writeDrawingPlantUnit(Session& session, const TypedAspectList& aspects);
// ugen_g1.pas, ugen_g2.pas and ugen_g3.pas, with the guard on ugen_g1.pas only.
void writeSoilPatchUnits(Session& session, const TypedAspectList& aspects);

// Creates unitName.pas (no guard), writes the head, the body and the ending,
// and closes it.
void writeUnitFile(Session& session, std::string_view unitName, bool emptyLineAfterEnd,
                   const std::function<void(TextWriter&)>& body);

}  // namespace mervox
