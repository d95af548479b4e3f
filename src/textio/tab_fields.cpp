#include "textio/tab_fields.h"

#include <algorithm>

#include "textio/error.h"

namespace mervox {

namespace {

// Consumes the character c that ended a field; a carriage return must be
// followed by a line feed unless it is the last character.
void endField(TextReader& f, char c) {
  if (c == '\r' && !f.eof()) {
    std::size_t crPos = f.position() - 1;
    if (f.readChar() != '\n') f.fail(kProblemInFileInput, crPos);
  }
}

// Reads one field, handing its text to keep piece by piece (double quotes
// left out), and consumes the character that ends it.
template <typename Keep>
void scanTabField(TextReader& f, Keep keep) {
  for (;;) {
    std::string_view rest = f.rest();
    std::size_t stop = fieldStop(rest);
    keep(rest.substr(0, stop));
    f.advance(stop);
    if (stop == rest.size()) return;  // the end of the file ends the field
    char c = f.readChar();
    if (c == '"') continue;
    endField(f, c);
    return;
  }
}

}  // namespace

std::string_view readTabFieldIntoSlowly(TextReader& f, std::string& scratch) {
  // A field without a double quote stands whole in the file.
  std::string_view rest = f.rest();
  std::size_t stop = fieldStop(rest);
  if (stop == rest.size() || rest[stop] != '"') {
    f.advance(stop);
    if (stop < rest.size()) endField(f, f.readChar());
    return rest.substr(0, std::min<std::size_t>(stop, 255));
  }
  // Double quotes are dropped: the text is the pieces between them. It is
  // gathered in scratch only when more than one piece holds characters, as
  // is rare: a spreadsheet quotes a whole field.
  std::string_view only;
  bool gathered = false;
  scanTabField(f, [&](std::string_view piece) {
    if (piece.empty()) return;
    if (!gathered && only.empty()) {
      only = piece;
      return;
    }
    if (!gathered) {
      scratch.assign(only.substr(0, 255));
      gathered = true;
    }
    if (scratch.size() < 255) scratch.append(piece.substr(0, 255 - scratch.size()));
  });
  if (gathered) return scratch;
  return only.substr(0, std::min<std::size_t>(only.size(), 255));
}

std::string readTabField(TextReader& f) {
  std::string scratch;
  std::string_view text = readTabFieldInto(f, scratch);
  return text.data() == scratch.data() ? std::move(scratch) : std::string(text);
}

void skipTabFieldSlowly(TextReader& f) {
  scanTabField(f, [](std::string_view) {});
}

void readBooleanField(TextReader& f, bool& value, std::string_view aspectName) {
  std::string scratch;
  readBooleanField(f, value, aspectName, scratch);
}

void readBooleanField(TextReader& f, bool& value, std::string_view aspectName, std::string& scratch) {
  std::size_t start = f.position();
  std::string_view text = readTabFieldInto(f, scratch);
  if (text == "TRUE") {
    value = true;
  } else if (text == "FALSE") {
    value = false;
  } else {
    std::string message = "Improper file format for boolean in ";
    message += aspectName;
    message += "; got: ";
    message += text;
    f.fail(message, start);
  }
}

}  // namespace mervox
