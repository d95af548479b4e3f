// The pairing of names: the hash of texts and the index of a list's entries by name.
#include "aspects/name_index.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "aspects/text_hash.h"

namespace mervox {
namespace {

TEST(TextHash, DependsOnTheTextOnly) {
  // The same text at every offset of buffers with other bytes around it.
  const std::string text = "soilPatch.layers.value17";
  for (std::size_t length = 0; length <= text.size(); ++length) {
    const std::uint64_t expected = textHash(std::string_view(text).substr(0, length));
    for (std::size_t offset = 0; offset < 9; ++offset) {
      std::string buffer = std::string(offset, '#') + text.substr(0, length) + "########";
      EXPECT_EQ(textHash(std::string_view(buffer).substr(offset, length)), expected) << length << " at " << offset;
    }
  }
}

TEST(TextHash, FoldsOnlyTheLettersAToZ) {
  // Every byte, upper-case letters to lower; anything else (the bytes next to
  // A and Z, those above 127) as it is.
  for (int c = 0; c < 256; ++c) {
    const char byte = static_cast<char>(c);
    const char folded = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : byte;
    for (std::size_t length : {1u, 7u, 8u, 9u, 17u}) {
      std::string text(length, 'x'), expected(length, 'x');
      text[length / 2] = byte;
      expected[length / 2] = folded;
      EXPECT_EQ(textHash<FoldedAscii>(text), textHash(expected)) << c << " in " << length;
    }
  }
}

// Keys that stress the hash and the probing: the empty key, prefixes of each
// other, keys that differ only in their last byte of a word or of the tail,
// keys holding zero bytes, and many short keys in a small table.
std::vector<std::string> awkwardKeys(std::mt19937& rng, std::size_t count) {
  std::vector<std::string> keys = {"", "a", "ab", "abc", "abcdefg", "abcdefgh", "abcdefghi", "abcdefgH",
                                   "abcdefghijklmnop", "abcdefghijklmnoP", std::string("a\0b", 3), std::string("a\0c", 3),
                                   std::string(8, '\0'), std::string(9, '\0'), std::string(80, 'x'), std::string(81, 'x')};
  for (std::size_t i = 0; i < count; ++i)
    keys.push_back("key" + std::to_string(std::uniform_int_distribution<int>(0, int(count / 3))(rng)));
  std::shuffle(keys.begin(), keys.end(), rng);
  return keys;
}

// Each name's entries, as the index chains them.
template <typename Names>
std::vector<std::size_t> chain(const NameIndex<Names>& index, const typename Names::Key& name) {
  std::vector<std::size_t> entries;
  for (std::size_t i = index.first(name); i != index.npos; i = index.next(i)) entries.push_back(i);
  return entries;
}

TEST(NameIndex, ChainsEachNamesEntriesInListOrder) {
  std::mt19937 rng(7);
  for (std::size_t count : {0u, 1u, 2u, 17u, 3000u}) {
    const std::vector<std::string> keys = awkwardKeys(rng, count);
    const NameIndex<ExactName> index(keys.size(), [&](std::size_t i) { return std::string_view(keys[i]); });
    std::map<std::string, std::vector<std::size_t>> expected;
    for (std::size_t i = 0; i < keys.size(); ++i) expected[keys[i]].push_back(i);
    for (const auto& [key, entries] : expected) EXPECT_EQ(chain(index, std::string_view(key)), entries) << key;
    for (std::string_view absent : {"absent", "abcd", "key-1", "A", "ABC"})
      EXPECT_EQ(index.first(absent), index.npos) << absent;
  }
}

TEST(NameIndex, TakesTheEntriesOfTheLargestListsAndRefusesMore) {
  // Far more than a list holds: every entry still found under its name.
  const std::size_t most = 65534;
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < most; ++i) keys.push_back("n" + std::to_string(i % 40000));
  const NameIndex<ExactName> index(keys.size(), [&](std::size_t i) { return std::string_view(keys[i]); });
  EXPECT_EQ(chain(index, std::string_view("n7")), (std::vector<std::size_t>{7, 40007}));
  EXPECT_EQ(chain(index, std::string_view("n39999")), (std::vector<std::size_t>{39999}));
  EXPECT_EQ(chain(index, std::string_view("n25533")), (std::vector<std::size_t>{25533, 65533}));
  EXPECT_THROW(NameIndex<ExactName>(most + 1, [](std::size_t) { return std::string_view("x"); }), std::length_error);
}

TEST(NameIndex, NamesIgnoringCaseMeetWhateverTheirLetters) {
  const std::vector<std::string> names = {"Soil.Water", "soil.water", "SOIL.WATER", "soil.waters", "soil_water",
                                          "soil.wAter", "[x]", "{x}", "@x", "`x"};
  const NameIndex<NameIgnoringCase> index(names.size(), [&](std::size_t i) { return std::string_view(names[i]); });
  EXPECT_EQ(chain(index, std::string_view("sOIL.wATER")), (std::vector<std::size_t>{0, 1, 2, 5}));
  EXPECT_EQ(chain(index, std::string_view("SOIL.WATERS")), (std::vector<std::size_t>{3}));
  // Only A to Z fold: the brackets and the signs next to the letters stay apart.
  EXPECT_EQ(chain(index, std::string_view("[X]")), (std::vector<std::size_t>{6}));
  EXPECT_EQ(chain(index, std::string_view("{X}")), (std::vector<std::size_t>{7}));
  EXPECT_EQ(chain(index, std::string_view("@X")), (std::vector<std::size_t>{8}));
  EXPECT_EQ(chain(index, std::string_view("`X")), (std::vector<std::size_t>{9}));
  EXPECT_EQ(index.first(std::string_view("soil water")), index.npos);
}

TEST(NameIndex, PairsOfNamesMeetOnlyWhole) {
  using Pair = NamePair::Key;
  const std::vector<Pair> pairs = {{"TForm1", "Button1"}, {"TForm1", "Button2"}, {"TForm2", "Button1"},
                                   {"TForm1", "Button1"}, {"TForm1B", "utton1"}, {"", "TForm1Button1"}};
  const NameIndex<NamePair> index(pairs.size(), [&](std::size_t i) { return pairs[i]; });
  EXPECT_EQ(chain(index, Pair{"TForm1", "Button1"}), (std::vector<std::size_t>{0, 3}));
  EXPECT_EQ(chain(index, Pair{"TForm1B", "utton1"}), (std::vector<std::size_t>{4}));
  EXPECT_EQ(chain(index, Pair{"", "TForm1Button1"}), (std::vector<std::size_t>{5}));
  EXPECT_EQ(index.first(Pair{"TForm1Button1", ""}), index.npos);
  EXPECT_EQ(index.first(Pair{"tform1", "Button1"}), index.npos);
}

}  // namespace
}  // namespace mervox
