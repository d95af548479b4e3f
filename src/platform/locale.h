// The user's decimal separator, from the environment: never from the
// process's current C locale, which Qt changes at start, so that the window
// and the command line read the same table the same way.
#pragma once

#include <string>

namespace mervox::platform {

// POSIX: the separator of the locale that the first non-empty of LC_ALL,
// LC_NUMERIC and LANG names, whatever its length in bytes; "." when none is
// set. Windows: the separator of the user's settings (GetLocaleInfoEx of the
// user's default locale, with the user's own changes).
std::string decimalSeparatorFromEnvironment();
// The separator that the locale named name uses; "." for C, POSIX or an
// unknown name. Windows takes its own names (de-DE) and POSIX ones (de_DE.UTF-8).
std::string decimalSeparatorOfLocale(const std::string& name);

}  // namespace mervox::platform
