/*
 * Raises the error for a piece that overruns its room, naming the capacity.
 */
#include "textio/formatted_text.h"

#include <string>

#include "textio/error.h"

namespace mervox {

void FormattedText::overflow(std::size_t capacity) {
  throw Error("Formatted text beyond its " + std::to_string(capacity) + " characters");
}

}  // namespace mervox
