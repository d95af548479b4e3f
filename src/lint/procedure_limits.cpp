#include "lint/procedure_limits.h"

#include <algorithm>
#include <array>

#include "aspects/transfer_types.h"
#include "textio/ascii_case.h"

namespace mervox {
namespace {

// The counts below are fpc's own: compiled with "-al -sr" (assembler listing,
// no register allocation) fpc writes each virtual register as %iregN, so the
// listing shows what each generated line takes. Bisection with the real
// compile (scripts/fpc-calibrate edges, against the tests' stand-ins) then put
// every edge where these counts say: N aspects compile and N + 1 are rejected
// with "Procedure too complex", for
//   Bag_createAspects, 1 unit set an aspect (19):                 N = 3,448
//   Weather_createAspects, 4 unit sets (37):                      N = 1,770
//   DrawingPlant_createAspects, 2 sets, empty names (24):         N = 2,729
//   SoilPatch_createAspects3, 3 sets, empty name and access (29): N = 2,259
//   Garden_directTransferField, type 1, garden.weatherFileName (6):    N = 10,917
//   Garden_directTransferField, type 2, garden.date.dayOfYear (10):    N = 6,550
//   Garden_directTransferField, type 2, weatherFileName (10):          N = 6,550
//   Plant_directTransferField, type 2, plant.pFlower[index].numOpen (11): N = 5,954
//   Plant_directTransferField, type 1, plant.pFlower[kGenderMale].numOpen (6): N = 10,917
//   Plant_directTransferField, type 3, plant.pGeneral.tempResponseSCurve (6): N = 10,917
//   Plant_directTransferField, type 4, ...harvestItemTemplates[index] (6): N = 10,917
//   Plant_directTransferField, type 4, ...harvestItemTemplates[3] (5):  N = 13,100
//   Plant_directTransferField, type 7 (5):                               N = 13,100
// (in brackets the registers of one aspect; a transfer procedure adds its
// head of 15). The counts do not depend on the values: numbers of any size and
// sign, 0.0 or 3.4E38 as a bound, names of 1 or 80 characters, apostrophes or
// bytes above 127 in them take the same; only an empty string constant takes
// one less, as fpc passes nil for it. Transfer type 100 entries leave holes in
// the case labels, which change how fpc jumps but not its registers.

// An aspect block of a creation procedure:
//   createWithInfo: 11 (the class and its copy 2, the constructor's flag 1,
//     the field ID and the name, each loaded and copied, 4, fieldID and
//     fieldType 1 each, the access string, passed on the stack, 1, the result
//     1; the other arguments are constants stored on the stack);
//   addUnitsAndBounds: 6 for each unit set (the aspect, the set's key and its
//     four units; the closing integer goes on the stack, the bounds into
//     floating-point registers);
//   addAspect: 2 (the aspect and the manager).
constexpr std::size_t kCreationCall = 11;
constexpr std::size_t kUnitSetCall = 6;
constexpr std::size_t kAddAspectCall = 2;

// The head of a transfer procedure: the nil check's raise 10, the "as" cast 4,
// the case selector 1 (one register however many labels the case has).
constexpr std::size_t kTransferHead = 15;

// A case entry by transfer type, without its access: the parameters it passes
// (v loaded and copied 2, d, ft, index, dM, the field ID constant and
// updateList 1 each, typecasts of v 2, the plant as Self 1).
//   1 MFD(A, v, ft, d): 4     2 BDConvert(A, v, N, dM, ft, d, index, updateList): 8
//   3 Utils_GetSetSCurveValue(d, A, index, v): 4    4 and 5 (d, A, cast(v)): 3
//   6 transferStorageOrganLumping(d, smallint(v)): 4
//   7 transferHarvestBundling(d, boolean(v), index): 5
constexpr std::array<std::size_t, 8> kCaseEntryCall = {0, 4, 8, 4, 3, 3, 4, 5};

// The smallint parameters of a transfer procedure: an index that names one
// takes a register to widen it.
bool isParameter(std::string_view name) {
  const std::string lower = lowerAscii(name);
  return lower == "d" || lower == "fieldid" || lower == "ft" || lower == "index" || lower == "dm";
}

// The host names its constants as the generated units do: "k" and a capital.
bool isConstantName(std::string_view name) {
  return name.size() > 1 && name[0] == 'k' && name[1] >= 'A' && name[1] <= 'Z';
}

// An index expression that fpc folds into the field's offset: numbers,
// characters and constants with arithmetic between them.
bool isConstantExpression(const std::vector<PascalToken>& tokens) {
  for (const PascalToken& token : tokens) {
    switch (token.kind) {
      case PascalToken::number:
      case PascalToken::quoted: break;
      case PascalToken::identifier:
        if (!isConstantName(token.text)) return false;
        break;
      case PascalToken::word: {
        const std::string word = lowerAscii(token.text);
        if (word != "div" && word != "mod" && word != "shl" && word != "shr" && word != "and" && word != "or" &&
            word != "xor" && word != "not")
          return false;
        break;
      }
      case PascalToken::symbol:
        if (token.text.size() != 1 || std::string_view("+-*/()").find(token.text) == std::string_view::npos)
          return false;
        break;
    }
  }
  return true;
}

// What the host's types could make of a part whose cost the text does not
// tell (a call, an index that computes): at most this many for each token, a
// bound well above what fpc was seen to take (a method call as an index 4,
// "index + 1" 2, a two-dimensional index of two variables 4).
constexpr std::size_t kMostForAToken = 8;
RegisterCount unknown(std::size_t tokens) { return {0, kMostForAToken * std::max<std::size_t>(tokens, 1)}; }

RegisterCount indexRegisters(const std::vector<std::vector<PascalToken>>& expressions) {
  std::size_t tokens = 0;
  bool constant = true;
  for (const auto& expression : expressions) {
    tokens += expression.size();
    constant = constant && isConstantExpression(expression);
  }
  if (constant) return {0, 0};
  // One variable index: widening it to an address register; an element of
  // 1, 2, 4 or 8 bytes (every array of the host's objects: numbers, records
  // of two singles, object references) is then reached by the address's
  // scale. An element of another size, a string's character, or more than one
  // index take more, which the text does not show.
  if (expressions.size() == 1 && expressions[0].size() == 1 && expressions[0][0].kind == PascalToken::identifier &&
      isParameter(expressions[0][0].text))
    return {1, 1};
  return unknown(tokens);
}

}  // namespace

// An access as a var argument: the object's address loaded from its variable
// (1), then the address of the field, the object's plus the field's offset
// (1), where records and constant indexes only move the offset; a
// dereference loads one more. The object variable alone is its own address;
// a field named alone is reached through "with" as any other.
RegisterCount accessRegisters(std::string_view access, std::string_view objectVariable) {
  return accessRegisters(parseDesignator(access), access.size(), objectVariable);
}

RegisterCount accessRegisters(const std::optional<Designator>& designator, std::size_t accessLength,
                              std::string_view objectVariable) {
  if (!designator) return unknown(accessLength);
  if (designator->parts.empty())
    return lowerAscii(designator->root) == lowerAscii(objectVariable) ? RegisterCount{1, 1} : RegisterCount{2, 2};
  RegisterCount count{2, 2};
  for (const DesignatorPart& part : designator->parts) {
    switch (part.kind) {
      case DesignatorPart::field: break;
      case DesignatorPart::dereference: count += {1, 1}; break;
      case DesignatorPart::index: count += indexRegisters(part.arguments); break;
      case DesignatorPart::call: {
        std::size_t tokens = 1;
        for (const auto& argument : part.arguments) tokens += argument.size();
        count += unknown(tokens);
        break;
      }
    }
  }
  return count;
}

std::size_t aspectBlockRegisters(const HbAspect& aspect) {
  std::size_t count = kCreationCall + kAddAspectCall;
  count += kUnitSetCall * static_cast<std::size_t>(std::clamp<int>(aspect.unitSetCount, 0, 4));
  // The field ID is never empty here: it holds its object type's text.
  if (aspect.aspectName.empty()) --count;
  if (aspect.fieldAccess.empty()) --count;
  return count;
}

namespace {

// The entry's registers, the access's counted by accessCount() where the entry passes it.
template <class AccessCount>
RegisterCount entryRegisters(std::int16_t transferType, AccessCount accessCount) {
  if (!hasTransferEntry(transferType)) return {0, 0};  // 100: no entry; others stop generation
  RegisterCount count{kCaseEntryCall[transferType], kCaseEntryCall[transferType]};
  if (passesFieldAccess(transferType)) count += accessCount();
  return count;
}

}  // namespace

RegisterCount caseEntryRegisters(std::int16_t transferType, std::string_view access, std::string_view objectVariable) {
  return entryRegisters(transferType, [&] { return accessRegisters(access, objectVariable); });
}

ProcedureVerdict ProcedureShape::verdict() const {
  if (firstRejected_) return ProcedureVerdict::rejected;
  if (firstNear_) return ProcedureVerdict::nearLimit;
  return ProcedureVerdict::compiles;
}

std::optional<std::size_t> ProcedureShape::firstOver() const { return firstRejected_ ? firstRejected_ : firstNear_; }

void ProcedureShape::add(RegisterCount statement) {
  total_ += statement;
  const std::size_t index = aspects_++;
  if (!firstNear_ && total_.most >= kEarlyWarningRegisters) firstNear_ = index;
  if (!firstRejected_ && total_.least > kMostRegisters) firstRejected_ = index;
}

void CreationProcedureShape::addAspect(const HbAspect& aspect) {
  const std::size_t count = aspectBlockRegisters(aspect);
  add({count, count});
}

TransferProcedureShape::TransferProcedureShape(std::string_view objectVariable)
    : ProcedureShape(kTransferHead), objectVariable_(lowerAscii(objectVariable)) {}

void TransferProcedureShape::addAspect(const HbAspect& aspect) {
  add(caseEntryRegisters(aspect.transferType, aspect.fieldAccess, objectVariable_));
}

void TransferProcedureShape::addAspect(const HbAspect& aspect, const std::optional<Designator>& access) {
  add(entryRegisters(aspect.transferType,
                     [&] { return accessRegisters(access, aspect.fieldAccess.size(), objectVariable_); }));
}

}  // namespace mervox
