#include "hints/hint.h"

#include "textio/error.h"
#include "textio/tab_fields.h"

namespace mervox {

std::string_view HintList::readField(TextReader& f) {
  std::string_view text = readTabFieldInto(f, scratch_);
  // A field without double quotes is a view of f's bytes already.
  if (text.data() != scratch_.data()) return text;
  return texts_.keep(text);
}

// For the last row of each pair, the rows are indexed from the last to the first.
HintIndex::HintIndex(const HintList& list, Keep keep)
    : list_(list), keep_(keep), rows_(list.size(), [this](std::size_t i) {
        const THint& row = list_[rowAt(i)];
        return NamePair::Key{row.form, row.name};
      }) {}

std::size_t HintIndex::rowAt(std::size_t entry) const {
  return keep_ == firstRow ? entry : list_.size() - 1 - entry;
}

const THint* HintIndex::find(std::string_view form, std::string_view name) const {
  const std::size_t entry = rows_.first({form, name});
  return entry == rows_.npos ? nullptr : &list_[rowAt(entry)];
}

void readComponentHintRows(TextReader& f, HintList& list) {
  readHintRows(f, list, [](TextReader& in, HintList& texts) {
    THint row;
    row.form = texts.readField(in);
    skipTabField(in);  // the component's class is not kept
    row.name = texts.readField(in);
    row.shortHint = texts.readField(in);
    row.longHint = texts.readField(in);
    return row;
  });
}

void readAspectHintRows(TextReader& f, HintList& list) {
  f.skipLine();
  readHintRows(f, list, [](TextReader& in, HintList& texts) {
    THint row;
    row.name = texts.readField(in);
    row.shortHint = texts.readField(in);
    row.longHint = texts.readField(in);
    return row;
  });
}

}  // namespace mervox
