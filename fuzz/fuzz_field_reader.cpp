// The field reader with the numeric and Boolean reads, driven by the input:
// the first byte picks the sequence of reads, the rest is the file. Each field
// is also read by the plain reference reader and skipped by skipTabField, on
// two more readers of the same file kept at the same place: all three end at
// the same position with the same text, or fail alike. Before each read the
// scan for a field's end, sixteen characters at a time, finds what its plain
// twin finds in the rest of the file and in each of its short beginnings.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "aspects/bound_parser.h"
#include "checks.h"
#include "reference_readers.h"
#include "textio/tab_fields.h"

using namespace mervox;

namespace {

// What one field read did: its text and where it left the reader, or its error.
struct FieldOutcome {
  std::string text;
  std::size_t position = 0;
  std::string error;
  int line = 0;
  bool operator==(const FieldOutcome&) const = default;
};

template <typename Read>
FieldOutcome readFieldWith(TextReader& f, Read read) {
  FieldOutcome outcome;
  try {
    outcome.text = read(f);
  } catch (const Error& e) {
    outcome.error = e.message();
    outcome.line = e.line();
  }
  outcome.position = f.position();
  return outcome;
}

// fieldStop and fieldStopByCharacter agree on rest and on its beginnings of up
// to 40 characters: the lengths below, at and beyond sixteen and thirty-two,
// where the scan goes from blocks to single characters.
void requireSameFieldStop(std::string_view rest) {
  fuzz::require(fieldStop(rest) == fieldStopByCharacter(rest), "fieldStop differs from its plain twin");
  for (std::size_t length = 0; length <= std::min<std::size_t>(rest.size(), 40); ++length)
    fuzz::require(fieldStop(rest.substr(0, length)) == fieldStopByCharacter(rest.substr(0, length)),
                  "fieldStop differs from its plain twin on a short text");
}

// The reference and the skip, from f's place; then f's own read, whose error
// is raised again as it was.
std::string readFieldAgainstReference(TextReader& f, TextReader& plain, TextReader& skipper) {
  plain.advance(f.position() - plain.position());
  skipper.advance(f.position() - skipper.position());
  FieldOutcome reference = readFieldWith(plain, [](TextReader& r) { return fuzz::referenceTabField(r); });
  FieldOutcome skipped = readFieldWith(skipper, [](TextReader& r) {
    skipTabField(r);
    return std::string();
  });
  FieldOutcome fast = readFieldWith(f, [](TextReader& r) { return readTabField(r); });
  fuzz::require(fast == reference, "readTabField differs from the reference", fast.text + " / " + reference.text);
  skipped.text = fast.text;
  fuzz::require(skipped == fast, "skipTabField differs from readTabField");
  if (!fast.error.empty()) throw Error(fast.error, f.path(), fast.line);
  return fast.text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  unsigned pick = data[0];
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  TextReader f("fuzz.tab", bytes);
  TextReader plain("fuzz.tab", bytes);
  TextReader skipper("fuzz.tab", bytes);
  for (int step = 0; step < 4096 && !f.eof(); ++step) {
    std::size_t before = f.position();
    requireSameFieldStop(f.rest());
    try {
      switch ((pick >> (2 * (step % 4))) & 3) {
        case 0: {
          std::string field = readFieldAgainstReference(f, plain, skipper);
          fuzz::require(field.size() <= 255, "field longer than 255");
          fuzz::require(field.find_first_of("\t\r\n\"") == std::string::npos, "field holds a separator or quote");
          break;
        }
        case 1:
          readIntegerValue(f);
          break;
        case 2:
          readRealValue(f);
          break;
        default: {
          bool value = false;
          readBooleanField(f, value, "name");
          break;
        }
      }
    } catch (const Error& e) {
      fuzz::requireKnownMessage(e);
      fuzz::require(e.file() == "fuzz.tab" && e.line() >= 1, "error without its place");
      return 0;
    }
    fuzz::require(f.position() > before || f.eof(), "a read made no progress");
  }
  float bound = parseBound(std::string(reinterpret_cast<const char*>(data), size > 64 ? 64 : size), ".");
  (void)bound;
  return 0;
}
