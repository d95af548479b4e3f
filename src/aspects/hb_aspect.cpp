/*
 * Names each code by its place in a fixed table, so reordering a table changes what the codes
 * show.
 */
#include "aspects/hb_aspect.h"

namespace mervox {

const AspectUnitSet kNoUnitSets[4] = {};

const char* fieldTypeName(std::int16_t code) {
  static const char* const names[] = {"Undefined", "Single",  "Integer",         "Longint",  "Char",
                                      "String",    "File String", "Color",      "Boolean",  "Icon",
                                      "3D object", "List of choices", "Harvest item template"};
  // The code is signed, so negatives are ruled out before indexing; 12 gives the last name, 13
  // "not in list".
  if (code < 0 || code >= static_cast<std::int16_t>(std::size(names))) return "not in list";
  return names[code];
}

const char* indexTypeName(std::int16_t code) {
  static const char* const names[] = {"Undefined", "None", "Layer", "Month", "S curve", "Soil texture triangle",
                                      "Male/female", "Harvest item types"};
  // Here 7 is the last code with a name.
  if (code < 0 || code >= static_cast<std::int16_t>(std::size(names))) return "not in list";
  return names[code];
}

}  // namespace mervox
