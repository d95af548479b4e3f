// The names of the temporary files of replacements, on every system:
// ".mervox-" and six letters or digits. Not part of the platform's interface.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mervox::platform {

// What every temporary name starts with.
inline constexpr std::string_view kTemporaryPrefix = ".mervox-";

// A name drawn afresh for the process processId: another at each call.
std::string drawTemporaryName(std::uint64_t processId);
// Whether name is one that drawTemporaryName gives.
bool isTemporaryName(std::string_view name);

}  // namespace mervox::platform
