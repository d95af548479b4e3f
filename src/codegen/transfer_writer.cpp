#include "codegen/transfer_writer.h"

#include <string>

#include "codegen/pascal_text.h"
#include "textio/error.h"
#include "textio/paths.h"

namespace mervox {
namespace {

constexpr std::int16_t kNoTransfer = 100;

void appendProcedureEnd(std::string& out) {
  appendLine(out, "    end;");
  appendLine(out, "  end;");
  appendLine(out, "");
}

void appendFunctionHead(std::string& out, std::string_view word) {
  std::string lower = lowerAscii(word);
  out.append("procedure ").append(word).append("_directTransferField(").append(lower);
  appendLine(out, "Proxy: HbStreamableObject; var v;");
  appendLine(out, "  d, fieldID, ft, index, dM: smallint; updateList: TListCollection);");
  out.append("  var ").append(lower).append(": Hb").append(word);
  appendLine(out, ";");
  appendLine(out, "  begin");
  out.append("  if ").append(lower);
  appendLine(out, "Proxy = nil then");
  out.append("    raise Exception.create('").append(word).append("_directTransferField: nil ").append(lower);
  appendLine(out, "');");
  out.append("  ").append(lower).append(" := ").append(lower).append("Proxy as Hb").append(word);
  appendLine(out, ";");
  out.append("  with ").append(lower);
  appendLine(out, " do case fieldID of");
}

void appendTransferFieldLine(std::string& out, const HbAspect& aspect) {
  const std::int16_t type = aspect.transferType;
  if (type == kNoTransfer) return;
  if (type < 1 || type > 7) throw Error("writeTransferFieldLineForAspect: transfer type zero");
  // "    N: ", then the call on the same line (types 6 and 7) or on the next.
  out.append("    ").append(aspect.fieldIDName).append(": ");
  if (type == 6) {
    appendLine(out, "transferStorageOrganLumping(d, smallint(v));");
    return;
  }
  if (type == 7) {
    appendLine(out, "transferHarvestBundling(d, boolean(v), index);");
    return;
  }
  appendLine(out, "");
  std::string_view access = aspect.fieldAccess;
  switch (type) {
    case 1:
      out.append("      MFD(").append(access);
      appendLine(out, ", v, ft, d);");
      return;
    case 2:
      out.append("      BDConvert(").append(access);
      appendLine(out, ",");
      out.append("          v, ").append(aspect.fieldIDName);
      appendLine(out, ", dM, ft, d, index, updateList);");
      return;
    case 3:
      out.append("      Utils_GetSetSCurveValue(d, ").append(access);
      appendLine(out, ", index, v);");
      return;
    case 4:
      out.append("      transferHarvestItemTemplate(d, ").append(access);
      appendLine(out, ",");
      appendLine(out, "          HbHarvestItemTemplate(v));");
      return;
    default:  // 5
      out.append("      transferObject3D(d, ").append(access);
      appendLine(out, ", WzObject3D(v));");
      return;
  }
}

}  // namespace

void writeFunctionHeaderForObjectType(int objectType, TextWriter& file, bool isFirst) {
  std::string lines;
  if (!isFirst) appendProcedureEnd(lines);
  std::string_view word = objectTypeWord(objectType);
  if (word.empty()) {
    file.write(lines);
    throw Error("writeFunctionHeaderForObjectType: no object type");
  }
  appendFunctionHead(lines, word);
  file.write(lines);
}

void writeTransferFieldLineForAspect(const HbAspect& aspect, TextWriter& file) {
  std::string lines;
  appendTransferFieldLine(lines, aspect);
  file.write(lines);
}

void writeTransferFieldFunctionsToFile(TextWriter& file, const TypedAspectList& aspects) {
  try {
    std::int16_t previous = kUndefinedObject;
    std::string lines;
    for (const auto& [aspect, objectType] : aspects) {
      // Leading aspects without an object type belong to no procedure.
      if (objectType == kUndefinedObject && previous == kUndefinedObject) continue;
      if (objectType != previous) {
        writeFunctionHeaderForObjectType(objectType, file, previous == kUndefinedObject);
        previous = objectType;
      }
      lines.clear();
      appendTransferFieldLine(lines, *aspect);
      file.write(lines);
    }
    lines.clear();
    appendProcedureEnd(lines);
    file.write(lines);
  } catch (const Error& e) {
    throw e.prefixed("Error in writeTransferFieldFunctionsToFile: ");
  }
}

}  // namespace mervox
