#include "reports/pascal_variables.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "app/session.h"
#include "aspects/aspect_table.h"
#include "textio/ascii_case.h"
#include "textio/error.h"
#include "textio/paths.h"
#include "textio/text_routines.h"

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
  // Views of the lines of the file.
  std::string_view objectText;
  std::string_view accessPrefix;
  // What the declarations ask of the access prefix, found when it is set.
  bool prefixIndexed = false;   // holds "[index]"
  bool prefixGendered = false;  // holds "pFlower" or "pInflor"

  void setAccessPrefix(std::string_view prefix) {
    accessPrefix = prefix;
    prefixIndexed = containsText("[index]", prefix);
    prefixGendered = containsText("pFlower", prefix) || containsText("pInflor", prefix);
  }
};

// One line of the file as readWholeLine reads it (its first 255 characters),
// a view into the file's text, with what the scanner's tests look for first,
// found in one pass.
struct Line {
  static constexpr std::size_t npos = std::string_view::npos;
  std::string_view text;
  std::size_t colon = npos;    // the first ":"
  std::size_t typeEnd = npos;  // the first ";" from two places after that colon on
  bool semicolon = false;      // a ";" anywhere
  bool arrow = false;          // a ">": every marker of a block holds "->"
  bool brace = false;          // a "{", which "{NA}" holds
  bool capitalA = false;       // an "A", which "reservedArray" holds
};

// The characters that the one pass over a line stops at.
struct LineStops {
  bool stop[256] = {};
  constexpr LineStops() {
    for (unsigned char c : {':', ';', '>', '{', 'A', '\r', '\n'}) stop[c] = true;
  }
};
constexpr LineStops kLineStops;

// Reads one whole line: its text, and the rest and the line end passed over.
Line nextLine(TextReader& f) {
  const std::string_view rest = f.rest();
  const char lineEnd = f.lineEndChar();
  const std::size_t limit = std::min<std::size_t>(rest.size(), 255);
  Line line;
  std::size_t i = 0;
  for (; i < limit; ++i) {
    const char c = rest[i];
    if (!kLineStops.stop[static_cast<unsigned char>(c)]) continue;
    if (c == lineEnd) break;
    switch (c) {
      case ':':
        if (line.colon == Line::npos) line.colon = i;
        break;
      case ';':
        line.semicolon = true;
        if (line.typeEnd == Line::npos && line.colon != Line::npos && i >= line.colon + 2) line.typeEnd = i;
        break;
      case '>':
        line.arrow = true;
        break;
      case '{':
        line.brace = true;
        break;
      case 'A':
        line.capitalA = true;
        break;
      default:  // a carriage return or line feed that does not end lines here
        break;
    }
  }
  line.text = rest.substr(0, i);
  // The rest of the line, beyond the 255 characters, and its line end.
  f.advance(i);
  f.skipLine();
  return line;
}

// The table of the file's variables and the list they join.
struct Variables {
  std::shared_ptr<AspectTable> table;
  std::shared_ptr<const AspectTable> shared;  // the same table, as the list holds it
  AspectList& list;
};

// The access path of a variable, its pieces joined and cut to the 80
// characters of the record, made in the table's texts.
std::string_view keepAccess(TextArena& texts, std::initializer_list<std::string_view> pieces) {
  char* const access = texts.room(80);
  std::size_t size = 0;
  for (std::string_view piece : pieces) {
    const std::size_t count = std::min<std::size_t>(piece.size(), 80 - size);
    if (count == 0) continue;
    std::memcpy(access + size, piece.data(), count);
    size += count;
  }
  return texts.keepRoom(size);
}

void addDeclaration(const Line& line, ScanState& state, Variables& variables, const TextReader& f,
                    std::size_t lineStart) {
  std::string_view name = blankTrimmed(line.text.substr(0, line.colon));
  // The type text starts two places after the colon (the character right
  // after it is dropped, whatever it is) and ends before the next ";".
  std::string_view typeText;
  if (line.typeEnd != Line::npos)
    typeText = blankTrimmed(line.text.substr(line.colon + 2, line.typeEnd - (line.colon + 2)));

  PascalTypeCodes codes = typeCodesForPascalType(typeText);
  if (state.prefixIndexed) codes.indexType = 2;

  auto make = [&](std::string_view between, std::string_view after) {
    AspectTable& table = *variables.table;
    const std::size_t index = table.size();
    HbAspect& record = table.add(lineStart);
    record.fieldIDName = cut80(state.objectText);
    record.fieldType = codes.fieldType;
    record.indexType = codes.indexType;
    record.fieldAccess = keepAccess(table.texts(), {state.accessPrefix, between, name, after});
    try {
      variables.list.append(variables.shared, index);
    } catch (Error& e) {
      table.removeLast();
      throw e.at(f.path(), f.lineAt(lineStart));
    }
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

}  // namespace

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
  Variables variables{std::make_shared<AspectTable>(f.text()), nullptr, list};
  variables.shared = variables.table;
  ScanState state;
  bool inBlock = false;
  while (!f.eof()) {
    std::size_t lineStart = f.position();
    const Line line = nextLine(f);
    if (!inBlock) {
      inBlock = line.arrow && containsText("aspects->start", line.text);
      continue;
    }
    // A line without a ">" holds no marker, one without a "{" no "{NA}", one
    // without an "A" no "reservedArray": most lines (the plain declarations)
    // pass those tests at once.
    if (line.arrow && containsText("aspects->stop", line.text)) return;
    if (line.brace && containsText("{NA}", line.text)) continue;
    if (line.arrow && containsText("object->", line.text)) {
      state.objectText = commentValue(line.text);
      continue;
    }
    if (line.arrow && containsText("access->", line.text)) state.setAccessPrefix(commentValue(line.text));
    // Both of the last tests skip the line: their order does not matter.
    if (line.colon == Line::npos || !line.semicolon) continue;
    if (line.capitalA && containsText("reservedArray", line.text)) continue;
    addDeclaration(line, state, variables, f, lineStart);
  }
}

bool readPascalVariables(Session& session, AspectList& variableList, std::string_view defaultFileName,
                         const InputFile& source) {
  std::optional<std::string> path = session.locate(
      source, existingFileRequest("Choose Pascal file to read variables (uhrecs, uhsketch, uhsack)", kPascalFilesFilter,
                                  std::string(defaultFileName), session.pathInCurrentDirectory(defaultFileName)));
  if (!path) return false;
  session.setStatus("Loading " + lowerAscii(fileNameOf(*path)) + "...");
  TextReader f = TextReader::open(session.files(), *path);
  scanPascalVariables(f, variableList);
  return true;
}

}  // namespace mervox
