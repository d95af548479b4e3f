#include "aspects/hb_aspect.h"

#include <cstring>

namespace mervox {

const AspectUnitSet kNoUnitSets[4] = {};

bool sameRecord(const HbAspect& a, const HbAspect& b) {
  auto sameSet = [](const AspectUnitSet& x, const AspectUnitSet& y) {
    return x.setKey == y.setKey && x.units == y.units && x.setCode == y.setCode &&
           std::memcmp(x.bounds.data(), y.bounds.data(), sizeof x.bounds) == 0;
  };
  if (a.unitSetCount != b.unitSetCount) return false;
  for (int i = 0; i < a.unitSetCount; ++i)
    if (!sameSet(a.unitSets[i], b.unitSets[i])) return false;
  return a.fieldIDName == b.fieldIDName && a.fieldID == b.fieldID && a.aspectName == b.aspectName &&
         a.fieldType == b.fieldType && a.indexType == b.indexType && a.firstFlag == b.firstFlag &&
         a.extraCode == b.extraCode && a.transferType == b.transferType && a.fieldAccess == b.fieldAccess &&
         a.secondFlag == b.secondFlag && a.unitSetCount == b.unitSetCount;
}

const char* fieldTypeName(std::int16_t code) {
  static const char* const names[] = {"Undefined", "Single",  "Integer",         "Longint",  "Char",
                                      "String",    "File String", "Color",      "Boolean",  "Icon",
                                      "3D object", "List of choices", "Harvest item template"};
  if (code < 0 || code >= static_cast<std::int16_t>(std::size(names))) return "not in list";
  return names[code];
}

const char* indexTypeName(std::int16_t code) {
  static const char* const names[] = {"Undefined", "None", "Layer", "Month", "S curve", "Soil texture triangle",
                                      "Male/female", "Harvest item types"};
  if (code < 0 || code >= static_cast<std::int16_t>(std::size(names))) return "not in list";
  return names[code];
}

}  // namespace mervox
