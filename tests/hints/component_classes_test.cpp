// The component class search against the plain one of the scan rules, on
// lines that put the shortcuts of its search to the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hints/component_classes.h"

namespace mervox {
namespace {

// The class search as the scan rules write it: every entry tested, the last
// one found winning.
std::string_view plainClass(std::string_view line) {
  std::string_view found;
  for (std::string_view entry : kComponentClasses)
    if (line.find(entry) != std::string_view::npos) found = entry;
  return found;
}

TEST(ComponentClassIn, ClassAgreesWithThePlainSearch) {
  const std::vector<std::string> lines = {
      "",
      "T",
      "    okButton: TButton;",
      "    a, b: TBitBtn;",
      "    x: TSpinEditTButton;",        // a lower entry after a higher one
      "    x: TButtonTSpinEdit;",        // a higher entry after a lower one
      "    x: TTEdit;",                  // a T right before an entry
      "    x: TEditPlus",                // an entry inside a longer name
      "    x: TSpee",                    // an entry cut by the line's end
      "    x: TScrollBoxTShapeTSpeedButton",
      "    x: TPanel TPaintBox TImage THeader TGroupBox",
      "    x: TRadioGroup TRadioButton TListBox TComboBox TCheckBox TMemo",
      "    x: TIMAGE tbutton Tbutton",  // other case
      "    procedure okClick(Sender: TObject);",
      "x: TButton;" + std::string(230, ' ') + "TSpinEdit",  // near the 255 characters of a line
  };
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    EXPECT_EQ(componentClassIn(line), plainClass(line));
  }
}

// Every pair of entries on one line: the higher index wins in either order.
TEST(ComponentClassIn, EveryPairOfClassesTakesTheHigherIndex) {
  for (std::size_t a = 0; a < kComponentClasses.size(); ++a) {
    for (std::size_t b = 0; b < kComponentClasses.size(); ++b) {
      std::string line = "    x: " + std::string(kComponentClasses[a]) + std::string(kComponentClasses[b]);
      SCOPED_TRACE(line);
      EXPECT_EQ(componentClassIn(line), kComponentClasses[std::max(a, b)]);
    }
  }
}

}  // namespace
}  // namespace mervox
