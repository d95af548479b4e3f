// The reading primitives of every tab-delimited table, and the small text
// routines the table readers share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "textio/text_reader.h"

namespace mervox {

// The index of the first tab, line feed, carriage return or double quote in
// text (the characters that end or interrupt a field), or its size.
std::size_t fieldStop(std::string_view text);

// One field: up to its tab or line end, which is consumed; double quotes are
// dropped wherever they stand; at most 255 characters are kept. A carriage
// return followed by anything but a line feed raises "Problem in file input".
std::string readTabField(TextReader& f);

// The same field without a copy: a view of its text in the file when it holds
// no double quote, else of the text gathered in scratch. The view stays valid
// while f lives and scratch is unchanged.
std::string_view readTabFieldInto(TextReader& f, std::string& scratch);

// The same field read and dropped, with the same checks.
void skipTabField(TextReader& f);

inline std::int16_t readIntegerValue(TextReader& f) { return f.readInteger(); }
inline float readRealValue(TextReader& f) { return f.readReal(); }

// TRUE or FALSE exactly; anything else raises
// "Improper file format for boolean in " + aspectName + "; got: " + text.
void readBooleanField(TextReader& f, bool& value, std::string_view aspectName);
void readBooleanField(TextReader& f, bool& value, std::string_view aspectName, std::string& scratch);

// part occurs anywhere in text (exact, case-sensitive).
bool containsText(std::string_view part, std::string_view text);
// The text without blanks (character 32) at either end, as a view into it.
std::string_view blankTrimmed(std::string_view text);

std::string trimLeadingBlanks(std::string_view s);
std::string trimTrailingBlanks(std::string_view s);
std::string trimBlanks(std::string_view s);
std::string stripQuotes(std::string_view s);
std::string doubleApostrophes(std::string_view s);

// A bound text of aspects.tab: MIN, FLT_MIN, MAX, FLT_MAX, PI*2, or a decimal
// number written with the user's decimal separator; 0.0 for anything else.
float parseBound(std::string_view text);
float parseBound(std::string_view text, std::string_view decimalSeparator);

// The user's decimal separator, looked up once from LC_ALL, LC_NUMERIC or LANG
// (never from the process's current C locale); "." when none is set. It is
// what the locale gives, whatever its length in bytes.
const std::string& userDecimalSeparator();
// The same lookup, made afresh.
std::string decimalSeparatorFromEnvironment();
// The separator that the locale named name uses; "." for C, POSIX or an unknown name.
std::string decimalSeparatorOfLocale(const std::string& name);

}  // namespace mervox
