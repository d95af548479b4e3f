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
    std::memcpy(room(text.size()), text.data(), text.size());
    return keepRoom(text.size());
  }

  // Room for a text of at most size characters, made in place: keepRoom
  // keeps its first used characters, which then stay valid while the arena
  // lives.
  char* room(std::size_t size) {
    if (size > room_) {
      const std::size_t block = std::max(kBlockSize, size);
      blocks_.push_back(std::make_unique_for_overwrite<char[]>(block));
      free_ = blocks_.back().get();
      room_ = block;
    }
    return free_;
  }
  std::string_view keepRoom(std::size_t used) {
    std::string_view kept(free_, used);
    free_ += used;
    room_ -= used;
    return kept;
  }

 private:
  static constexpr std::size_t kBlockSize = 16384;  // room for many texts of at most 255 characters
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* free_ = nullptr;
  std::size_t room_ = 0;
};

}  // namespace mervox
