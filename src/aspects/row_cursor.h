// The reading place in the rows of an aspects table, with the reads of its
// kinds of column: each takes a column at once where it has its plain form,
// and otherwise hands it to the general reads of the field reader and the
// text-file layer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "aspects/bound_parser.h"
#include "textio/number_text.h"
#include "textio/tab_fields.h"
#include "textio/text_arena.h"
#include "textio/text_reader.h"

namespace mervox {

// Whether the quick reading of bounds can take the decimal separator: one
// character that neither ends a field nor ends the text.
inline bool quickSeparator(std::string_view separator) {
  return separator.size() == 1 && static_cast<unsigned char>(separator[0]) > 32 && separator[0] != '"';
}

// The columns of the rows, each taken at once where it has its plain form (a
// bare value ended by a tab or a whole line end, a text wrapped whole in
// double quotes), and otherwise read from the same place by the general
// reads of the field reader and the text-file layer, which apply every rule
// and raise every error at its place. The cursor holds the reading place
// while it reads and gives it back to f (sync) before a general read and at
// the end; after an error f stands where the failing read stopped.
class RowCursor {
 public:
  // texts: where the texts whose double quotes were dropped are kept.
  // decimalSeparator: the one that the bounds of set 0 are read with.
  RowCursor(TextReader& f, TextArena& texts, std::string& scratch, std::string_view decimalSeparator)
      : f_(f),
        texts_(texts),
        scratch_(scratch),
        separator_(decimalSeparator),
        quickSeparator_(quickSeparator(separator_)),
        base_(f.text()->data()) {
    load();
  }
  ~RowCursor() { sync(); }
  RowCursor(const RowCursor&) = delete;
  RowCursor& operator=(const RowCursor&) = delete;

  bool atEnd() const { return p_ >= end_; }
  // The reading place: an offset in the file's bytes.
  std::size_t position() const { return static_cast<std::size_t>(p_ - base_); }
  // Moves the reading place to an offset of the text, backwards too.
  void moveTo(std::size_t offset) { p_ = base_ + std::min(offset, static_cast<std::size_t>(end_ - base_)); }
  const FileText& file() const { return *f_.text(); }

  // A text column as readTabField gives it (at most 255 characters).
  std::string_view field() {
    const std::size_t stop = fieldStop(std::string_view(p_, static_cast<std::size_t>(end_ - p_)));
    if (const char* next = pastColumnEnd(p_ + stop)) {
      const std::string_view text(p_, std::min<std::size_t>(stop, 255));
      p_ = next;
      return text;
    }
    if (stop == 0 && *p_ == '"') {
      // A text wrapped whole in double quotes, as a spreadsheet writes it.
      const char* const text = p_ + 1;
      const std::size_t length = fieldStop(std::string_view(text, static_cast<std::size_t>(end_ - text)));
      if (text[length] == '"' && text + length < end_)
        if (const char* next = pastColumnEnd(text + length + 1)) {
          p_ = next;
          return std::string_view(text, std::min<std::size_t>(length, 255));
        }
    }
    return generalField();
  }

  // A text column as the record holds it: cut to 80 characters, in the
  // file's bytes or (when its double quotes were dropped) kept by the table.
  std::string_view text() { return kept(cut80(field())); }
  std::string_view kept(std::string_view text) { return text.data() == scratch_.data() ? texts_.keep(text) : text; }

  // An integer column: the number, then the rest of the column.
  std::int16_t integer() {
    std::int16_t value;
    if (shortCode(value)) return value;
    if (const char* end = readShortDecimal(p_, value))
      if (const char* next = pastColumnEnd(end)) {
        p_ = next;
        return value;
      }
    return generalInteger();
  }

  // A unit set's key, and the rest of its column unless it is 0: a key of 0
  // ends the row, and the reading place stays after its number for
  // skipLine.
  std::int16_t key() {
    std::int16_t value;
    if (shortCode(value)) {
      if (value == 0) --p_;  // back onto its tab
      return value;
    }
    if (const char* end = readShortDecimal(p_, value)) {
      p_ = end;
    } else {
      value = generalNumber([this] { return readIntegerValue(f_); });
    }
    if (value != 0) columnEnd();
    return value;
  }

  // Passes over the rest of the line and its line end.
  void skipLine() {
    sync();
    f_.skipLine();
    load();
  }

  // A bound of the first unit set: a text converted by parseBound.
  float bound() {
    // The keywords that most bounds are. Each character compared stands
    // before the end of the text, so the one after it can be read.
    if (p_[0] == 'M') {
      const bool max = p_[1] == 'A' && p_[2] == 'X';
      if (max || (p_[1] == 'I' && p_[2] == 'N'))
        if (const char* next = pastColumnEnd(p_ + 3)) {
          p_ = next;
          return max ? kBoundMax : kBoundMin;
        }
    } else if (p_[0] == 'P' && p_[1] == 'I' && p_[2] == '*' && p_[3] == '2') {
      if (const char* next = pastColumnEnd(p_ + 4)) {
        p_ = next;
        return kBoundTwoPi;
      }
    }
    float value;
    if (quickSeparator_ && plainDecimal(separator_[0], value)) return value;
    if (quickSeparator_)
      if (const char* end = scanExactDecimal(p_, separator_[0], value))
        if (const char* next = pastColumnEnd(end)) {
          p_ = next;
          return value;
        }
    return parseBound(field(), separator_);
  }

  // A real column: the number ("." its decimal point), then the rest of the column.
  float real() {
    float value;
    if (plainDecimal('.', value)) return value;
    if (const char* end = scanExactDecimal(p_, '.', value))
      if (const char* next = pastColumnEnd(end)) {
        p_ = next;
        return value;
      }
    return generalReal();
  }

  // A Boolean column, TRUE or FALSE; anything else raises the error that
  // names the aspect by its stored name.
  bool boolean(std::string_view aspectName) {
    if (end_ - p_ > 4 && std::memcmp(p_, "TRUE", 4) == 0)
      if (const char* next = pastColumnEnd(p_ + 4)) {
        p_ = next;
        return true;
      }
    if (end_ - p_ > 5 && std::memcmp(p_, "FALSE", 5) == 0)
      if (const char* next = pastColumnEnd(p_ + 5)) {
        p_ = next;
        return false;
      }
    bool value = false;
    general([&] { readBooleanField(f_, value, aspectName, scratch_); });
    return value;
  }

 private:
  // Most codes of a table: one or two digits, or a minus sign and a digit,
  // and a tab. Each character looked at stands before the end of the text,
  // so the one after it can be read.
  bool shortCode(std::int16_t& value) {
    const unsigned first = static_cast<unsigned char>(p_[0]) - unsigned{'0'};
    if (first <= 9) {
      if (p_[1] == '\t') {
        p_ += 2;
        value = static_cast<std::int16_t>(first);
        return true;
      }
      const unsigned second = static_cast<unsigned char>(p_[1]) - unsigned{'0'};
      if (second > 9 || p_[2] != '\t') return false;
      p_ += 3;
      value = static_cast<std::int16_t>(first * 10 + second);
      return true;
    }
    if (p_[0] != '-') return false;
    const unsigned digit = static_cast<unsigned char>(p_[1]) - unsigned{'0'};
    if (digit > 9 || p_[2] != '\t') return false;
    p_ += 3;
    value = static_cast<std::int16_t>(-static_cast<int>(digit));
    return true;
  }

  // Most reals of a table: a few digits, perhaps with a separator among
  // them, ended by a tab. Their value is the digits as an integer (at most
  // 2^24) over a power of ten, both exact in single precision, so the one
  // division rounds correctly. Each character looked at stands before the
  // end of the text, so the one after it can be read.
  bool plainDecimal(char separator, float& value) {
    const char* q = p_;
    std::uint32_t digits = 0;
    unsigned digit;
    for (; (digit = static_cast<unsigned char>(*q) - unsigned{'0'}) <= 9; ++q) digits = digits * 10 + digit;
    const char* const point = q;
    if (*q == separator)
      for (++q; (digit = static_cast<unsigned char>(*q) - unsigned{'0'}) <= 9; ++q) digits = digits * 10 + digit;
    const long fraction = *point == separator ? q - point - 1 : 0;
    const long count = (point - p_) + fraction;
    if (count < 1 || count > 9) return false;
    if (*q == '\t' && digits <= detail::kMaxExactMantissa) {
      p_ = q + 1;
      value = static_cast<float>(digits) / detail::kExactPowersOfTen[fraction];
      return true;
    }
    // An exponent of one or two digits, as in 1E3.
    if (*q != 'E' && *q != 'e') return false;
    const bool negative = q[1] == '-';
    q += 1 + (negative || q[1] == '+');
    long exponent = static_cast<unsigned char>(*q) - long{'0'};
    if (exponent < 0 || exponent > 9) return false;
    if (const long second = static_cast<unsigned char>(*++q) - long{'0'}; second >= 0 && second <= 9) {
      exponent = exponent * 10 + second;
      ++q;
    }
    if (*q != '\t' || !detail::exactValue(digits, (negative ? -exponent : exponent) - fraction, false, value))
      return false;
    p_ = q + 1;
    return true;
  }

  // Where a column that ends at p ends: past its tab or its whole line end
  // (CR LF, or a lone LF); nullptr for anything else.
  const char* pastColumnEnd(const char* p) const {
    const std::size_t ended = fieldEndLength(p, end_);
    return ended != 0 ? p + ended : nullptr;
  }

  void load() {
    const std::string_view rest = f_.rest();
    p_ = rest.data();
    end_ = rest.data() + rest.size();
  }
  // Unsigned arithmetic: a place behind f's moves f back.
  void sync() { f_.advance(static_cast<std::size_t>(p_ - f_.rest().data())); }

  // A read of f from the reading place, which then follows f, also when the
  // read raises.
  template <typename Read>
  void general(Read read) {
    sync();
    struct Reload {
      RowCursor& cursor;
      ~Reload() { cursor.load(); }
    } reload{*this};
    read();
  }
  template <typename Read>
  auto generalNumber(Read read) -> decltype(read()) {
    decltype(read()) value{};
    general([&] { value = read(); });
    return value;
  }

  [[gnu::noinline]] std::string_view generalField() {
    std::string_view text;
    general([&] { text = readTabFieldInto(f_, scratch_); });
    return text;
  }
  [[gnu::noinline]] std::int16_t generalInteger() {
    const std::int16_t value = generalNumber([this] { return readIntegerValue(f_); });
    columnEnd();
    return value;
  }
  [[gnu::noinline]] float generalReal() {
    const float value = generalNumber([this] { return readRealValue(f_); });
    columnEnd();
    return value;
  }

  // The rest of a numeric column, with its tab or line end.
  void columnEnd() {
    if (const char* next = pastColumnEnd(p_)) {
      p_ = next;
      return;
    }
    general([this] { skipTabField(f_); });
  }

  TextReader& f_;
  TextArena& texts_;
  std::string& scratch_;
  const std::string_view separator_;
  const bool quickSeparator_;
  const char* const base_;  // the file's first byte
  const char* p_ = nullptr;
  const char* end_ = nullptr;
};

}  // namespace mervox
