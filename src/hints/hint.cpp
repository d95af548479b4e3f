#include "hints/hint.h"

#include "aspects/field_reader.h"
#include "textio/error.h"

namespace mervox {

void readComponentHintRows(TextReader& f, HintList& list) {
  readHintRows(f, list, [](TextReader& in) {
    THint row;
    row.form = readTabField(in);
    skipTabField(in);  // the component's class is not kept
    row.name = readTabField(in);
    row.shortHint = readTabField(in);
    row.longHint = readTabField(in);
    return row;
  });
}

void readAspectHintRows(TextReader& f, HintList& list) {
  f.skipLine();
  readHintRows(f, list, [](TextReader& in) {
    THint row;
    row.name = readTabField(in);
    row.shortHint = readTabField(in);
    row.longHint = readTabField(in);
    return row;
  });
}

}  // namespace mervox
