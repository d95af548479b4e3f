#include "textio/formatted_text.h"

#include <string>

#include "textio/error.h"

namespace mervox {

void FormattedText::overflow() const {
  throw Error("Formatted text beyond its " + std::to_string(limit_ - begin_) + " characters");
}

}  // namespace mervox
