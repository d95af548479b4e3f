/*
 * Builds the Pascal unit ugenkeys.pas around a list of typed aspects. Fixed text kept here frames
 * what the constants, transfer and creation writers add, and all of them write to the same
 * TextWriter. The order of the calls is therefore the order of the Pascal sections: constants and
 * declarations in the interface, procedure bodies after them.
 */
#include "codegen/keys_unit.h"

#include <string>

#include "codegen/constants_writer.h"
#include "codegen/creation_writer.h"
#include "codegen/transfer_writer.h"
#include "codegen/unit_files.h"

namespace mervox {
namespace {

// Second line of each declaration. writeFunctionHead writes the same text above the procedure
// body, and Pascal wants both headings to agree, so change them together.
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

// Ends the interface and opens the implementation: constants must be written before this runs,
// procedure bodies after it.
void writeDeclarations(TextWriter& file) {
  for (std::string_view declaration : kTransferDeclarations) {
    file.writeLine(declaration);
    file.writeLine(kTransferParameters);
  }
  file.writeLine("procedure CreateAllAspects(aspectManager: HbAspectManager);");
  file.writeLine("procedure Bag_createAspects(aspectManager: HbAspectManager);");
  file.writeLine();
  file.writeLine("implementation");
  file.writeLine();
  file.writeLine(
      "uses SysUtils, uhyard, uhsky, uhearth, uhrecs, uhcrop, uhsketch, uhsack, uhmisc, uhreap, uhpen3d,");
  file.writeLine("  ugen_sky, ugen_crp, ugen_drw, ugen_g1, ugen_g2, ugen_g3;");
  file.writeLine();
}

// Calls Bag_createAspects ahead of its body, which comes last in the unit; the interface
// declaration makes that legal in Pascal.
void writeCreateAllAspects(TextWriter& file) {
  file.writeLine("procedure CreateAllAspects(aspectManager: HbAspectManager);");
  file.writeLine("  begin");
  file.writeLine("  if aspectManager = nil then");
  file.writeLine("    raise Exception.create('CreateAllAspects: nil aspect manager');");
  for (std::string_view call : kCreationCalls) file.writeLine(call);
  file.writeLine("  end;");
  file.writeLine();
}

}  // namespace

void writeConstantsUnit(Session& session, const TypedAspectList& aspects, BoundTexts& bounds) {
  // Asked first because writeUnitFile creates the file without consulting the guard; a refusal
  // returns before that call.
  if (!session.guardAllows("ugenkeys.pas")) return;
  writeUnitFile(session, "ugenkeys", true, [&](TextWriter& file) {
    writeConstantsToFile(file, aspects);
    writeDeclarations(file);
    writeTransferFieldFunctionsToFile(file, aspects);
    writeCreateAllAspects(file);
    writeCreateAspectsFunctionToFile(file, aspects, kBagObject, 0, bounds);
  });
}

}  // namespace mervox
