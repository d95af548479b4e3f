#include "lint/code_lint.h"

#include <array>
#include <optional>
#include <vector>

#include "aspects/name_index.h"
#include "aspects/object_types.h"
#include "aspects/transfer_types.h"
#include "lint/lint_rules.h"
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

std::string transferProcedure(std::int16_t objectType) {
  return std::string(objectTypeWord(objectType)) + "_directTransferField";
}

// "kSoilPatch, kPlantZZDraw, ...": the texts that mark the object types.
std::string markerList() {
  std::string list;
  for (const ObjectTypeMarker& marker : objectTypeMarkers()) {
    if (!list.empty()) list += ", ";
    list += marker.text;
  }
  return list;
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
                           places.lineOf(run.first) + "): " + transferProcedure(type) +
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
                     " aspects has transfer type 100: " + transferProcedure(run.objectType) +
                     " gets an empty case, which fpc rejects");
  for (std::int16_t declared : kDeclaredTransfers) {
    bool found = false;
    for (const Run& run : runs) found = found || run.objectType == declared;
    if (!found && !dropped.has(declared))
      places.addForTable(kDeclaredTransferMissingRule,
                         "the table has no " + std::string(objectTypeName(declared)) +
                             " aspect: the interface declares " + transferProcedure(declared) +
                             " all the same, and fpc rejects it without its body (forward declaration not solved)");
  }
}

// A Pascal identifier: a letter or "_", then letters, digits and "_".
bool isIdentifier(std::string_view name) {
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (name.empty() || !letter(name[0])) return false;
  for (char c : name)
    if (!letter(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

// The constants: every identifier once, whatever its capitals (Pascal does
// not tell them apart), and kPlantZZDrawFirstField beside the drawing plant's.
void checkConstants(const TypedAspectList& typed, Places& places) {
  // A name that is no identifier holds a character that none has, so it
  // shares its folded name with no identifier.
  const auto byName =
      indexByName<NameIgnoringCase>(typed.size(), [&](std::size_t i) { return typed[i].aspect->fieldIDName; });
  bool drawingPlant = false;
  for (const TypedAspect& aspect : typed) drawingPlant = drawingPlant || aspect.objectType == kDrawingPlantObject;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const std::string_view name = typed[i].aspect->fieldIDName;
    if (!isIdentifier(name)) {
      places.add(i, kNotAnIdentifierRule,
                 "\"" + std::string(name) + "\" is not a Pascal identifier: its constant, which fpc rejects");
      continue;
    }
    if (drawingPlant && NameIgnoringCase::equal(name, "kPlantZZDrawFirstField")) {
      places.add(i, kDuplicateIdentifierRule,
                 named(typed[i]) +
                     " is the constant that the drawing plant's aspects open with: a duplicate "
                     "identifier, which fpc rejects");
      continue;
    }
    const std::size_t first = byName.first(name);
    if (first != i)
      places.add(i, kDuplicateIdentifierRule,
                 named(typed[i]) + " repeats the identifier at " + places.lineOf(first) +
                     " (Pascal does not tell capitals from small letters): a duplicate identifier, which fpc "
                     "rejects");
  }
}

// The creation procedures: the size of the large ones, and the plant aspects
// that neither of the plant's two procedures takes.
void checkCreations(const TypedAspectList& typed, Places& places) {
  struct Count {
    std::int16_t objectType;
    int partNumber;
    std::size_t count = 0;
    std::size_t first = 0;
  };
  // The procedures that take every aspect of their type or all from offset 301 up.
  std::array<Count, 4> counts{{{kBagObject, 0}, {kWeatherObject, 0}, {kDrawingPlantObject, 0}, {kSoilPatchObject, 3}}};
  std::array<std::optional<std::size_t>, 10> firstOfType{};
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const std::int16_t type = typed[i].objectType;
    if (type < 0 || type >= static_cast<std::int16_t>(firstOfType.size())) continue;
    if (!firstOfType[type]) firstOfType[type] = i;
    const std::size_t offset = i - *firstOfType[type];
    for (Count& c : counts) {
      if (c.objectType != type || (c.partNumber == 3 && offset <= kPartTwoLastOffset)) continue;
      if (c.count++ == 0) c.first = i;
    }
    if (type == kPlantObject && offset > kPartTwoLastOffset)
      places.add(i, kPlantAspectNotCreatedRule,
                 "plant aspect " + named(typed[i]) + " stands at offset " + std::to_string(offset) +
                     " from the first plant aspect: no creation procedure creates it (the plant's two take the "
                     "offsets 0 to " +
                     std::to_string(kPartTwoLastOffset) + ")");
  }
  for (const Count& c : counts)
    if (c.count >= kMostAspectsInACreation)
      places.add(c.first, kProcedureTooComplexRule,
                 createAspectsProcedureName(c.objectType, c.partNumber) + " creates " + std::to_string(c.count) +
                     " aspects: fpc rejects a procedure of about 3400 as too "
                     "complex (this warning starts at " +
                     std::to_string(kMostAspectsInACreation) + ")");
}

}  // namespace

void lintGeneratedCode(const AspectList& aspects, std::shared_ptr<const FileText> file, DiagnosticList& findings,
                       const DroppedRows& dropped) {
  const TypedAspectList typed = typedAspects(aspects);
  Places places(aspects, std::move(file), findings);
  checkTransferRuns(typed, places, dropped);
  checkConstants(typed, places);
  checkCreations(typed, places);
}

}  // namespace mervox
