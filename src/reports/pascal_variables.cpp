#include "reports/pascal_variables.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/session.h"
#include "textio/paths.h"

namespace mervox {
namespace {

// The text after the first "->" of the line, up to the first " }" after it;
// empty when no " }" closes it.
std::string_view commentValue(std::string_view line) {
  std::size_t arrow = line.find("->");
  if (arrow == std::string_view::npos) return {};
  std::string_view rest = line.substr(arrow + 2);
  std::size_t close = rest.find(" }");
  if (close == std::string_view::npos) return {};
  return rest.substr(0, close);
}

// The state of one file's scan: it never carries over to the next file.
struct ScanState {
  std::string objectText;
  std::string accessPrefix;
  // What the declarations ask of the access prefix, found when it is set.
  bool prefixIndexed = false;   // holds "[index]"
  bool prefixGendered = false;  // holds "pFlower" or "pInflor"
  std::string access;           // the fieldAccess being built, reused

  void setAccessPrefix(std::string_view prefix) {
    accessPrefix.assign(prefix);
    prefixIndexed = containsText("[index]", prefix);
    prefixGendered = containsText("pFlower", prefix) || containsText("pInflor", prefix);
  }
};

void addDeclaration(std::string_view line, ScanState& state, AspectList& list, const TextReader& f,
                    std::size_t lineStart) {
  std::size_t colon = line.find(':');
  std::string_view name = blankTrimmed(line.substr(0, colon));
  // The character right after the colon is dropped, whatever it is.
  std::string_view afterColon = colon + 2 <= line.size() ? line.substr(colon + 2) : std::string_view();
  std::size_t semicolon = afterColon.find(';');
  std::string_view typeText =
      semicolon == std::string_view::npos ? std::string_view() : blankTrimmed(afterColon.substr(0, semicolon));

  PascalTypeCodes codes = typeCodesForPascalType(typeText);
  if (state.prefixIndexed) codes.indexType = 2;

  auto make = [&](std::string_view between, std::string_view after) {
    state.access.assign(state.accessPrefix).append(between).append(name).append(after);
    auto record = std::make_shared<HbAspect>();
    record->fieldIDName = std::string_view(state.objectText).substr(0, 80);
    record->fieldType = codes.fieldType;
    record->indexType = codes.indexType;
    record->fieldAccess = std::string_view(state.access).substr(0, 80);
    appendRow(list, std::move(record), f, lineStart);
  };
  if (containsText("array", typeText)) {
    make(".", "[index]");
  } else if (state.prefixGendered) {
    make("[kGenderFemale].", "");
    make("[kGenderMale].", "");
  } else {
    make(".", "");
  }
}

// One whole line as readWholeLine reads it (its first 255 characters, the
// rest and the line end passed over), as a view into the file's text.
std::string_view nextLine(TextReader& f) {
  const std::string_view rest = f.rest();
  const bool lf = f.lfLineEnds();
  const void* hit = std::memchr(rest.data(), lf ? '\n' : '\r', rest.size());
  std::size_t length = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - rest.data()) : rest.size();
  std::size_t consumed = hit ? length + 1 : length;
  if (hit && !lf && consumed < rest.size() && rest[consumed] == '\n') ++consumed;
  f.advance(consumed);
  return rest.substr(0, std::min<std::size_t>(length, 255));
}

bool containsChar(std::string_view text, char c) { return std::memchr(text.data(), c, text.size()) != nullptr; }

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
    std::string_view line = nextLine(f);
    if (!inBlock) {
      inBlock = containsText("aspects->start", line);
      continue;
    }
    // The block's markers all hold "->", and "{NA}" a brace: most lines
    // (the plain declarations) hold neither, and pass those tests at once.
    const bool arrow = containsChar(line, '>');
    if (arrow && containsText("aspects->stop", line)) return;
    if (containsChar(line, '{') && containsText("{NA}", line)) continue;
    if (arrow && containsText("object->", line)) {
      state.objectText.assign(commentValue(line));
      continue;
    }
    if (arrow && containsText("access->", line)) state.setAccessPrefix(commentValue(line));
    if (containsText("reservedArray", line)) continue;
    if (!containsChar(line, ':') || !containsChar(line, ';')) continue;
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
