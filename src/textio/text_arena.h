// Room for the texts that a table makes while it is read (a field whose
// double quotes were dropped, a name whose apostrophes were doubled, an
// access path put together): each kept text stays in place as long as the
// arena lives, so records can hold views of it.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace mervox {

class TextArena {
 public:
  // A copy of text that stays valid while the arena lives.
  std::string_view keep(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() > room_) {
      const std::size_t size = std::max(kBlockSize, text.size());
      blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
      free_ = blocks_.back().get();
      room_ = size;
    }
    std::memcpy(free_, text.data(), text.size());
    std::string_view kept(free_, text.size());
    free_ += text.size();
    room_ -= text.size();
    return kept;
  }

 private:
  static constexpr std::size_t kBlockSize = 16384;  // room for many texts of at most 255 characters
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* free_ = nullptr;
  std::size_t room_ = 0;
};

}  // namespace mervox
