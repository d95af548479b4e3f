// Two lists of records paired by a key made from one field of each record:
// for every record of the searched list, the first record of the indexed list
// with the same key, and from there the others in list order.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "aspects/hb_aspect.h"
#include "reports/chained_index.h"
#include "reports/key_table.h"
#include "reports/record_prefetch.h"

namespace mervox {

class ListPairing {
 public:
  static constexpr std::size_t npos = ChainedIndex::npos;

  // appendKey(record.*field, text) appends the key of a record to text.
  template <typename Field, typename AppendKey>
  ListPairing(const AspectList& indexed, const AspectList& searched, Field HbAspect::*field, AppendKey appendKey)
      : indexedKeys_(keysOf(indexed, field, appendKey)),
        index_(indexedKeys_.index()),
        first_(firstEntries(index_, keysOf(searched, field, appendKey))) {}
  ListPairing(const ListPairing&) = delete;  // the index views the keys it holds
  ListPairing& operator=(const ListPairing&) = delete;

  // The first indexed record that the searched record at position s meets, or npos.
  std::size_t first(std::size_t s) const { return first_[s]; }
  // The indexed record after i with the same key, or npos.
  std::size_t next(std::size_t i) const { return index_.next(i); }

 private:
  // The keys of a list's records, made in list order; the field of a record
  // some places on is asked for early.
  template <typename Field, typename AppendKey>
  static KeyTable keysOf(const AspectList& list, Field HbAspect::*field, AppendKey& appendKey) {
    return KeyTable(list.size(), [&](std::size_t i, std::string& text) {
      prefetchAhead(list, i, field);
      appendKey((*list[i]).*field, text);
    });
  }

  KeyTable indexedKeys_;
  ChainedIndex index_;
  std::vector<std::size_t> first_;
};

}  // namespace mervox
