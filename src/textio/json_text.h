// Texts of the files and findings as JSON strings. JSON is UTF-8, while a
// table is 8-bit text in whatever encoding its spreadsheet wrote: a byte
// sequence that is well-formed UTF-8 stands as it is, and every other byte is
// taken as its Windows-1252 character (the five bytes that Windows-1252 leaves
// unassigned, 81, 8D, 8F, 90 and 9D, as the Latin-1 controls of their value).
// So every byte shows, none is lost, and a table in UTF-8 reads as written.
#pragma once

#include <string>
#include <string_view>

namespace mervox {

// Appends bytes as a JSON string, with its double quotes: ", \ and the
// control characters (below 32, 127, and 128 to 159) escaped.
void appendJsonString(std::string& out, std::string_view bytes);
std::string jsonString(std::string_view bytes);

}  // namespace mervox
