// What the replacement's tests on both systems share: a whole replacement,
// and the fault that an action raises.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/replacement.h"

namespace mervox::test {

inline void replaceWith(const std::string& target, const std::string& bytes,
                        platform::ReplacementOptions options = {}) {
  platform::FileReplacement replacement(target, std::move(options));
  replacement.write(bytes.data(), bytes.size());
  replacement.commit();
}

// The fault of what action raises; nullopt when it raises nothing.
inline std::optional<platform::Fault> faultOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const platform::Failure& failure) {
    return failure.fault();
  }
  return std::nullopt;
}

}  // namespace mervox::test
