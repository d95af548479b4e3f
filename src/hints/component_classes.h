// The component class table of the component hints job, and the search of a
// line of a form class for its entries.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mervox {

// The component class table, by index 0 to 17.
inline constexpr std::array<std::string_view, 18> kComponentClasses = {
    "TButton", "TBitBtn", "TSpeedButton", "TCheckBox", "TRadioButton", "TRadioGroup",
    "TListBox", "TComboBox", "TEdit", "TMemo", "TPanel", "THeader",
    "TGroupBox", "TScrollBox", "TImage", "TShape", "TPaintBox", "TSpinEdit"};

// The component class table, by index 0 to 17; empty for any other index.
std::string componentClassName(std::int16_t index);

// The entry with the highest index that occurs in line (with the same case),
// or empty when none does.
std::string_view componentClassIn(std::string_view line);

}  // namespace mervox
