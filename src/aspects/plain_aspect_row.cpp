#include "aspects/plain_aspect_row.h"

#include <cstdint>
#include <cstring>

#include "aspects/aspects_loader.h"
#include "aspects/field_reader.h"
#include "textio/number_text.h"

namespace mervox {
namespace {

// Each reader below takes one column at p, moves p past it and its tab, and
// answers false where the general reader could read the column otherwise
// than as plain text (or fail on it).
class RowCursor {
 public:
  RowCursor(std::string_view text) : p_(text.data()), begin_(text.data()), end_(text.data() + text.size()) {}

  std::size_t taken() const { return static_cast<std::size_t>(p_ - begin_); }

  // A text column: no double quote and no line end before its tab.
  bool text(std::string_view& value) {
    std::size_t stop = fieldStop(rest());
    if (p_ + stop >= end_ || p_[stop] != '\t') return false;
    value = std::string_view(p_, stop).substr(0, 255);
    p_ += stop + 1;
    return true;
  }

  // A text column whose text may stand between two double quotes.
  bool quotedText(std::string_view& value) {
    const bool opened = p_ < end_ && *p_ == '"';
    const char* body = p_ + opened;
    std::size_t stop = fieldStop(std::string_view(body, static_cast<std::size_t>(end_ - body)));
    const char* after = body + stop;
    if (after < end_ && *after == '"') ++after;
    if (after >= end_ || *after != '\t') return false;
    value = std::string_view(body, stop).substr(0, 255);
    p_ = after + 1;
    return true;
  }

  // An integer column: a short decimal, perhaps negative, then a tab.
  bool integer(std::int16_t& value) {
    if (!decimal(value) || p_ >= end_ || *p_ != '\t') return false;
    ++p_;
    return true;
  }

  // The last column of a row: a short decimal, then its tab or line end.
  bool lastInteger(std::int16_t& value) {
    if (!decimal(value)) return false;
    if (p_ == end_) return true;
    if (*p_ == '\t' || *p_ == '\n') {
      ++p_;
      return true;
    }
    if (*p_ != '\r') return false;
    ++p_;
    if (p_ == end_) return true;
    if (*p_ != '\n') return false;
    ++p_;
    return true;
  }

  // A unit set's key: a short decimal; 0 (ended by a blank, a control
  // character or the end) ends the row there, anything else is followed by a tab.
  bool setKey(std::int16_t& value, bool lfLineEnds) {
    if (!decimal(value)) return false;
    if (value == 0) {
      if (p_ < end_ && static_cast<unsigned char>(*p_) > 32) return false;
      skipLine(lfLineEnds);
      return true;
    }
    if (p_ >= end_ || *p_ != '\t') return false;
    ++p_;
    return true;
  }

  bool boundColumn(float& value, char decimalSeparator) {
    std::string_view field;
    if (!text(field)) return false;
    value = parseBound(field, decimalSeparator);
    return true;
  }

  // A real column: a number text of at most 64 characters, then a tab.
  bool real(float& value) {
    std::size_t stop = 0;
    RealText number = parseRealStart(rest(), '.', stop);
    if (number.status != RealText::ok || stop > 64 || p_ + stop >= end_ || p_[stop] != '\t') return false;
    value = number.value;
    p_ += stop + 1;
    return true;
  }

  bool boolean(bool& value) {
    if (end_ - p_ >= 5 && std::memcmp(p_, "TRUE\t", 5) == 0) {
      value = true;
      p_ += 5;
      return true;
    }
    if (end_ - p_ >= 6 && std::memcmp(p_, "FALSE\t", 6) == 0) {
      value = false;
      p_ += 6;
      return true;
    }
    return false;
  }

 private:
  std::string_view rest() const { return std::string_view(p_, static_cast<std::size_t>(end_ - p_)); }

  // Up to nine decimal digits after an optional minus, kept to 16 bits as the
  // general integer read keeps them.
  bool decimal(std::int16_t& value) {
    const char* q = p_;
    const bool negative = q < end_ && *q == '-';
    q += negative;
    const char* digits = q;
    std::uint32_t number = 0;
    while (q < end_ && static_cast<unsigned char>(*q - '0') <= 9) number = number * 10 + static_cast<unsigned>(*q++ - '0');
    if (q == digits || q - digits > 9) return false;
    if (negative) number = 0u - number;
    value = static_cast<std::int16_t>(static_cast<std::uint16_t>(number & 0xFFFFu));
    p_ = q;
    return true;
  }

  void skipLine(bool lfLineEnds) {
    const void* hit = std::memchr(p_, lfLineEnds ? '\n' : '\r', static_cast<std::size_t>(end_ - p_));
    if (!hit) {
      p_ = end_;
      return;
    }
    p_ = static_cast<const char*>(hit) + 1;
    if (!lfLineEnds && p_ < end_ && *p_ == '\n') ++p_;
  }

  const char* p_;
  const char* begin_;
  const char* end_;
};

bool readUnitSet(RowCursor& row, AspectUnitSet& set, bool last) {
  for (auto& unit : set.units)
    if (!row.integer(unit)) return false;
  for (auto& bound : set.bounds)
    if (!row.real(bound)) return false;
  return last ? row.lastInteger(set.setCode) : row.integer(set.setCode);
}

bool readRow(HbAspect& record, RowCursor& row, const PlainRowText& text) {
  std::string_view field;
  if (!row.text(field)) return false;
  record.fieldIDName = field;
  if (!row.quotedText(field)) return false;
  storeAspectName(record.aspectName, field);
  if (!row.integer(record.fieldType) || !row.integer(record.indexType)) return false;
  AspectUnitSet& first = record.unitSets[0];
  for (auto& unit : first.units)
    if (!row.integer(unit)) return false;
  for (auto& bound : first.bounds)
    if (!row.boundColumn(bound, text.decimalSeparator)) return false;
  if (!row.integer(first.setCode) || !row.integer(record.extraCode)) return false;
  if (!row.boolean(record.firstFlag) || !row.boolean(record.secondFlag)) return false;
  if (!row.text(field)) return false;
  record.fieldAccess = field;
  if (!row.integer(record.transferType)) return false;
  for (int r = 1; r <= 3; ++r) {
    AspectUnitSet& set = record.unitSets[r];
    if (!row.setKey(set.setKey, text.lfLineEnds)) return false;
    if (set.setKey == 0) {
      record.unitSetCount = static_cast<std::int16_t>(r);
      return true;
    }
    if (!readUnitSet(row, set, r == 3)) return false;
    record.unitSetCount = static_cast<std::int16_t>(r + 1);
  }
  return true;
}

}  // namespace

std::size_t readPlainAspectRow(HbAspect& record, const PlainRowText& text) {
  RowCursor row(text.rest);
  return readRow(record, row, text) ? row.taken() : 0;
}

}  // namespace mervox
