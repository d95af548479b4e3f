// Asking for a record's text ahead of its use. The records of a list lie
// hundreds of bytes apart and are mostly out of the cache when a report reads
// them: fetching those of a few entries ahead lets their loads overlap.
#pragma once

#include <cstddef>

#include "aspects/hb_aspect.h"

namespace mervox {

// How many entries ahead a list's scan asks for.
inline constexpr std::size_t kPrefetchAhead = 32;

// The cache lines that hold a field of a record (a text: its size and up to
// 80 characters).
template <typename Field>
inline void prefetchField(const Field& field) {
  const char* p = reinterpret_cast<const char*>(&field);
  __builtin_prefetch(p);
  __builtin_prefetch(p + sizeof(Field) - 1);
}

// prefetchField(field of the record at i + kPrefetchAhead), when there is one.
template <typename Field>
inline void prefetchAhead(const AspectList& list, std::size_t i, Field HbAspect::*field) {
  if (i + kPrefetchAhead < list.size()) prefetchField((*list[i + kPrefetchAhead]).*field);
}

}  // namespace mervox
