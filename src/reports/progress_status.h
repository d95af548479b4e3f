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
    char digits[24];
    text_.resize(head_);
    text_.append(digits, std::to_chars(digits, digits + sizeof digits, i).ptr);
    text_ += tail_;
    session_.setStatus(text_);
  }

 private:
  Session& session_;
  std::string text_;
  std::size_t head_;
  std::string tail_;
};

}  // namespace mervox
