// The inline text of the records: it keeps the first 80 characters of what
// is assigned to it, whatever the length, also when assigned from itself.
#include <gtest/gtest.h>

#include "aspects/bounded_text.h"

namespace mervox {
namespace {

TEST(BoundedText, KeepsTheFirstCharactersOfEveryLength) {
  std::string source;
  for (int i = 0; i < 300; ++i) source += static_cast<char>('!' + i % 90);
  for (std::size_t size : {0, 1, 7, 8, 15, 16, 17, 31, 32, 33, 47, 48, 63, 64, 65, 79, 80, 81, 300}) {
    BoundedText<80> text;
    text = std::string(200, '#');
    text = std::string_view(source).substr(0, size);
    EXPECT_EQ(text.view(), source.substr(0, std::min<std::size_t>(size, 80))) << size;
  }
}

TEST(BoundedText, AssignedFromItself) {
  BoundedText<80> text;
  text = "abcdefghijklmnopqrstuvwxyz0123456789";
  text = text.view().substr(3, 20);
  EXPECT_EQ(text, "defghijklmnopqrstuvw");
  text = text.view();
  EXPECT_EQ(text, "defghijklmnopqrstuvw");
}

}  // namespace
}  // namespace mervox
