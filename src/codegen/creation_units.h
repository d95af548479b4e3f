// The six aspect-creation units: their interface declares the procedures,
// their implementation holds them. Each is written unless the read-only
// guard refuses it; the soil patch's three are behind one guard. bounds: the
// bound texts of the run.
#pragma once

#include "aspects/format_bound.h"
#include "aspects/object_types.h"

namespace mervox {

class Session;

// ugen_sky.pas, ugen_crp.pas, ugen_drw.pas.
void writeWeatherUnit(Session& session, const TypedAspectList& aspects, BoundTexts& bounds);
void writePlantUnit(Session& session, const TypedAspectList& aspects, BoundTexts& bounds);
void writeDrawingPlantUnit(Session& session, const TypedAspectList& aspects, BoundTexts& bounds);
// ugen_g1.pas, ugen_g2.pas and ugen_g3.pas, with the guard on ugen_g1.pas only.
void writeSoilPatchUnits(Session& session, const TypedAspectList& aspects, BoundTexts& bounds);

}  // namespace mervox
