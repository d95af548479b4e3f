// The tokens of a text that the generated units carry as Pascal code, as
// Free Pascal's scanner (fpc 3.2.2, Delphi mode: the mode of the host's units)
// reads them, and the words that mode reserves.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace mervox {

struct PascalToken {
  enum Kind {
    identifier,  // a name; one written with "&" in front may be any word
    word,        // a reserved word (text in the capitals it was written in)
    number,      // 12, 1.5e3, $1F, &17
    quoted,      // a string or character constant: 'x', #13, 'a'#9'b'
    symbol,      // + - * / = < > [ ] . , ( ) : ; ^ @ and <= >= <> := .. ** ><
  };
  Kind kind;
  std::string_view text;  // an identifier without its "&"; "(." and ".)" read as "[" and "]"
};

// One of the words that fpc's Delphi mode reserves, in any capitals: fpc
// takes none of them as a name.
bool isReservedWord(std::string_view word);

// The tokens of text, blanks (space and characters 9 to 13) and comments left
// out; nullopt when fpc's scanner rejects the text there: a character that is
// no part of Pascal (control characters, "!", "\"", "%", "?", "\\", "`", "|",
// "~", a lone "}", bytes above 126), a string or comment that the text does
// not close, "//" (whose comment would take the rest of the generated line),
// or a compiler directive ("{$" or "(*$", which may change what fpc compiles).
std::optional<std::vector<PascalToken>> pascalTokens(std::string_view text);
// The token of a text that holds one and nothing else (blanks and comments
// aside); nullopt for none, more than one, or a text the scanner rejects.
std::optional<PascalToken> onlyPascalToken(std::string_view text);

}  // namespace mervox
