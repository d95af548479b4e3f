// The index of names that the reports and the hints jobs pair their rows
// with, against its plain twin, a scan of the whole list: the input's lines
// are the names (a tab splits a pair of names), asked for exactly, with the
// letters A to Z and a to z taken as the same, and as pairs; and so are the
// lines with their capitals changed. For every name the index gives the
// entries that the scan finds, in list order, and nothing when it finds none.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "aspects/name_index.h"
#include "checks.h"
#include "textio/ascii_case.h"

using namespace mervox;

namespace {

// The entries of the index's chain for key.
template <typename Index, typename Key>
std::vector<std::size_t> chainOf(const Index& index, const Key& key) {
  std::vector<std::size_t> chain;
  for (std::size_t i = index.first(key); i != Index::npos && chain.size() <= 65536; i = index.next(i))
    chain.push_back(i);
  return chain;
}

// The entries whose names Names takes for key, by the scan.
template <typename Names, typename Key>
std::vector<std::size_t> scanFor(const std::vector<Key>& names, const Key& key) {
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (Names::equal(names[i], key)) found.push_back(i);
  return found;
}

template <typename Names, typename Key>
void compare(const std::vector<Key>& names, const std::vector<Key>& asked) {
  const auto index = indexByName<Names>(names.size(), [&names](std::size_t i) { return names[i]; });
  for (const Key& key : asked)
    fuzz::require(chainOf(index, key) == scanFor<Names>(names, key), "the index and the scan differ");
}

std::string flippedCase(std::string_view text) {
  std::string flipped(text);
  for (char& c : flipped)
    if (lowerAscii(c) != c)
      c = lowerAscii(c);
    else if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return flipped;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> names;
  for (std::size_t from = 0; from <= bytes.size() && names.size() < 4096;) {
    const std::size_t end = std::min(bytes.find('\n', from), bytes.size());
    names.push_back(bytes.substr(from, end - from));
    from = end + 1;
  }
  std::vector<std::string> flipped;
  for (std::string_view name : names) flipped.push_back(flippedCase(name));
  std::vector<std::string_view> asked(names);
  asked.insert(asked.end(), flipped.begin(), flipped.end());
  asked.push_back("absent from every list\x01");
  compare<ExactName>(names, asked);
  compare<NameIgnoringCase>(names, asked);

  std::vector<NamePair::Key> pairs, askedPairs;
  for (std::string_view name : names) {
    const std::size_t tab = std::min(name.find('\t'), name.size());
    pairs.push_back({name.substr(0, tab), name.substr(std::min(tab + 1, name.size()))});
  }
  askedPairs = pairs;
  for (const auto& [form, name] : pairs) askedPairs.push_back({name, form});
  compare<NamePair>(pairs, askedPairs);
  return 0;
}
