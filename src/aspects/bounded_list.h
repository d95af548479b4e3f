// An ordered list with the fixed capacity of the program's lists: appending to
// a full list raises "List index out of bounds".
#pragma once

#include <cstddef>
#include <vector>

#include "textio/error.h"
#include "textio/text_reader.h"

namespace mervox {

inline constexpr std::size_t kListCapacity = 16368;

template <typename T>
class BoundedList {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;
  using iterator = typename std::vector<T>::iterator;

  void append(T item) {
    if (items_.size() >= kListCapacity) throw Error(kListIndexOutOfBounds);
    // The lists often fill to thousands of entries: grow once, not by doubling.
    if (items_.size() == items_.capacity() && items_.size() >= 1024) items_.reserve(kListCapacity);
    items_.push_back(std::move(item));
  }
  void clear() { items_.clear(); }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const T& operator[](std::size_t i) const { return items_[i]; }
  T& operator[](std::size_t i) { return items_[i]; }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }

 private:
  std::vector<T> items_;
};

// Appends an item made from the input row that starts at rowStart in f; a full
// list raises "List index out of bounds" naming f and the row's line.
template <typename T>
void appendRow(BoundedList<T>& list, T item, const TextReader& f, std::size_t rowStart) {
  try {
    list.append(std::move(item));
  } catch (Error& e) {
    throw e.at(f.path(), f.lineAt(rowStart));
  }
}

}  // namespace mervox
