#include "aspects/aspects_loader.h"

#include <algorithm>
#include <cstring>

#include "aspects/bound_parser.h"
#include "aspects/decimal_separator.h"
#include "textio/error.h"
#include "textio/number_text.h"
#include "textio/tab_fields.h"

namespace mervox {
namespace {

// Whether the quick reading of bounds can take the decimal separator: one
// character that neither ends a field nor ends the text.
bool quickSeparator(const std::string& separator) {
  return separator.size() == 1 && static_cast<unsigned char>(separator[0]) > 32 && separator[0] != '"';
}

// The columns of the rows, each taken at once where it has its plain form (a
// bare value ended by a tab or a whole line end, a text wrapped whole in
// double quotes), and otherwise read from the same place by the general
// reads of the field reader and the text-file layer, which apply every rule
// and raise every error at its place. The cursor holds the reading place
// while it reads and gives it back to f (sync) before a general read and at
// the end.
class RowCursor {
 public:
  RowCursor(TextReader& f, AspectTable& table, std::string& scratch)
      : f_(f),
        table_(table),
        scratch_(scratch),
        separator_(userDecimalSeparator()),
        quickSeparator_(quickSeparator(separator_)) {
    load();
  }
  ~RowCursor() { sync(); }
  RowCursor(const RowCursor&) = delete;
  RowCursor& operator=(const RowCursor&) = delete;

  bool atEnd() const { return p_ >= end_; }
  std::size_t position() {
    sync();
    return f_.position();
  }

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
  std::string_view kept(std::string_view text) {
    return text.data() == scratch_.data() ? table_.keep(text) : text;
  }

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

  // A unit set's key: 0 ends the row, with the rest of its line.
  std::int16_t key() {
    std::int16_t value;
    if (shortCode(value)) {
      // After a key of 0 the line is skipped: its tab is no line end.
      if (value == 0) skipLine();
      return value;
    }
    if (const char* end = readShortDecimal(p_, value)) {
      p_ = end;
    } else {
      sync();
      value = readIntegerValue(f_);
      load();
    }
    if (value == 0)
      skipLine();
    else
      columnEnd();
    return value;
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
    sync();
    bool value = false;
    readBooleanField(f_, value, aspectName, scratch_);
    load();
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
  void sync() { f_.advance(static_cast<std::size_t>(p_ - f_.rest().data())); }

  [[gnu::noinline]] std::string_view generalField() {
    sync();
    const std::string_view text = readTabFieldInto(f_, scratch_);
    load();
    return text;
  }
  [[gnu::noinline]] std::int16_t generalInteger() {
    sync();
    const std::int16_t value = readIntegerValue(f_);
    load();
    columnEnd();
    return value;
  }
  [[gnu::noinline]] float generalReal() {
    sync();
    const float value = readRealValue(f_);
    load();
    columnEnd();
    return value;
  }

  void skipLine() {
    sync();
    f_.skipLine();
    load();
  }

  // The rest of a numeric column, with its tab or line end.
  void columnEnd() {
    if (const char* next = pastColumnEnd(p_)) {
      p_ = next;
      return;
    }
    sync();
    skipTabField(f_);
    load();
  }

  TextReader& f_;
  AspectTable& table_;
  std::string& scratch_;
  const std::string& separator_;
  const bool quickSeparator_;
  const char* p_ = nullptr;
  const char* end_ = nullptr;
};

// Reads the row at the cursor into record.
void readRow(RowCursor& row, HbAspect& record, std::int32_t fieldID, AspectTable& table) {
  record.fieldID = fieldID;
  record.fieldIDName = row.text();
  record.aspectName = row.kept(storeAspectName(row.field(), table.texts()));
  record.fieldType = row.integer();
  record.indexType = row.integer();
  // The sets go straight into the table's room for them; the ones read are kept.
  AspectUnitSet* const sets = table.unitSetRoom();
  sets[0].setKey = 0;
  for (auto& unit : sets[0].units) unit = row.integer();
  for (auto& bound : sets[0].bounds) bound = row.bound();
  sets[0].setCode = row.integer();
  record.extraCode = row.integer();
  record.firstFlag = row.boolean(record.aspectName);
  record.secondFlag = row.boolean(record.aspectName);
  record.fieldAccess = row.text();
  record.transferType = row.integer();
  int count = 4;
  for (int r = 1; r <= 3; ++r) {
    AspectUnitSet& set = sets[r];
    set.setKey = row.key();
    if (set.setKey == 0) {
      count = r;
      break;
    }
    for (auto& unit : set.units) unit = row.integer();
    for (auto& bound : set.bounds) bound = row.real();
    set.setCode = row.integer();
  }
  record.unitSetCount = static_cast<std::int16_t>(count);
  record.unitSets = table.keepUnitSets(static_cast<std::size_t>(count));
}

}  // namespace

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

void readAspectRow(HbAspect& record, TextReader& f, std::int32_t fieldID, AspectTable& table, std::string& scratch) {
  RowCursor row(f, table, scratch);
  readRow(row, record, fieldID, table);
}

void readAspectRows(TextReader& f, AspectList& list) {
  auto table = std::make_shared<AspectTable>(f.text());
  const std::shared_ptr<const AspectTable> shared = table;
  // The list takes the rows once they are read, and also when a row fails:
  // it then holds the rows before the failing one. The row that finds the
  // list full raises the list error, at the line where it starts, once it
  // has been read.
  const std::size_t room = list.room();
  table->reserve(std::min(room, kListCapacity) + 1);
  std::string scratch;
  std::size_t done = 0;
  try {
    RowCursor row(f, *table, scratch);
    while (!row.atEnd()) {
      const std::size_t rowStart = row.position();
      readRow(row, table->add(rowStart), kFirstFieldID + static_cast<std::int32_t>(done), *table);
      if (done == room) {
        table->removeLast();
        throw Error(kListIndexOutOfBounds, f.path(), f.lineAt(rowStart));
      }
      ++done;
    }
  } catch (...) {
    list.append(shared, 0, done);
    throw;
  }
  list.append(shared, 0, done);
}

}  // namespace mervox
