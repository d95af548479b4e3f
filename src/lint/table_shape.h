// What a table is as a whole, before and around its rows: the encoding it
// was exported in, a first line that is a row where the header belongs, and
// a Ctrl-Z that ends the text before the file ends.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "textio/text_reader.h"

namespace mervox {

// What the bytes are when they are no 8-bit text: a UTF-16 export (with its
// byte-order mark, or with a NUL in every other byte), as a finding's text
// that says how to export instead; nullopt for 8-bit text.
std::optional<std::string> notEightBitText(std::string_view bytes);

// The finding's text when the header line, [0, headerEnd) of text, reads as
// a whole aspect row of an object type (bounds read with decimalSeparator):
// a table exported without its header loses that row.
std::optional<std::string> headerIsARow(const FileText& text, std::size_t headerEnd, std::string_view decimalSeparator);

// The finding's text when a Ctrl-Z ends the text before the file holds its
// last line: how much of the file is never read. nullopt when only line
// ends, blanks and Ctrl-Zs follow it.
std::optional<std::string> textAfterCtrlZ(const FileText& text);

}  // namespace mervox
