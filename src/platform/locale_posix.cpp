/*
 * Finds the decimal separator through a locale object of its own, leaving the process's locale
 * untouched.
 */
#include <langinfo.h>
#include <locale.h>

#include <cstdlib>

#include "platform/locale.h"

namespace mervox::platform {

std::string decimalSeparatorOfLocale(const std::string& name) {
  if (name.empty() || name == "C" || name == "POSIX") return ".";
  locale_t loc = newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(nullptr));
  if (loc == static_cast<locale_t>(nullptr)) return ".";
  const char* radix = nl_langinfo_l(RADIXCHAR, loc);
  // Copied before freelocale, since radix may point into loc.
  std::string separator = radix != nullptr && radix[0] != '\0' ? radix : ".";
  freelocale(loc);
  return separator;
}

std::string decimalSeparatorFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first non-empty variable decides, even when its locale is unknown.
    if (value != nullptr && value[0] != '\0') return decimalSeparatorOfLocale(value);
  }
  return ".";
}

}  // namespace mervox::platform
