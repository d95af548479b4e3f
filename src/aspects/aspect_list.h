// The ordered lists of aspect records (aspectList, variableList, matchedList):
// each entry is a record of a table, by its index there. A list holds the
// tables its entries refer to, so that a table lives while any list refers to
// it; matchedList refers to the aspects' table and the variables' tables at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "aspects/aspect_table.h"
#include "aspects/bounded_list.h"

namespace mervox {

class AspectList {
 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = HbAspect;
    using difference_type = std::ptrdiff_t;
    using pointer = const HbAspect*;
    using reference = const HbAspect&;
    const_iterator() = default;
    const_iterator(const AspectList* list, std::size_t i) : list_(list), i_(i) {}
    reference operator*() const { return (*list_)[i_]; }
    pointer operator->() const { return &(*list_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    const_iterator operator++(int) { return {list_, i_++}; }
    bool operator==(const const_iterator& other) const { return i_ == other.i_; }

   private:
    const AspectList* list_ = nullptr;
    std::size_t i_ = 0;
  };

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const HbAspect& operator[](std::size_t i) const { return tableOf(i)[indexOf(i)]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, entries_.size()}; }

  // The table of entry i and the record's index in it.
  const std::shared_ptr<const AspectTable>& table(std::size_t i) const { return tables_[entries_[i] >> kIndexBits]; }
  const AspectTable& tableOf(std::size_t i) const { return *tables_[entries_[i] >> kIndexBits]; }
  std::size_t indexOf(std::size_t i) const { return entries_[i] & kIndexMask; }

  // Appends record index of table; a full list raises "List index out of bounds".
  void append(const std::shared_ptr<const AspectTable>& table, std::size_t index);
  // Appends the count records of table from first on, as many appends do.
  void append(const std::shared_ptr<const AspectTable>& table, std::size_t first, std::size_t count);
  // How many more entries the list takes.
  std::size_t room() const { return kListCapacity - entries_.size(); }
  // Drops every entry and the tables.
  void clear();
  // Keeps the entries whose place in keep is true, in their order.
  void keepOnly(const std::vector<bool>& keep);

 private:
  // The place of table in tables_, which takes it when it is new.
  std::uint32_t placeOf(const std::shared_ptr<const AspectTable>& table);

  static constexpr unsigned kIndexBits = 24;
  static constexpr std::uint32_t kIndexMask = (std::uint32_t{1} << kIndexBits) - 1;

  std::vector<std::shared_ptr<const AspectTable>> tables_;
  std::vector<std::uint32_t> entries_;  // table's place in tables_, then the record's index
};

}  // namespace mervox
