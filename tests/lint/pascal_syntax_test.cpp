// What fpc takes of an aspect's texts, case by case (pascal_syntax_fpc_test.cpp
// has fpc judge the same classes).
#include <gtest/gtest.h>

#include <string>

#include "lint/pascal_syntax.h"

namespace mervox::test {
namespace {

// Pins down, by tables of texts and expected answers, which texts the syntax helpers take as a
// reserved word, a name, the inside of a string constant or a designator. TextCase carries the
// three yes-or-no tables, and a pair table checks which reserved word is reported where an access
// needs a name. The last test takes one parsed designator apart, so that the parts and their order
// are checked beside the plain verdicts. The tests share no state. The text is a std::string
// because some cases hold a NUL byte.
struct TextCase {
  std::string text;
  bool accepted;
};

TEST(PascalSyntax, ReservedWordsInAnyCapitals) {
  // "END" and "Until" show that capitals do not matter; "ends" and "en" below show that the whole
  // word has to match, not its beginning.
  for (const char* word : {"end", "END", "Until", "record", "var", "type", "of", "div", "xor", "library", "finally",
                           "destructor", "otherwise", "string", "label"})
    EXPECT_TRUE(isReservedWord(word)) << word;
  // Directives and predefined names are names like any other.
  for (const char* word : {"name", "index", "read", "default", "operator", "on", "out", "at", "self", "result",
                           "absolute", "integer", "true", "exit", "ends", "en", ""})
    EXPECT_FALSE(isReservedWord(word)) << word;
}

TEST(PascalSyntax, FieldIDsThatFpcTakesAsNames) {
  // Blanks, line ends and closed comments may surround a name but not split it: "kBagWeight\n"
  // passes, "kBag\nX" does not. An "&" must touch a letter. The NUL case gives its length, 6,
  // because without it the string would end at the NUL and become the accepted name "kBag".
  const std::vector<TextCase> cases = {
      {"kBagWeight", true},
      {"kBagWeight ", true},
      {"  kBagWeight", true},
      {"kBagWeight\v\f", true},
      {"kBagWeight\n", true},
      {"_k1", true},
      {"KBAGWEIGHT", true},
      {"kBagWeight{note}", true},
      {"(*a*)kBagWeight", true},
      {"&end", true},
      {"&kBagWeight", true},
      {"end", false},
      {"Type", false},
      {"", false},
      {"   ", false},
      {"kBag Weight", false},
      {"kBag-Weight", false},
      {"kBag.Weight", false},
      {"1kBag", false},
      {"kBag\xe9", false},
      {"kBagWeight//c", false},
      {"kBagWeight{", false},
      {"kBagWeight}", false},
      {"kBagWeight{$R+}", false},
      {"& end", false},
      {"&&kBag", false},
      {"&1", false},
      {"kBagWeight;", false},
      {"kBag\x01X", false},
      {std::string("kBag\0X", 6), false},
      {"kBag\nX", false},
      {"kBag'X", false},
  };
  // PrintToString escapes control characters, so a failing text with a NUL or a line end stays
  // readable.
  for (const TextCase& c : cases) EXPECT_EQ(isAcceptedIdentifier(c.text), c.accepted) << testing::PrintToString(c.text);
}

TEST(PascalSyntax, TextsBetweenApostrophes) {
  // Apostrophes must come in pairs: "''" is one pair, "'''" leaves one over. A NUL and the byte 7F
  // pass, while line feed, carriage return and 1A do not.
  const std::vector<TextCase> cases = {
      {"", true},         {"it''s", true},  {"''", true},   {"{ // (*", true}, {std::string("a\0b", 3), true},
      {"\xe9\x7f", true}, {"a'", false},    {"'''", false}, {"it's", false},   {"a\nb", false},
      {"a\r", false},     {"a\x1a", false},
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(isAcceptedInStringLiteral(c.text), c.accepted) << testing::PrintToString(c.text);
}

TEST(PascalSyntax, AccessesThatFpcTakesAsDesignators) {
  // Operators are accepted inside brackets but not around the access: "a[b[c], (d + 1) * 2]"
  // passes, "a + 1" fails. An empty call "f()" passes where an empty index "[]" fails.
  const std::vector<TextCase> cases = {
      {"bag.contents.numItems", true},
      {"bag.items['x'].numItems", true},
      {"soilPatch.layers[index].waterContent_mm", true},
      {"plant.pFlower[kGenderFemale].numOpen", true},
      {"weather.params.meanMaxTempForMonth_degC[index]", true},
      {"bag . icon ", true},
      {"bag.{the icon}icon", true},
      {"bag.\nicon", true},
      {"(bag.icon)", true},
      {"((bag)).icon", true},
      {"icon", true},
      {"x(.1.)", true},
      {"texture[index div 2]", true},
      {"a[b[c], (d + 1) * 2]", true},
      {"a['it''s'][#13][$1F][&17][-1][1.5e3]", true},
      {"a[1..2]", true},
      {"p^.x^", true},
      {"TFoo(x).y", true},
      {"f()", true},
      {"a.&type", true},
      {"&end.x", true},
      {"a[ord(i)][not i][nil][string(s)]", true},
      {"", false},
      {" {nothing} ", false},
      {"plant..name", false},
      {"plant.name.", false},
      {".name", false},
      {"bag.items['x'", false},
      {"bag.items[", false},
      {"bag.items[]", false},
      {"a[1,]", false},
      {"a[,1]", false},
      {"f(a,)", false},
      {"plant.pGeneral.type", false},
      {"weather.params.label", false},
      {"type", false},
      {"end.x", false},
      {"a + 1", false},
      {"@a", false},
      {"'x'", false},
      {"1", false},
      {"a, b", false},
      {"a;", false},
      {"a[1;2]", false},
      {"a[x := 1]", false},
      {"a[x: 2]", false},
      {"a[end]", false},
      {"a(b]", false},
      {"a[b)", false},
      {"a.1", false},
      {"a.(b)", false},
      {"pla nt.name", false},
      {"a//", false},
      {"a{", false},
      {"a!", false},
      {"a[%1]", false},
      {"a['x]", false},
      {"a['x\n']", false},
      {"a[#]", false},
      {"a[$]", false},
  };
  for (const TextCase& c : cases) EXPECT_EQ(isAcceptedDesignator(c.text), c.accepted) << testing::PrintToString(c.text);
}

TEST(PascalSyntax, TheReservedWordThatStandsWhereAnAccessNeedsAName) {
  // The second text is the word with the capitals of the access, so "End" stays "End"; an empty
  // one stands for no word found.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plant.pGeneral.type", "type"},
      {"bag.contents.End", "End"},
      {"type", "type"},
      {"((record)).x", "record"},
      {"label[1]", "label"},
      {"var^.x", "var"},
      {"a.{x}of.b", "of"},
      // No name belongs there, or the word is the name written with "&".
      {"a[end]", ""},
      {"a.&type", ""},
      {"not a", ""},
      {"a..end", ""},
      {"bag.icon", ""},
      {"a.type{", ""},  // the scanner rejects the text
  };
  for (const auto& [access, word] : cases) EXPECT_EQ(reservedWordAsName(access).value_or(""), word) << access;
}

TEST(PascalSyntax, ADesignatorsParts) {
  // Blanks and the outer parentheses give no part of their own, which leaves five: field, index,
  // dereference, field, call.
  const auto d = parseDesignator("( soilPatch.layers[index, kTop + 1] )^.waterContent_mm(x)");
  // The rest reads through d, so the test has to stop here if parsing failed.
  ASSERT_TRUE(d);
  EXPECT_EQ(d->root, "soilPatch");
  using Kind = DesignatorPart::Kind;
  ASSERT_EQ(d->parts.size(), 5u);
  EXPECT_EQ(d->parts[0].kind, Kind::field);
  EXPECT_EQ(d->parts[0].name, "layers");
  EXPECT_EQ(d->parts[1].kind, Kind::index);
  ASSERT_EQ(d->parts[1].arguments.size(), 2u);
  EXPECT_EQ(d->parts[1].arguments[0].size(), 1u);
  // An argument is counted in tokens: "kTop + 1" has three, "index" one.
  EXPECT_EQ(d->parts[1].arguments[1].size(), 3u);
  EXPECT_EQ(d->parts[2].kind, Kind::dereference);
  EXPECT_EQ(d->parts[3].name, "waterContent_mm");
  EXPECT_EQ(d->parts[4].kind, Kind::call);
  EXPECT_EQ(d->parts[4].arguments.size(), 1u);
}

}  // namespace
}  // namespace mervox::test
