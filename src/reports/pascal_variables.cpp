#include "reports/pascal_variables.h"

#include <string>

#include "app/session.h"
#include "textio/paths.h"

namespace mervox {
namespace {

// The text after the first "->" of the line, up to the first " }" after it;
// empty when no " }" closes it.
std::string commentValue(std::string_view line) {
  std::size_t arrow = line.find("->");
  if (arrow == std::string_view::npos) return {};
  std::string_view rest = line.substr(arrow + 2);
  std::size_t close = rest.find(" }");
  if (close == std::string_view::npos) return {};
  return std::string(rest.substr(0, close));
}

// The state of one file's scan: it never carries over to the next file.
struct ScanState {
  std::string objectText;
  std::string accessPrefix;
};

void addDeclaration(std::string_view line, const ScanState& state, AspectList& list, const TextReader& f,
                    std::size_t lineStart) {
  std::size_t colon = line.find(':');
  std::string_view name = blankTrimmed(line.substr(0, colon));
  // The character right after the colon is dropped, whatever it is.
  std::string_view afterColon = colon + 2 <= line.size() ? line.substr(colon + 2) : std::string_view();
  std::size_t semicolon = afterColon.find(';');
  std::string_view typeText =
      semicolon == std::string_view::npos ? std::string_view() : blankTrimmed(afterColon.substr(0, semicolon));

  PascalTypeCodes codes = typeCodesForPascalType(typeText);
  if (containsText("[index]", state.accessPrefix)) codes.indexType = 2;

  const std::string& prefix = state.accessPrefix;
  auto make = [&](std::string_view between, std::string_view after) {
    std::string access;
    access.reserve(prefix.size() + between.size() + name.size() + after.size());
    access.append(prefix).append(between).append(name).append(after);
    auto record = std::make_shared<HbAspect>();
    record->fieldIDName = cut80(state.objectText);
    record->fieldType = codes.fieldType;
    record->indexType = codes.indexType;
    record->fieldAccess = cut80(std::move(access));
    appendRow(list, std::move(record), f, lineStart);
  };
  if (containsText("array", typeText)) {
    make(".", "[index]");
  } else if (containsText("pFlower", prefix) || containsText("pInflor", prefix)) {
    make("[kGenderFemale].", "");
    make("[kGenderMale].", "");
  } else {
    make(".", "");
  }
}

}  // namespace

bool containsText(std::string_view part, std::string_view text) { return text.find(part) != std::string_view::npos; }

std::string_view blankTrimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

PascalTypeCodes typeCodesForPascalType(std::string_view typeText) {
  struct Exact {
    std::string_view text;
    PascalTypeCodes codes;
  };
  static constexpr Exact kExact[] = {
      {"boolean", {8, 1}},         {"TColorRef", {7, 1}},           {"WzObject3D", {10, 1}},
      {"SCurveStructure", {1, 4}}, {"arraySoilLayers", {1, 2}},     {"arrayFour", {1, 9}},
      {"arrayMonths", {1, 3}},     {"windDirectionsArray", {1, 3}}, {"arrayThree", {1, 8}},
  };
  if (containsText("smallint", typeText))
    return containsText("{ENUM}", typeText) ? PascalTypeCodes{11, 1} : PascalTypeCodes{2, 1};
  for (const Exact& rule : kExact)
    if (typeText == rule.text) return rule.codes;
  return {};
}

void scanPascalVariables(TextReader& f, AspectList& list) {
  ScanState state;
  bool inBlock = false;
  while (!f.eof()) {
    std::size_t lineStart = f.position();
    std::string line = f.readWholeLine();
    if (!inBlock) {
      inBlock = containsText("aspects->start", line);
      continue;
    }
    if (containsText("aspects->stop", line)) return;
    if (containsText("{NA}", line)) continue;
    if (containsText("object->", line)) {
      state.objectText = commentValue(line);
      continue;
    }
    if (containsText("access->", line)) state.accessPrefix = commentValue(line);
    if (containsText("reservedArray", line)) continue;
    if (!containsText(":", line) || !containsText(";", line)) continue;
    addDeclaration(line, state, list, f, lineStart);
  }
}

bool readPascalVariables(Session& session, std::string_view defaultFileName) {
  std::optional<std::string> path = session.locateFile(
      existingFileRequest(FileRole::pascalSource, "Choose Pascal file to read variables (uhrecs, uhsketch, uhsack)",
                          kPascalFilesFilter, std::string(defaultFileName),
                          session.pathInCurrentDirectory(defaultFileName)));
  if (!path) return false;
  session.setStatus("Loading " + lowerAscii(fileNameOf(*path)) + "...");
  TextReader f = TextReader::open(session.files(), *path);
  scanPascalVariables(f, session.variableList);
  return true;
}

}  // namespace mervox
