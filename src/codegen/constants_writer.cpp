/*
 * Prints the Pascal constants that give each field-ID identifier its number, walking the typed
 * list once and keeping its order.
 */
#include "codegen/constants_writer.h"

#include "textio/error.h"

namespace mervox {
namespace {

void writeConstant(TextWriter& file, std::string_view name, std::int32_t value) {
  file.write(name);
  file.write(" = ");
  file.writeInteger(value);
  file.writeLine(";");
}

}  // namespace

void writeConstantsToFile(TextWriter& file, const TypedAspectList& aspects) {
  try {
    file.writeLine("const");
    // Starting at the undefined type leaves leading untyped aspects without a heading: types 0, 8,
    // 8, 9 give one bare constant, then "{ Bag }" with two, then "{ Drawing plant }" with its
    // extra constant and one more.
    std::int16_t previous = kUndefinedObject;
    for (const auto& [aspect, objectType] : aspects) {
      if (objectType != previous) {
        previous = objectType;
        file.writeLine();
        file.write("{ ");
        file.write(objectTypeName(objectType));
        file.writeLine(" }");
        // Takes the ID of the run's first aspect, so this line and the next carry the same number.
        if (objectType == kDrawingPlantObject) writeConstant(file, "kPlantZZDrawFirstField", aspect->fieldID);
      }
      writeConstant(file, aspect->fieldIDName, aspect->fieldID);
    }
    file.writeLine();
  } catch (const Error& e) {
    throw e.prefixed("Error in writeConstantsToFile: ");
  }
}

}  // namespace mervox
