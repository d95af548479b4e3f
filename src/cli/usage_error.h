// A mistake in the command line (exit status 2), found before a job starts.
#pragma once

#include <stdexcept>

namespace mervox::cli {

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace mervox::cli
