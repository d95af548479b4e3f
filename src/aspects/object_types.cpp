/*
 * Sorts aspects into object types by the marker texts inside their field-ID names, and turns type
 * codes into display names, type words and procedure names. typedAspects runs objectTypeForAspect
 * over a whole list, and the codes it stores can then be passed to the name functions, which look
 * them up through namesOf in kNames. Both tables are constant, so calls share no changing state
 * and need no order.
 */
#include "aspects/object_types.h"

#include <iterator>

namespace mervox {
namespace {

struct ObjectTypeNames {
  int code;
  std::string_view name;
  std::string_view word;
  std::string_view createProc;
};

// Rows are found by their code, not by position. Codes 5 to 7 have a display name but an empty
// word and procedure name.
constexpr ObjectTypeNames kNames[] = {
    {kUndefinedObject, "Undefined", "", ""},
    {kSoilPatchObject, "Soil Patch", "SoilPatch", "SoilPatch_createAspects"},
    {kPlantObject, "Plant", "Plant", "Plant_createAspects"},
    {kWeatherObject, "Weather", "Weather", "Weather_createAspects"},
    {kGardenObject, "Garden", "Garden", "Garden_createAspects"},
    {5, "Blob", "", ""},
    {6, "Fruit", "", ""},
    {7, "Pesticide", "", ""},
    {kBagObject, "Bag", "Bag", "Bag_createAspects"},
    {kDrawingPlantObject, "Drawing plant", "DrawingPlant", "DrawingPlant_createAspects"},
};

const ObjectTypeNames* namesOf(int code) {
  for (const auto& names : kNames)
    if (names.code == code) return &names;
  return nullptr;
}

// The texts searched in fieldIDName, in the order of the search.
constexpr ObjectTypeMarker kMarkers[] = {
    {"kSoilPatch", kSoilPatchObject}, {"kPlantZZDraw", kDrawingPlantObject},
    {"kPlant", kPlantObject},         {"kWeather", kWeatherObject},
    {"kGarden", kGardenObject},       {"kBag", kBagObject},
};

}  // namespace

std::span<const ObjectTypeMarker> objectTypeMarkers() { return kMarkers; }

std::int16_t objectTypeForAspect(const HbAspect& aspect) {
  // One pass over the name instead of one search per text: every text begins
  // with "k", so at each "k" the texts that start there are tried, and the
  // one first in the test order wins, wherever in the name it stands.
  const std::string_view name = aspect.fieldIDName;
  constexpr std::size_t kNone = std::size(kMarkers);
  std::size_t best = kNone;
  // Once best is 0 no later match can rank higher, so the scan stops.
  for (std::size_t at = name.find('k'); at != std::string_view::npos && best != 0; at = name.find('k', at + 1)) {
    const std::string_view rest = name.substr(at);
    // Only markers ranked before the best so far are tried, so best can only fall. For
    // "kBag_kPlantZZDraw" it goes from 5 to 1, giving code 9; "kPlant" at 2 is never reached.
    for (std::size_t m = 0; m < best; ++m) {
      if (rest.starts_with(kMarkers[m].text)) {
        best = m;
        break;
      }
    }
  }
  return best == kNone ? kUndefinedObject : kMarkers[best].code;
}

std::string_view objectTypeName(int code) {
  const ObjectTypeNames* names = namesOf(code);
  return names ? names->name : "<ERROR>";
}

std::string_view objectTypeWord(int code) {
  const ObjectTypeNames* names = namesOf(code);
  return names ? names->word : "";
}

std::string_view createAspectsProcName(int code) {
  const ObjectTypeNames* names = namesOf(code);
  return names ? names->createProc : "";
}

int creationPartAt(int objectType, std::size_t offset) {
  if (objectType != kPlantObject && objectType != kSoilPatchObject) return 0;
  // Both limits are inclusive: offset 150 gives part 1, 151 and 300 give 2, 301 gives 3.
  return offset <= kPartOneLastOffset ? 1 : offset <= kPartTwoLastOffset ? 2 : 3;
}

std::string transferProcedureName(int objectType) {
  // A code without a word yields just "_directTransferField".
  return std::string(objectTypeWord(objectType)) + "_directTransferField";
}

std::string createAspectsProcedureName(int objectType, int partNumber) {
  std::string name(createAspectsProcName(objectType));
  if (partNumber != 0) name += std::to_string(partNumber);
  return name;
}

TypedAspectList typedAspects(const AspectList& list) {
  TypedAspectList typed;
  typed.reserve(list.size());
  // Each entry points to its aspect, so the aspects must outlive the result and stay in place.
  for (const HbAspect& aspect : list) typed.push_back({&aspect, objectTypeForAspect(aspect)});
  return typed;
}

}  // namespace mervox
