// The field reader with the numeric and Boolean reads, driven by the input:
// the first byte picks the sequence of reads, the rest is the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "aspects/field_reader.h"
#include "checks.h"

using namespace mervox;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  unsigned pick = data[0];
  TextReader f("fuzz.tab", std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  for (int step = 0; step < 4096 && !f.eof(); ++step) {
    std::size_t before = f.position();
    try {
      switch ((pick >> (2 * (step % 4))) & 3) {
        case 0: {
          std::string field = readTabField(f);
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
  float bound = parseBound(std::string(reinterpret_cast<const char*>(data), size > 64 ? 64 : size), '.');
  (void)bound;
  return 0;
}
