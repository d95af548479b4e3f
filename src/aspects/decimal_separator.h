// The user's decimal separator for bound texts.
#pragma once

#include <string>

namespace mervox {

// The user's decimal separator, looked up from LC_ALL, LC_NUMERIC or LANG
// (never from the process's current C locale); "." when none is set. It is
// what the locale gives, whatever its length in bytes. A front end looks it
// up once and gives it to its session.
std::string decimalSeparatorFromEnvironment();
// The separator that the locale named name uses; "." for C, POSIX or an unknown name.
std::string decimalSeparatorOfLocale(const std::string& name);

}  // namespace mervox
