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

// The columns of one row, each taken at once where it has its plain form (a
// bare value ended by a tab or a whole line end), and otherwise read from
// the same place by the general reads of the field reader and the text-file
// layer, which apply every rule and raise every error at its place. The
// cursor holds the reading place while it reads and gives it back to f (sync)
// before a general read and at the end of the row.
class RowCursor {
 public:
  RowCursor(TextReader& f, AspectTable& table, std::string& scratch)
      : f_(f), table_(table), scratch_(scratch), separator_(userDecimalSeparator()) {
    load();
  }
  ~RowCursor() { sync(); }
  RowCursor(const RowCursor&) = delete;
  RowCursor& operator=(const RowCursor&) = delete;

  // A text column as readTabField gives it (at most 255 characters).
  std::string_view field() {
    const std::size_t stop = fieldStop(std::string_view(p_, static_cast<std::size_t>(end_ - p_)));
    const char* const after = p_ + stop;
    if (const std::size_t ended = lineOrTabEnd(after)) {
      const std::string_view text(p_, stop < 255 ? stop : 255);
      p_ = after + ended;
      return text;
    }
    sync();
    const std::string_view text = readTabFieldInto(f_, scratch_);
    load();
    return text;
  }

  // A text column as the record holds it: cut to 80 characters, in the
  // file's bytes or (when its double quotes were dropped) kept by the table.
  std::string_view text() { return kept(cut80(field())); }
  std::string_view kept(std::string_view text) {
    return text.data() == scratch_.data() ? table_.keep(text) : text;
  }

  // An integer column: the number, then the rest of the column.
  [[gnu::always_inline]] std::int16_t integer() {
    std::int16_t value;
    if (!number(value)) {
      sync();
      value = readIntegerValue(f_);
      load();
    }
    columnEnd();
    return value;
  }

  // A unit set's key: 0 ends the row, with the rest of its line.
  std::int16_t key() {
    std::int16_t value;
    if (!number(value)) {
      sync();
      value = readIntegerValue(f_);
      load();
    }
    if (value == 0) {
      sync();
      f_.skipLine();
      load();
    } else {
      columnEnd();
    }
    return value;
  }

  // A bound of the first unit set: a text converted by parseBound.
  float bound() { return parseBound(field(), separator_); }

  // A real column: the number ("." its decimal point), then the rest of the column.
  float real() {
    const char* q = p_;
    while (static_cast<unsigned char>(*q) > 32) ++q;  // the text is followed by a blank
    const std::size_t length = static_cast<std::size_t>(q - p_);
    float value = 0.0f;
    if (length != 0 && length <= 64 && parseExactDecimal(p_, q, '.', value)) {
      p_ = q;
      columnEnd();
      return value;
    }
    sync();
    value = readRealValue(f_);
    load();
    columnEnd();
    return value;
  }

  // A Boolean column, TRUE or FALSE; anything else raises the error that
  // names the aspect by its stored name.
  bool boolean(std::string_view aspectName) {
    if (end_ - p_ > 4 && std::memcmp(p_, "TRUE", 4) == 0)
      if (const std::size_t ended = lineOrTabEnd(p_ + 4)) {
        p_ += 4 + ended;
        return true;
      }
    if (end_ - p_ > 5 && std::memcmp(p_, "FALSE", 5) == 0)
      if (const std::size_t ended = lineOrTabEnd(p_ + 5)) {
        p_ += 5 + ended;
        return false;
      }
    sync();
    bool value = false;
    readBooleanField(f_, value, aspectName, scratch_);
    load();
    return value;
  }

 private:
  void load() {
    const std::string_view rest = f_.rest();
    p_ = rest.data();
    end_ = rest.data() + rest.size();
  }
  void sync() { f_.advance(static_cast<std::size_t>(p_ - f_.rest().data())); }

  // The length of the tab or whole line end at p (0 for anything else); at
  // the end of the text stands a blank, which is none of them.
  std::size_t lineOrTabEnd(const char* p) const { return fieldEndLength(p, end_); }

  // The integer read's quick way at the reading place.
  bool number(std::int16_t& value) {
    const char* const end = readShortDecimal(p_, value);
    if (end == nullptr) return false;
    p_ = end;
    return true;
  }

  // The rest of a numeric column, with its tab or line end.
  void columnEnd() {
    if (const std::size_t ended = lineOrTabEnd(p_)) {
      p_ += ended;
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
  const char* p_ = nullptr;
  const char* end_ = nullptr;
};

}  // namespace

std::string_view storeAspectName(std::string_view name, TextArena& texts) {
  name = name.substr(0, 80);
  if (name.find('\'') == std::string_view::npos) return name;
  // Doubled, the first 80 characters take at most 160; 80 of them are kept.
  char doubled[160];
  std::size_t size = 0;
  for (std::size_t quote; (quote = name.find('\'')) != std::string_view::npos;) {
    std::memcpy(doubled + size, name.data(), quote + 1);
    size += quote + 1;
    doubled[size++] = '\'';
    name.remove_prefix(quote + 1);
  }
  std::memcpy(doubled + size, name.data(), name.size());
  size = std::min<std::size_t>(size + name.size(), 80);
  // Every run of apostrophes in the doubled text is even; a cut inside a pair
  // leaves an odd run at the end, whose lone half would open a Pascal string.
  std::size_t run = 0;
  while (run < size && doubled[size - 1 - run] == '\'') ++run;
  if (run % 2 == 1) --size;
  return texts.keep(std::string_view(doubled, size));
}

void readAspectRow(HbAspect& record, TextReader& f, std::int32_t fieldID, AspectTable& table, std::string& scratch) {
  RowCursor row(f, table, scratch);
  record.fieldID = fieldID;
  record.fieldIDName = row.text();
  record.aspectName = row.kept(storeAspectName(row.field(), table.texts()));
  record.fieldType = row.integer();
  record.indexType = row.integer();
  AspectUnitSet sets[4];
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
  record.unitSets = table.keepUnitSets(sets, static_cast<std::size_t>(count));
}

void readAspectRows(TextReader& f, AspectList& list) {
  auto table = std::make_shared<AspectTable>(f.text());
  const std::shared_ptr<const AspectTable> shared = table;
  // Room for as many records as the list takes, and the one that overflows
  // it: memory that a smaller table leaves untouched costs nothing.
  table->reserve(kListCapacity + 1);
  std::int32_t fieldID = kFirstFieldID;
  std::string scratch;
  while (!f.eof()) {
    const std::size_t rowStart = f.position();
    const std::size_t index = table->size();
    readAspectRow(table->add(rowStart), f, fieldID, *table, scratch);
    try {
      list.append(shared, index);
    } catch (Error& e) {
      table->removeLast();
      throw e.at(f.path(), f.lineAt(rowStart));
    }
    ++fieldID;
  }
}

}  // namespace mervox
