#include "hints/form_words.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mervox {
namespace {

// The words in the order of their FormWord bits.
constexpr std::string_view kWords[] = {"(HbForm)", "implementation", "procedure", "function"};

// For each character, the words that start with it.
struct WordStarts {
  std::uint8_t words[256] = {};
  constexpr WordStarts() {
    for (unsigned w = 0; w < std::size(kWords); ++w) words[static_cast<unsigned char>(kWords[w][0])] |= 1u << w;
  }
};
constexpr WordStarts kWordStarts;

// Adds to found the words that begin at place at of line.
inline void addWordsAt(std::string_view line, std::size_t at, unsigned& found) {
  for (unsigned starts = kWordStarts.words[static_cast<unsigned char>(line[at])]; starts != 0; starts &= starts - 1) {
    const unsigned word = static_cast<unsigned>(std::countr_zero(starts));
    const std::string_view text = kWords[word];
    if (line.size() - at >= text.size() && std::memcmp(line.data() + at, text.data(), text.size()) == 0)
      found |= 1u << word;
  }
}

}  // namespace

unsigned formWordsInByCharacter(std::string_view line) {
  unsigned found = 0;
  for (std::size_t at = 0; at < line.size(); ++at) addWordsAt(line, at, found);
  return found;
}

// The places of the words' first characters, sixteen at a time, and the
// words tried there. Paired whole-process runs of the component hints job at
// 16,368 rows take 3 to 4% more time with the plain scan.
unsigned formWordsIn(std::string_view line) {
#if defined(__SSE2__)
  unsigned found = 0;
  const __m128i firsts[] = {_mm_set1_epi8(kWords[0][0]), _mm_set1_epi8(kWords[1][0]), _mm_set1_epi8(kWords[2][0]),
                            _mm_set1_epi8(kWords[3][0])};
  for (std::size_t block = 0; block < line.size(); block += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + block));
    unsigned hits = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, firsts[0]), _mm_cmpeq_epi8(v, firsts[1])),
                                       _mm_or_si128(_mm_cmpeq_epi8(v, firsts[2]), _mm_cmpeq_epi8(v, firsts[3])))));
    if (line.size() - block < 16) hits &= (1u << (line.size() - block)) - 1;
    for (; hits != 0; hits &= hits - 1)
      addWordsAt(line, block + static_cast<std::size_t>(std::countr_zero(hits)), found);
  }
  return found;
#else
  return formWordsInByCharacter(line);
#endif
}

}  // namespace mervox
