#include "hints/hint.h"

#include "textio/error.h"
#include "textio/tab_fields.h"

namespace mervox {

// For the last row of each pair, the rows are indexed from the last to the first.
HintIndex::HintIndex(const HintList& list, Keep keep) : list_(list), keep_(keep), rows_(list.size(), EntryNames{this}) {}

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
