#include "aspects/aspect_row.h"

namespace mervox {

ColumnPlace columnPlace(const FileText& text, int column, std::size_t start, std::size_t next) {
  const char* const bytes = text.data();
  ColumnPlace place{column, start, next, ColumnEnd::textEnd};
  if (next == start) return place;
  switch (bytes[next - 1]) {
    case '\t':
      place.end = next - 1;
      place.ended = ColumnEnd::tab;
      return place;
    case '\n':
      place.end = next - 1;
      if (place.end > start && bytes[place.end - 1] == '\r') --place.end;
      place.ended = ColumnEnd::lineEnd;
      return place;
    case '\r':
      place.end = next - 1;
      place.ended = ColumnEnd::lineEnd;
      return place;
    default:
      // Nothing ended the column: the text did, or a key of 0 stopped after its number.
      if (next < text.end()) place.ended = ColumnEnd::keyOfZero;
      return place;
  }
}

std::string_view storeAspectName(std::string_view name, TextArena& texts) {
  name = name.substr(0, 80);
  std::size_t quote = name.find('\'');
  if (quote == std::string_view::npos) return name;
  // Doubled, the first 80 characters take at most 160; 80 of them are kept,
  // so the doubling stops once it has them.
  char* const doubled = texts.room(160);
  std::size_t size = 0;
  std::size_t from = 0;
  do {
    std::memcpy(doubled + size, name.data() + from, quote + 1 - from);
    size += quote + 1 - from;
    doubled[size++] = '\'';
    from = quote + 1;
  } while (size < 80 && (quote = name.find('\'', from)) != std::string_view::npos);
  if (size < 80) {
    std::memcpy(doubled + size, name.data() + from, name.size() - from);
    size += name.size() - from;
  }
  size = std::min<std::size_t>(size, 80);
  // Every run of apostrophes in the doubled text is even; a cut inside a pair
  // leaves an odd run at the end, whose lone half would open a Pascal string.
  std::size_t run = 0;
  while (run < size && doubled[size - 1 - run] == '\'') ++run;
  if (run % 2 == 1) --size;
  return texts.keepRoom(size);
}

}  // namespace mervox
