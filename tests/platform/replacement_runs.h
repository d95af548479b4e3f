// What the replacement's tests on both systems share: a whole replacement,
// the fault that an action raises, and the temporary files left in a folder.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/replacement.h"
#include "support/test_support.h"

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

// The names in folder that the replacement's temporary files take.
inline std::vector<std::string> temporaryFilesIn(const std::string& folder) {
  std::vector<std::string> found;
  for (const std::string& name : listFiles(folder))
    if (name.starts_with(".mervox-")) found.push_back(name);
  return found;
}

}  // namespace mervox::test
