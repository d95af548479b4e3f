// ugenkeys.pas: the constants, the interface of the transfer and creation
// procedures, the transfer procedures, CreateAllAspects and the bag's creation.
#include <string>

#include "codegen/constants_writer.h"
#include "codegen/creation_writer.h"
#include "codegen/pascal_text.h"
#include "codegen/transfer_writer.h"
#include "codegen/unit_files.h"

namespace mervox {
namespace {

constexpr std::string_view kTransferParameters =
    "  d, fieldID, ft, index, dM: smallint; updateList: TListCollection);";

// The interface always declares these five, the garden's procedure never.
constexpr std::string_view kTransferDeclarations[] = {
    "procedure Bag_directTransferField(bagProxy: HbStreamableObject; var v;",
    "procedure Plant_directTransferField(plantProxy: HbStreamableObject; var v;",
    "procedure DrawingPlant_directTransferField(drawingPlantProxy: HbStreamableObject; var v;",
    "procedure SoilPatch_directTransferField(soilpatchProxy: HbStreamableObject; var v;",
    "procedure Weather_directTransferField(weatherProxy: HbStreamableObject; var v;",
};

constexpr std::string_view kCreationCalls[] = {
    "  Bag_createAspects(aspectManager);",          "  Weather_createAspects(aspectManager);",
    "  Plant_createAspects1(aspectManager);",       "  Plant_createAspects2(aspectManager);",
    "  DrawingPlant_createAspects(aspectManager);", "  SoilPatch_createAspects1(aspectManager);",
    "  SoilPatch_createAspects2(aspectManager);",   "  SoilPatch_createAspects3(aspectManager);",
};

void writeDeclarations(TextWriter& file) {
  std::string lines;
  for (std::string_view declaration : kTransferDeclarations) {
    appendLine(lines, declaration);
    appendLine(lines, kTransferParameters);
  }
  appendLine(lines, "procedure CreateAllAspects(aspectManager: HbAspectManager);");
  appendLine(lines, "procedure Bag_createAspects(aspectManager: HbAspectManager);");
  appendLine(lines, "");
  appendLine(lines, "implementation");
  appendLine(lines, "");
  appendLine(lines,
             "uses SysUtils, uhyard, uhsky, uhearth, uhrecs, uhcrop, uhsketch, uhsack, uhmisc, uhreap, uhpen3d,");
  appendLine(lines, "  ugen_sky, ugen_crp, ugen_drw, ugen_g1, ugen_g2, ugen_g3;");
  appendLine(lines, "");
  file.write(lines);
}

void writeCreateAllAspects(TextWriter& file) {
  std::string lines;
  appendLine(lines, "procedure CreateAllAspects(aspectManager: HbAspectManager);");
  appendLine(lines, "  begin");
  appendLine(lines, "  if aspectManager = nil then");
  appendLine(lines, "    raise Exception.create('CreateAllAspects: nil aspect manager');");
  for (std::string_view call : kCreationCalls) appendLine(lines, call);
  appendLine(lines, "  end;");
  appendLine(lines, "");
  file.write(lines);
}

}  // namespace

void writeConstantsUnit(Session& session, const TypedAspectList& aspects) {
  if (!session.guardAllows("ugenkeys.pas")) return;
  writeUnitFile(session, "ugenkeys", true, [&](TextWriter& file) {
    writeConstantsToFile(file, aspects);
    writeDeclarations(file);
    writeTransferFieldFunctionsToFile(file, aspects);
    writeCreateAllAspects(file);
    writeCreateAspectsFunctionToFile(file, aspects, kBagObject, 0);
  });
}

}  // namespace mervox
