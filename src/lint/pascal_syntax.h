// Whether Free Pascal (fpc 3.2.2, Delphi mode) takes an aspect's texts where
// the generated units write them: the field ID as a Pascal name, the access
// expression as the variable that a transfer call passes, and any text
// between the apostrophes of a string constant.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "lint/pascal_tokens.h"

namespace mervox {

// fpc takes the field ID text as the name of its constant ("N = 5000;"), as
// its case label ("    N: ") and as an argument: one identifier that is no
// reserved word (unless written with "&" in front), with blanks and comments
// around it if any. A blank at either end is taken. The creation procedures
// also write the text inside a string constant: see isAcceptedInStringLiteral.
bool isAcceptedIdentifier(std::string_view text);
// The name that fpc reads in text where isAcceptedIdentifier takes it (without
// the blanks, comments and "&" around it; a view of text), else nullopt.
std::optional<std::string_view> acceptedIdentifier(std::string_view text);

// fpc takes text between the apostrophes of a string constant of a generated
// line: no line end in it ("String exceeds line"), no Ctrl-Z (which ends
// fpc's reading of the unit), and each apostrophe doubled (as the loader
// doubles those of the name and the creation writer those of the access; the
// field ID is written as it stands). Every other byte, NUL and bytes above
// 127 among them, is taken.
bool isAcceptedInStringLiteral(std::string_view text);

// An access expression read as a designator: a name, then fields, indexes,
// dereferences and calls (a typecast reads as a call). Parentheses around a
// designator are dropped.
struct DesignatorPart {
  enum Kind { field, index, dereference, call };
  Kind kind;
  std::string_view name;                            // a field's name
  std::vector<std::vector<PascalToken>> arguments;  // the index expressions or call arguments
};
struct Designator {
  std::string_view root;
  std::vector<DesignatorPart> parts;
};

// The designator that access is, as fpc reads it where a transfer procedure
// passes it to a var parameter (transfer types 1 to 5; 6, 7 and 100 do not
// write it); nullopt where fpc rejects it whatever the host's types: nothing
// at all, a reserved word where a name belongs ("plant.pGeneral.type"), ".."
// or a trailing ".", an open or empty bracket, an expression that is no
// variable ("a + 1", "@a", "'x'"), a text the scanner rejects. Indexes and
// arguments are taken as fpc's grammar allows (bag.items['x'].numItems,
// soilPatch.layers[index].waterContent_mm, texture[index div 2]), since only
// the host's types could say more. The parts view access.
std::optional<Designator> parseDesignator(std::string_view access);
inline bool isAcceptedDesignator(std::string_view access) { return parseDesignator(access).has_value(); }

// The reserved word that stands where an access needs a name: the access
// itself, its root (before ".", "[", "^", or alone in parentheses), or a
// field after "." ("plant.pGeneral.type"); nullopt when there is none, or
// when the scanner rejects the text.
std::optional<std::string_view> reservedWordAsName(std::string_view access);

}  // namespace mervox
