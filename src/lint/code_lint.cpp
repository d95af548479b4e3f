#include "lint/code_lint.h"

#include <array>
#include <optional>
#include <vector>

#include "aspects/aspect_columns.h"
#include "aspects/name_index.h"
#include "aspects/object_types.h"
#include "aspects/transfer_types.h"
#include "lint/generated_procedures.h"
#include "lint/lint_rules.h"
#include "lint/pascal_syntax.h"
#include "textio/line_index.h"

namespace mervox {
namespace {

// The object types whose transfer procedures the interface of ugenkeys.pas
// always declares.
constexpr std::array<std::int16_t, 5> kDeclaredTransfers = {kBagObject, kPlantObject, kDrawingPlantObject,
                                                            kSoilPatchObject, kWeatherObject};

// The places of the records of one loaded table.
class Places {
 public:
  Places(const AspectList& aspects, std::shared_ptr<const FileText> file, DiagnosticList& findings)
      : aspects_(aspects), file_(std::move(file)), findings_(findings) {}
  const std::shared_ptr<const FileText>& file() const { return file_; }
  std::size_t rowStart(std::size_t i) const { return aspects_.tableOf(i).rowStart(aspects_.indexOf(i)); }
  void add(std::size_t i, const DiagnosticRule& rule, std::string text) {
    findings_.add(file(), rowStart(i), rule, std::move(text));
  }
  // For the whole table: at its header.
  void addForTable(const DiagnosticRule& rule, std::string text) { findings_.add(file(), 0, rule, std::move(text)); }
  // "line N" of record i, for texts that name another row.
  std::string lineOf(std::size_t i) {
    if (!lines_) lines_.emplace(*file());
    return "line " + std::to_string(lines_->lineAt(rowStart(i)));
  }

 private:
  const AspectList& aspects_;
  std::shared_ptr<const FileText> file_;
  DiagnosticList& findings_;
  std::optional<LineIndex> lines_;
};

std::string named(const TypedAspect& aspect) { return std::string(aspect.aspect->fieldIDName); }

// One procedure of ugenkeys.pas: a run of aspects of one object type.
struct Run {
  std::int16_t objectType;
  std::size_t first;
  bool hasEntry = false;  // an aspect of the run has a transfer entry (its type is not 100)
};

// "kSoilPatch, kPlantZZDraw, ...": the texts that mark the object types.
std::string markerList() {
  std::string list;
  for (const ObjectTypeMarker& marker : objectTypeMarkers()) {
    if (!list.empty()) list += ", ";
    list += marker.text;
  }
  return list;
}

// The access of an aspect that its transfer procedure passes as a variable;
// designator: what parseDesignator made of it.
void checkAccess(const TypedAspect& aspect, const std::optional<Designator>& designator, std::size_t i,
                 Places& places) {
  const std::string_view access = aspect.aspect->fieldAccess;
  if (designator) return;
  const std::string column = columnName(kFieldAccessColumn) + ": ";
  const std::string passed = transferProcedureName(aspect.objectType) + " passes it as a variable, which fpc rejects";
  if (const std::optional<std::string_view> word = reservedWordAsName(access))
    places.add(i, kReservedWordIdentifierRule,
               column + "\"" + std::string(access) + "\" has \"" + std::string(*word) +
                   "\", a word that Pascal reserves, where a name belongs: " + passed);
  else if (access.find_first_not_of(' ') == std::string_view::npos)
    places.add(i, kFieldAccessNotDesignatorRule, column + "the access is empty: " + passed);
  else
    places.add(i, kFieldAccessNotDesignatorRule,
               column + "\"" + std::string(access) + "\" is no Pascal variable: " + passed);
}

// The transfer procedures: where generation stops, and the runs that fpc rejects.
void checkTransferRuns(const TypedAspectList& typed, Places& places, const DroppedRows& dropped) {
  std::vector<Run> runs;
  std::int16_t previous = kUndefinedObject;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const std::int16_t type = typed[i].objectType;
    if (type != previous) {
      if (type == kUndefinedObject) {
        places.add(i, kObjectTypeMissingRule,
                   named(typed[i]) + " holds none of " + markerList() +
                       ", and follows aspects that do: code generation stops here with "
                       "\"writeFunctionHeaderForObjectType: no object type\"");
      } else {
        for (const Run& run : runs)
          if (run.objectType == type) {
            places.add(i, kTypeInTwoRunsRule,
                       "the " + std::string(objectTypeName(type)) +
                           " aspects stand in more than one run (the "
                           "first starts at " +
                           places.lineOf(run.first) + "): " + transferProcedureName(type) +
                           " is written twice, which fpc rejects");
            break;
          }
        runs.push_back({type, i});
      }
      previous = type;
    }
    // Aspects of no object type before every other aspect get no transfer
    // entry, and no creation procedure takes them.
    if (runs.empty()) {
      places.add(i, kLeadingObjectTypeMissingRule,
                 named(typed[i]) + " holds none of " + markerList() +
                     ": it gets its constant in ugenkeys.pas, but "
                     "no transfer entry, and no creation procedure creates it");
      continue;
    }
    const std::int16_t transfer = typed[i].aspect->transferType;
    if (transfer != kNoTransfer && !hasTransferEntry(transfer))
      places.add(i, kTransferTypeUnknownRule,
                 "transfer type " + std::to_string(transfer) +
                     " is none of 1 to 7 and 100: code generation "
                     "stops here with \"writeTransferFieldLineForAspect: transfer type zero\"");
    if (transfer != kNoTransfer && type != kUndefinedObject) runs.back().hasEntry = true;
  }
  if (typed.empty()) {
    if (dropped.count == 0)
      places.addForTable(kNoAspectsRule,
                         "the table has no aspects: ugenkeys.pas then has no transfer procedure, which fpc rejects");
    return;
  }
  if (runs.empty()) {
    if ((dropped.objectTypes & ~std::uint32_t{1}) == 0)
      places.addForTable(kNoAspectsRule,
                         "no aspect has an object type: ugenkeys.pas then has no transfer procedure, which fpc "
                         "rejects");
    return;
  }
  for (const Run& run : runs)
    if (!run.hasEntry && run.objectType != kUndefinedObject)
      places.add(run.first, kEmptyTransferCaseRule,
                 "every aspect of this run of " + std::string(objectTypeName(run.objectType)) +
                     " aspects has transfer type 100: " + transferProcedureName(run.objectType) +
                     " gets an empty case, which fpc rejects");
  for (std::int16_t declared : kDeclaredTransfers) {
    bool found = false;
    for (const Run& run : runs) found = found || run.objectType == declared;
    if (!found && !dropped.has(declared))
      places.addForTable(kDeclaredTransferMissingRule,
                         "the table has no " + std::string(objectTypeName(declared)) +
                             " aspect: the interface declares " + transferProcedureName(declared) +
                             " all the same, and fpc rejects it without its body (forward declaration not solved)");
  }
}

// The identifiers that fpc reads in the field IDs, without the blanks,
// comments and "&" around them; empty for a text that is none. (The texts
// that are no identifier thus share the empty name, which no identifier has.)
std::vector<std::string_view> identifiersOf(const TypedAspectList& typed) {
  std::vector<std::string_view> identifiers(typed.size());
  for (std::size_t i = 0; i < typed.size(); ++i)
    identifiers[i] = acceptedIdentifier(typed[i].aspect->fieldIDName).value_or(std::string_view());
  return identifiers;
}

// The constants: every identifier once, whatever its capitals (Pascal does
// not tell them apart), and kPlantZZDrawFirstField beside the drawing plant's.
void checkConstants(const TypedAspectList& typed, const std::vector<std::string_view>& identifiers, Places& places) {
  const auto byName = indexByName<NameIgnoringCase>(typed.size(), [&](std::size_t i) { return identifiers[i]; });
  bool drawingPlant = false;
  for (const TypedAspect& aspect : typed) drawingPlant = drawingPlant || aspect.objectType == kDrawingPlantObject;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const std::string_view name = typed[i].aspect->fieldIDName;
    const std::string_view identifier = identifiers[i];
    if (identifier.empty()) {
      const std::optional<PascalToken> token = onlyPascalToken(name);
      if (token && token->kind == PascalToken::word)
        places.add(i, kReservedWordIdentifierRule,
                   "the field ID \"" + std::string(name) + "\" is \"" + std::string(token->text) +
                       "\", a word that Pascal reserves: its constant, which fpc rejects");
      else
        places.add(i, kNotAnIdentifierRule,
                   "\"" + std::string(name) + "\" is not a Pascal identifier: its constant, which fpc rejects");
      continue;
    }
    if (drawingPlant && NameIgnoringCase::equal(identifier, "kPlantZZDrawFirstField")) {
      places.add(i, kDuplicateIdentifierRule,
                 named(typed[i]) +
                     " is the constant that the drawing plant's aspects open with: a duplicate "
                     "identifier, which fpc rejects");
      continue;
    }
    const std::size_t first = byName.first(identifier);
    if (first == i) continue;
    if (NameIgnoringCase::equal(name, typed[first].aspect->fieldIDName))
      places.add(i, kDuplicateIdentifierRule,
                 named(typed[i]) + " repeats the identifier at " + places.lineOf(first) +
                     " (Pascal does not tell capitals from small letters): a duplicate identifier, which fpc "
                     "rejects");
    else
      places.add(i, kDuplicateIdentifierRule,
                 "\"" + std::string(name) + "\" repeats the identifier " + std::string(identifier) + " of " +
                     places.lineOf(first) +
                     " (blanks and comments around a name, capitals and an \"&\" in front do not count): a "
                     "duplicate identifier, which fpc rejects");
  }
}

// The field ID as a creation call writes it, between apostrophes as it
// stands: an identifier can hold an apostrophe in a comment. (No line end
// reaches a text, since it ends the column, and the name's and the access's
// apostrophes are doubled.)
void checkStringConstant(const TypedAspect& aspect, std::size_t i, std::size_t offset, Places& places) {
  const std::string_view id = aspect.aspect->fieldIDName;
  if (isAcceptedInStringLiteral(id)) return;
  places.add(i, kTextBreaksStringLiteralRule,
             columnName(kFieldIDColumn) + ": \"" + std::string(id) +
                 "\" stands in a string constant of the creation call in " +
                 createAspectsProcedureName(aspect.objectType, creationPartAt(aspect.objectType, offset)) +
                 ", where its apostrophe ends the constant early: fpc rejects the call");
}

// The creation procedures: the texts they write, and the plant aspects that
// neither of the plant's two procedures takes.
void checkCreations(const TypedAspectList& typed, const std::vector<std::string_view>& identifiers, Places& places) {
  std::array<std::optional<std::size_t>, 10> firstOfType{};
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const std::int16_t type = typed[i].objectType;
    if (type < 0 || type >= static_cast<std::int16_t>(firstOfType.size())) continue;
    if (!firstOfType[type]) firstOfType[type] = i;
    const std::size_t offset = i - *firstOfType[type];
    if (type == kPlantObject && offset > kPartTwoLastOffset) {
      places.add(i, kPlantAspectNotCreatedRule,
                 "plant aspect " + named(typed[i]) + " stands at offset " + std::to_string(offset) +
                     " from the first plant aspect: no creation procedure creates it (the plant's two take the "
                     "offsets 0 to " +
                     std::to_string(kPartTwoLastOffset) + ")");
      continue;
    }
    // A field ID that is no identifier has its finding already.
    if (!createAspectsProcName(type).empty() && type != kGardenObject && !identifiers[i].empty())
      checkStringConstant(typed[i], i, offset, places);
  }
}

// "L to M" registers, or "M" where the count is exact.
std::string registerText(RegisterCount count) {
  return count.exact() ? std::to_string(count.most) : std::to_string(count.least) + " to " + std::to_string(count.most);
}

// "98.6": count as a share of the most registers, in tenths of a percent, cut.
std::string shareOfLimit(std::size_t count) {
  const std::size_t tenths = count * 1000 / kMostRegisters;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Every generated procedure against fpc's limit on its registers: a finding
// at the aspect with which it is rejected or comes near the limit.
// The accesses that the transfer procedures pass, as the model reads them, are
// checked on the way.
void checkProcedures(const TypedAspectList& typed, Places& places) {
  const std::string limit = std::to_string(kMostRegisters);
  const AccessWatch checkEach = [&](std::size_t i, const std::optional<Designator>& access) {
    checkAccess(typed[i], access, i, places);
  };
  for (const GeneratedProcedure& p : generatedProcedures(typed, checkEach)) {
    if (p.verdict == ProcedureVerdict::compiles || !p.firstOver) continue;
    const std::string head = p.name + " in " + std::string(p.unit);
    const std::string aspects = "its " + std::to_string(p.aspects) + " aspects take ";
    if (p.verdict == ProcedureVerdict::rejected)
      places.add(*p.firstOver, kProcedureTooComplexRule,
                 head + " takes more registers than fpc allows from this aspect on: " + aspects +
                     (p.registers.exact() ? "" : "at least ") + std::to_string(p.registers.least) +
                     ", and a procedure that fpc compiles takes at most " + limit +
                     ": fpc rejects it with \"Procedure too complex, it requires too many registers\"");
    else if (p.registers.most > kMostRegisters)
      places.add(*p.firstOver, kProcedureNearLimitRule,
                 head + " may be rejected by fpc: from this aspect on it may come within 5 % of the registers " +
                     "that fpc allows, and " + aspects + registerText(p.registers) +
                     " as the host's types decide, where a procedure that fpc compiles takes at most " + limit +
                     " (\"Procedure too complex\"); an early warning");
    else
      places.add(*p.firstOver, kProcedureNearLimitRule,
                 head + " comes within 5 % of the registers that fpc allows from this aspect on: " + aspects +
                     registerText(p.registers) + ", " + (p.registers.exact() ? "" : "at most ") +
                     shareOfLimit(p.registers.most) + " % of the " + limit +
                     " that a procedure may take; it compiles, this is an early warning");
  }
}

}  // namespace

void lintGeneratedCode(const AspectList& aspects, std::shared_ptr<const FileText> file, DiagnosticList& findings,
                       const DroppedRows& dropped) {
  const TypedAspectList typed = typedAspects(aspects);
  Places places(aspects, std::move(file), findings);
  checkTransferRuns(typed, places, dropped);
  const std::vector<std::string_view> identifiers = identifiersOf(typed);
  checkConstants(typed, identifiers, places);
  checkCreations(typed, identifiers, places);
  checkProcedures(typed, places);
}

}  // namespace mervox
