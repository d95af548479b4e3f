// What the aspect hints merge takes of a row of aspects.tab: the field-ID
// identifier and the display name, nothing else of the row read or checked.
#pragma once

#include <string_view>

#include "textio/text_reader.h"

namespace mervox {

struct IdentifierColumns {
  std::string_view fieldIDName;
  std::string_view name;
};

// The first two columns of the row at f, each read by readText (a field
// reader that gives readTabField's text: double quotes dropped, at most 255
// characters, the field's end consumed), then the rest of the line is
// skipped. A row of one column thus takes the first column of the next line
// as its name, and the rest of that line is skipped.
template <typename ReadText>
IdentifierColumns readIdentifierColumns(TextReader& f, ReadText readText) {
  IdentifierColumns row;
  row.fieldIDName = readText(f);
  row.name = readText(f);
  f.skipLine();
  return row;
}

}  // namespace mervox
