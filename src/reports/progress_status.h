// The status text that a report shows for each record it checks:
// "<verb> <i>/<n>...", made in one buffer that every record reuses.
#pragma once

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

#include "app/session.h"

namespace mervox {

class ProgressStatus {
 public:
  // verb with its blank, e.g. "Checking "; total: the number of records.
  ProgressStatus(Session& session, std::string_view verb, std::size_t total)
      : session_(session), text_(verb), head_(text_.size()), tail_("/" + std::to_string(total) + "...") {}

  void show(std::size_t i) {
    // The records are shown in order: the number of the text before is then
    // counted up in place.
    if (digitsEnd_ != 0 && i == shown_ + 1)
      countUp();
    else
      write(i);
    shown_ = i;
    session_.setStatus(text_);
  }

 private:
  void write(std::size_t i) {
    char digits[24];
    text_.resize(head_);
    text_.append(digits, std::to_chars(digits, digits + sizeof digits, i).ptr);
    digitsEnd_ = text_.size();
    text_ += tail_;
  }
  void countUp() {
    std::size_t d = digitsEnd_;
    while (d > head_ && text_[d - 1] == '9') text_[--d] = '0';
    if (d == head_) {
      text_.insert(head_, 1, '1');
      ++digitsEnd_;
    } else {
      ++text_[d - 1];
    }
  }

  Session& session_;
  std::string text_;
  std::size_t head_;
  std::string tail_;
  std::size_t digitsEnd_ = 0;  // where the number of the text ends, once written
  std::size_t shown_ = 0;
};

}  // namespace mervox
