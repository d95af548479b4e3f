// Invariants that every fuzz target checks beyond "no crash".
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "textio/error.h"
#include "textio/memory_file_layer.h"

namespace mervox::fuzz {

// The plain reference scans of the targets run only while they stay quick:
// up to this product of the two row counts.
inline constexpr std::size_t kMostReferenceComparisons = 4000000;

// Stops the run (abort) with a note when the condition fails.
void require(bool condition, const char* what, const std::string& detail = {});
// The error's message is one of the program's own texts.
void requireKnownMessage(const Error& error);
// A known message that names its place: a read error (a number, a field, a
// Boolean, a full list) one of the paths and a line; a file-layer error one of
// the paths. The code generator's own checks name no place.
void requireKnownError(const Error& error, const std::vector<std::string>& paths);

// Every line of an output ends in CR LF: the bytes end in CR LF, every CR is
// followed by LF and every LF follows a CR.
void requireCrLfLines(const std::string& bytes, const std::string& name);
// The weaker form for outputs that carry whole input lines, where a bare LF of
// the input may stand inside a line: the bytes end in CR LF and every CR is
// followed by LF.
void requireCrLfEndings(const std::string& bytes, const std::string& name);
// The text (up to its Ctrl-Z) follows the CR rules and holds a LF that does
// not follow a CR: a line read from it may hold that LF.
bool holdsBareLineFeed(std::string_view text);

using FileMap = std::map<std::string, MemoryFileLayer::File>;
// After a job the files are those of before, bytes and read-only flags alike,
// except the outputs, which may have been added or changed: nothing else was
// touched and no temporary file was left behind.
void requireOnlyChanged(const FileMap& before, const FileMap& after, const std::vector<std::string>& outputs);

}  // namespace mervox::fuzz
