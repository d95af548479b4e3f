/*
 * Rebuilds the list of generated procedures by feeding aspects into shapes, which count registers
 * and give the verdict. Transfer procedures come from a single walk over the runs of equal types,
 * while each creation procedure makes its own pass over the whole list. Both record list positions
 * beside the shape, so that its verdict can be traced back to an aspect of the table.
 */
#include "lint/generated_procedures.h"

#include <array>

#include "aspects/object_types.h"
#include "aspects/transfer_types.h"
#include "textio/ascii_case.h"

namespace mervox {
namespace {

// A shape with the list positions of the aspects it was given.
template <class Shape>
GeneratedProcedure procedureOf(std::string name, std::string_view unit, const Shape& shape,
                               const std::vector<std::size_t>& positions) {
  // firstOver counts within the shape, so positions must gain one entry for each addAspect: with
  // positions 4, 7, 9 and a result of 1, the procedure names aspect 7.
  const std::optional<std::size_t> over = shape.firstOver();
  return {std::move(name), unit,
          shape.verdict(), shape.registers(),
          shape.aspects(), over ? std::optional<std::size_t>(positions[*over]) : std::nullopt};
}

// A type that stands in two runs gives two entries with the same name.
void addTransferProcedures(const TypedAspectList& aspects, const AccessWatch& accessWatch,
                           std::vector<GeneratedProcedure>& into) {
  std::size_t i = 0;
  while (i < aspects.size()) {
    const std::int16_t type = aspects[i].objectType;
    if (type == kUndefinedObject) {
      ++i;
      continue;
    }
    const std::string_view word = objectTypeWord(type);
    TransferProcedureShape shape(lowerAscii(word));
    std::vector<std::size_t> positions;
    // This loop moves the outer index too. It takes at least the aspect that gave the type, so the
    // walk advances and no transfer procedure is empty.
    for (; i < aspects.size() && aspects[i].objectType == type; ++i) {
      const HbAspect& aspect = *aspects[i].aspect;
      // With a watch the access is parsed here once and shared by the shape and the watch;
      // otherwise the shape gets the aspect alone.
      if (accessWatch && passesFieldAccess(aspect.transferType)) {
        const std::optional<Designator> access = parseDesignator(aspect.fieldAccess);
        shape.addAspect(aspect, access);
        accessWatch(i, access);
      } else {
        shape.addAspect(aspect);
      }
      positions.push_back(i);
    }
    into.push_back(procedureOf(transferProcedureName(type), "ugenkeys.pas", shape, positions));
  }
}

// The part number is 0 for a type with a single creation procedure and counts from 1 for a type
// that is split.
struct CreationPart {
  std::int16_t objectType;
  int partNumber;
  std::string_view unit;
};

GeneratedProcedure creationProcedure(const TypedAspectList& aspects, CreationPart part) {
  CreationProcedureShape shape;
  std::vector<std::size_t> positions;
  std::optional<std::size_t> firstIndex;
  for (std::size_t i = 0; i < aspects.size(); ++i) {
    if (aspects[i].objectType != part.objectType) continue;
    if (!firstIndex) firstIndex = i;
    // Offsets are distances in the list, so aspects of other types in between count as well: a
    // type at positions 10, 11 and 15 has the offsets 0, 1 and 5.
    if (creationPartAt(part.objectType, i - *firstIndex) != part.partNumber) continue;
    shape.addAspect(*aspects[i].aspect);
    positions.push_back(i);
  }
  return procedureOf(createAspectsProcedureName(part.objectType, part.partNumber), part.unit, shape, positions);
}

}  // namespace

std::vector<GeneratedProcedure> generatedProcedures(const TypedAspectList& aspects, const AccessWatch& accessWatch) {
  std::vector<GeneratedProcedure> procedures;
  addTransferProcedures(aspects, accessWatch, procedures);
  // In the order of the units: ugenkeys.pas, ugen_sky.pas, ugen_crp.pas, ugen_drw.pas, ugen_g1.pas to ugen_g3.pas.
  constexpr std::array<CreationPart, 8> kParts = {{{kBagObject, 0, "ugenkeys.pas"},
                                                   {kWeatherObject, 0, "ugen_sky.pas"},
                                                   {kPlantObject, 1, "ugen_crp.pas"},
                                                   {kPlantObject, 2, "ugen_crp.pas"},
                                                   {kDrawingPlantObject, 0, "ugen_drw.pas"},
                                                   {kSoilPatchObject, 1, "ugen_g1.pas"},
                                                   {kSoilPatchObject, 2, "ugen_g2.pas"},
                                                   {kSoilPatchObject, 3, "ugen_g3.pas"}}};
  // A type without aspects still gets its entries, with nothing added to their shapes.
  for (const CreationPart& part : kParts) procedures.push_back(creationProcedure(aspects, part));
  return procedures;
}

}  // namespace mervox
