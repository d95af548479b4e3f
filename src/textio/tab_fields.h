// The reading primitives of every tab-delimited table: one field up to its
// tab or line end, the Boolean field, and the numeric reads of the
// text-file layer that the aspects loader mixes with them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "textio/text_reader.h"

namespace mervox {

// The index of the first tab, line feed, carriage return or double quote in
// text (the characters that end or interrupt a field) from index from on, or
// its size; one character at a time.
inline std::size_t fieldStopByCharacter(std::string_view text, std::size_t from = 0) {
  for (std::size_t i = from; i < text.size(); ++i)
    if (text[i] == '\t' || text[i] == '\n' || text[i] == '\r' || text[i] == '"') return i;
  return text.size();
}

// The same, sixteen characters at a time where the processor has SSE2 (every
// x86-64): each field of every table is scanned so, and the jobs that read
// tables run 5 to 15% faster for it. Elsewhere the plain scan.
inline std::size_t fieldStop(std::string_view text) {
#if defined(__SSE2__)
  const char* p = text.data();
  const std::size_t n = text.size();
  std::size_t i = 0;
  const __m128i tab = _mm_set1_epi8('\t'), lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'),
                quote = _mm_set1_epi8('"');
  for (; i + 16 <= n; i += 16) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, tab), _mm_cmpeq_epi8(v, lf)),
                                _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, quote)));
    if (int mask = _mm_movemask_epi8(hits)) return i + static_cast<std::size_t>(__builtin_ctz(mask));
  }
  return fieldStopByCharacter(text, i);
#else
  return fieldStopByCharacter(text);
#endif
}

// The length of the end of a field at p: 1 for a tab or a line feed, 2 for a
// carriage return and the line feed after it; 0 for anything else (a
// carriage return without its line feed too) and at end.
inline std::size_t fieldEndLength(const char* p, const char* end) {
  if (p >= end) return 0;
  if (*p == '\t' || *p == '\n') return 1;
  return *p == '\r' && p + 1 < end && p[1] == '\n' ? 2 : 0;
}

// One field: up to its tab or line end, which is consumed; double quotes are
// dropped wherever they stand; at most 255 characters are kept. A carriage
// return followed by anything but a line feed raises "Problem in file input".
std::string readTabField(TextReader& f);

// The same field without a copy: a view of its text in the file when it holds
// no double quote, else of the text gathered in scratch. The view stays valid
// while f lives and scratch is unchanged.
std::string_view readTabFieldIntoSlowly(TextReader& f, std::string& scratch);
inline std::string_view readTabFieldInto(TextReader& f, std::string& scratch) {
  // Most fields hold no double quote and end at a tab or a whole line end.
  const std::string_view rest = f.rest();
  const std::size_t stop = fieldStop(rest);
  if (const std::size_t ended = fieldEndLength(rest.data() + stop, rest.data() + rest.size())) {
    f.advance(stop + ended);
    return rest.substr(0, stop < 255 ? stop : 255);
  }
  return readTabFieldIntoSlowly(f, scratch);
}

// The same field read and dropped, with the same checks.
void skipTabFieldSlowly(TextReader& f);
inline void skipTabField(TextReader& f) {
  // Most skipped fields are the end of a numeric column: its tab or line end.
  const std::string_view rest = f.rest();
  if (const std::size_t ended = fieldEndLength(rest.data(), rest.data() + rest.size())) return f.advance(ended);
  skipTabFieldSlowly(f);
}

inline std::int16_t readIntegerValue(TextReader& f) { return f.readInteger(); }
inline float readRealValue(TextReader& f) { return f.readReal(); }

// TRUE or FALSE exactly; anything else raises
// "Improper file format for boolean in " + aspectName + "; got: " + text.
void readBooleanField(TextReader& f, bool& value, std::string_view aspectName);
void readBooleanField(TextReader& f, bool& value, std::string_view aspectName, std::string& scratch);

}  // namespace mervox
