// The object types of the host simulation (soil patch, plant, drawing plant,
// weather, garden, bag) as the generator derives them from an aspect's
// field-ID identifier, with the words that the generated code uses for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "aspects/aspect_list.h"

namespace mervox {

inline constexpr std::int16_t kUndefinedObject = 0;
inline constexpr std::int16_t kSoilPatchObject = 1;
inline constexpr std::int16_t kPlantObject = 2;
inline constexpr std::int16_t kWeatherObject = 3;
inline constexpr std::int16_t kGardenObject = 4;
inline constexpr std::int16_t kBagObject = 8;
inline constexpr std::int16_t kDrawingPlantObject = 9;

// The texts that mark an object type in fieldIDName, in the order they are
// searched: "kSoilPatch", "kPlantZZDraw", "kPlant", "kWeather", "kGarden", "kBag".
struct ObjectTypeMarker {
  std::string_view text;
  std::int16_t code;
};
std::span<const ObjectTypeMarker> objectTypeMarkers();

// The first marker found anywhere in fieldIDName (case-sensitive) decides; 0
// when none is.
std::int16_t objectTypeForAspect(const HbAspect& aspect);

// The display name of a code ("<ERROR>" for codes outside the table).
std::string_view objectTypeName(int code);
// The type word of the transfer procedures ("SoilPatch", ...); empty when the
// code has none.
std::string_view objectTypeWord(int code);
// The base name of the creation procedure ("SoilPatch_createAspects", ...);
// empty when the code has none.
std::string_view createAspectsProcName(int code);

// The parts of a split type's creation procedures, by offset from the type's
// first aspect in the whole list: part 1 takes 0 to kPartOneLastOffset, part
// 2 the offsets after it to kPartTwoLastOffset, part 3 all after that. The
// plant has parts 1 and 2 only, so its aspects beyond kPartTwoLastOffset are
// created nowhere.
inline constexpr std::size_t kPartOneLastOffset = 150;
inline constexpr std::size_t kPartTwoLastOffset = 300;

// The part whose creation procedure takes the aspect at offset from its
// type's first: 1 to 3 for the split types (the plant's aspects beyond
// kPartTwoLastOffset give 3, a part it does not have), 0 for the others.
int creationPartAt(int objectType, std::size_t offset);

// A creation procedure's name: the type's base name, with the part number
// unless 0.
std::string createAspectsProcedureName(int objectType, int partNumber);

// The transfer procedure of a type ("Garden_directTransferField", ...).
std::string transferProcedureName(int objectType);

// The aspects of a list with their object types, found once for all writers.
struct TypedAspect {
  const HbAspect* aspect;
  std::int16_t objectType;
};
using TypedAspectList = std::vector<TypedAspect>;
TypedAspectList typedAspects(const AspectList& list);

}  // namespace mervox
