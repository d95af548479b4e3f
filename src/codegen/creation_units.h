// The six aspect-creation units: their interface declares the procedures,
// their implementation holds them. Each is written unless the read-only
// guard refuses it; the soil patch's three are behind one guard.
#pragma once

#include "aspects/object_types.h"

namespace mervox {

class Session;

// ugen_sky.pas, ugen_crp.pas, ugen_drw.pas.
void writeWeatherUnit(Session& session, const TypedAspectList& aspects);
void writePlantUnit(Session& session, const TypedAspectList& aspects);
void writeDrawingPlantUnit(Session& session, const TypedAspectList& aspects);
// ugen_g1.pas, ugen_g2.pas and ugen_g3.pas, with the guard on ugen_g1.pas only.
void writeSoilPatchUnits(Session& session, const TypedAspectList& aspects);

}  // namespace mervox
