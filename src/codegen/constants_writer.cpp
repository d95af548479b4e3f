#include "codegen/constants_writer.h"

#include <string>

#include "codegen/pascal_text.h"
#include "textio/error.h"

namespace mervox {
namespace {

void appendConstant(std::string& out, std::string_view name, std::int32_t value) {
  out.append(name);
  out.append(" = ");
  appendInteger(out, value);
  appendLine(out, ";");
}

}  // namespace

void writeConstantsToFile(TextWriter& file, const TypedAspectList& aspects) {
  try {
    file.writeLine("const");
    std::int16_t previous = kUndefinedObject;
    std::string lines;
    for (const auto& [aspect, objectType] : aspects) {
      lines.clear();
      if (objectType != previous) {
        previous = objectType;
        appendLine(lines, "");
        lines.append("{ ");
        lines.append(objectTypeName(objectType));
        appendLine(lines, " }");
        if (objectType == kDrawingPlantObject) appendConstant(lines, "kPlantZZDrawFirstField", aspect->fieldID);
      }
      appendConstant(lines, aspect->fieldIDName, aspect->fieldID);
      file.write(lines);
    }
    file.writeLine();
  } catch (const Error& e) {
    throw e.prefixed("Error in writeConstantsToFile: ");
  }
}

}  // namespace mervox
