#include "reports/flat_string_map.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "reports/chained_index.h"

namespace mervox {
namespace {

// Keys that stress the hash and the probing: the empty key, prefixes of each
// other, keys that differ only in their last byte of a word or of the tail,
// keys holding zero bytes, and many short keys in a small table.
std::vector<std::string> awkwardKeys() {
  std::vector<std::string> keys = {"", "a", "ab", "abc", "abcdefg", "abcdefgh", "abcdefghi", "abcdefgH",
                                   "abcdefghijklmnop", "abcdefghijklmnoP", std::string("a\0b", 3), std::string("a\0c", 3),
                                   std::string(8, '\0'), std::string(9, '\0'), std::string(80, 'x'), std::string(81, 'x')};
  for (int i = 0; i < 2000; ++i) keys.push_back("k" + std::to_string(i));
  return keys;
}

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

TEST(FlatStringMap, FindsWhatWasAddedAndKeepsTheFirstValue) {
  const std::vector<std::string> keys = awkwardKeys();
  for (bool reserved : {false, true}) {
    FlatStringMap map;
    if (reserved) map.reserve(keys.size());
    std::map<std::string, std::size_t> reference;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      auto [value, added] = map.tryEmplace(keys[i], i);
      auto [it, referenceAdded] = reference.try_emplace(keys[i], i);
      EXPECT_EQ(added, referenceAdded) << i;
      EXPECT_EQ(*value, it->second) << i;
      // Every key so far stays findable while the table grows.
      if (i % 97 == 0) {
        for (std::size_t j = 0; j <= i; ++j) ASSERT_NE(map.find(keys[j]), nullptr) << j << " after " << i;
      }
    }
    EXPECT_EQ(map.size(), reference.size());
    for (const auto& [key, value] : reference) {
      ASSERT_NE(map.find(key), nullptr) << key;
      EXPECT_EQ(*map.find(key), value) << key;
      EXPECT_EQ(*map.tryEmplace(key, 999999).first, value) << key;  // a second insert changes nothing
    }
    for (const std::string& missing : std::vector<std::string>{"b", "abcd", "k2000", "k-1", std::string("a\0", 2), std::string(7, '\0')})
      EXPECT_EQ(map.find(missing), nullptr) << missing;
  }
}

TEST(FlatStringMap, AnEmptyMapFindsNothing) {
  FlatStringMap map;
  EXPECT_EQ(map.find(""), nullptr);
  EXPECT_EQ(map.find("a"), nullptr);
  map.reserve(0);
  EXPECT_EQ(map.find("a"), nullptr);
}

TEST(ChainedIndex, ChainsEachKeysEntriesInListOrder) {
  std::mt19937 rng(7);
  for (std::size_t count : {0u, 1u, 2u, 17u, 3000u}) {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < count; ++i)
      keys.push_back("key" + std::to_string(std::uniform_int_distribution<int>(0, int(count / 3))(rng)));
    const ChainedIndex index(keys.size(), [&](std::size_t i) { return std::string_view(keys[i]); });
    std::map<std::string, std::vector<std::size_t>> expected;
    for (std::size_t i = 0; i < keys.size(); ++i) expected[keys[i]].push_back(i);
    for (const auto& [key, positions] : expected) {
      std::vector<std::size_t> chained;
      for (std::size_t i = index.first(key); i != ChainedIndex::npos; i = index.next(i)) chained.push_back(i);
      EXPECT_EQ(chained, positions) << key << " of " << count;
      EXPECT_EQ(index.first(key, textHash(key)), positions.front());
    }
    EXPECT_EQ(index.first("absent"), ChainedIndex::npos);
  }
}

}  // namespace
}  // namespace mervox
