/*
 * Turns a list of typed aspects into Pascal procedures that dispatch on fieldID. One pass over the
 * list opens a new procedure whenever the object type changes and adds a case entry for each
 * aspect that has a transfer. A procedure stays open until the next header or the end of the list
 * closes it, so the aspects of one type must stand together.
 */
#include "codegen/transfer_writer.h"

#include <string>

#include "aspects/transfer_types.h"
#include "textio/ascii_case.h"
#include "textio/error.h"

namespace mervox {
namespace {

// The first end closes the case, the second the procedure's begin; the with statement has no begin
// and needs no end.
void writeProcedureEnd(TextWriter& file) {
  file.writeLine("    end;");
  file.writeLine("  end;");
  file.writeLine();
}

// For the word Plant this gives the parameter plantProxy, the variable plant of type HbPlant and
// the cast "plant := plantProxy as HbPlant". DrawingPlant gives drawingplantProxy where the
// interface has drawingPlantProxy, which match because Pascal ignores case.
void writeFunctionHead(TextWriter& file, std::string_view word) {
  const std::string lower = lowerAscii(word);
  file.write("procedure ");
  file.write(word);
  file.write("_directTransferField(");
  file.write(lower);
  file.writeLine("Proxy: HbStreamableObject; var v;");
  file.writeLine("  d, fieldID, ft, index, dM: smallint; updateList: TListCollection);");
  file.write("  var ");
  file.write(lower);
  file.write(": Hb");
  file.write(word);
  file.writeLine(";");
  file.writeLine("  begin");
  file.write("  if ");
  file.write(lower);
  file.writeLine("Proxy = nil then");
  file.write("    raise Exception.create('");
  file.write(word);
  file.write("_directTransferField: nil ");
  file.write(lower);
  file.writeLine("');");
  file.write("  ");
  file.write(lower);
  file.write(" := ");
  file.write(lower);
  file.write("Proxy as Hb");
  file.write(word);
  file.writeLine(";");
  file.write("  with ");
  file.write(lower);
  file.writeLine(" do case fieldID of");
}

}  // namespace

void writeFunctionHeaderForObjectType(int objectType, TextWriter& file, bool isFirst) {
  if (!isFirst) writeProcedureEnd(file);
  std::string_view word = objectTypeWord(objectType);
  if (word.empty()) throw Error("writeFunctionHeaderForObjectType: no object type");
  writeFunctionHead(file, word);
}

void writeTransferFieldLineForAspect(const HbAspect& aspect, TextWriter& file) {
  const std::int16_t type = aspect.transferType;
  if (type == kNoTransfer) return;
  // Checked before any text is written, so a refused type leaves no half-finished entry.
  if (!hasTransferEntry(type)) throw Error("writeTransferFieldLineForAspect: transfer type zero");
  // "    N: ", then the call on the same line (types 6 and 7) or on the next.
  file.write("    ");
  file.write(aspect.fieldIDName);
  file.write(": ");
  if (type == kStorageOrganLumpingTransfer) {
    file.writeLine("transferStorageOrganLumping(d, smallint(v));");
    return;
  }
  if (type == kHarvestBundlingTransfer) {
    file.writeLine("transferHarvestBundling(d, boolean(v), index);");
    return;
  }
  file.writeLine();
  const std::string_view access = aspect.fieldAccess;
  switch (type) {
    case kMfdTransfer:
      file.write("      MFD(");
      file.write(access);
      file.writeLine(", v, ft, d);");
      return;
    case kBdConvertTransfer:
      file.write("      BDConvert(");
      file.write(access);
      // The break inside the text spreads one generated call over two lines.
      file.write(",\r\n          v, ");
      file.write(aspect.fieldIDName);
      file.writeLine(", dM, ft, d, index, updateList);");
      return;
    case kSCurveTransfer:
      file.write("      Utils_GetSetSCurveValue(d, ");
      file.write(access);
      file.writeLine(", index, v);");
      return;
    case kHarvestItemTemplateTransfer:
      file.write("      transferHarvestItemTemplate(d, ");
      file.write(access);
      file.writeLine(",\r\n          HbHarvestItemTemplate(v));");
      return;
    // The one type left after the checks and cases above; a further type accepted by
    // hasTransferEntry would also land here unless it gets its own case.
    default:  // kObject3DTransfer
      file.write("      transferObject3D(d, ");
      file.write(access);
      file.writeLine(", WzObject3D(v));");
      return;
  }
}

void writeTransferFieldFunctionsToFile(TextWriter& file, const TypedAspectList& aspects) {
  try {
    std::int16_t previous = kUndefinedObject;
    for (const auto& [aspect, objectType] : aspects) {
      // Leading aspects without an object type belong to no procedure.
      if (objectType == kUndefinedObject && previous == kUndefinedObject) continue;
      // With types 0, 0, Bag, Bag, Plant the two leading aspects are skipped, Bag opens as the
      // first procedure and takes two entries, then Plant closes Bag and opens its own.
      if (objectType != previous) {
        writeFunctionHeaderForObjectType(objectType, file, previous == kUndefinedObject);
        previous = objectType;
      }
      writeTransferFieldLineForAspect(*aspect, file);
    }
    // A header closes only the procedure before it, so the last one is closed here.
    writeProcedureEnd(file);
  } catch (const Error& e) {
    throw e.prefixed("Error in writeTransferFieldFunctionsToFile: ");
  }
}

}  // namespace mervox
