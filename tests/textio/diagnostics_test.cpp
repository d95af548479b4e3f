// Findings at file positions, given with their lines and in order, and the
// forms they are printed in.
#include <gtest/gtest.h>

#include "textio/diagnostic_forms.h"
#include "textio/diagnostics.h"
#include "textio/json_text.h"
#include "textio/line_index.h"

namespace mervox {
namespace {

const DiagnosticRule kNote{"a-note", Severity::warning, "A note."};
const DiagnosticRule kStop{"a-stop", Severity::error, "A stop.", "stops-generation"};

TEST(LineIndex, CountsLinesAsTheReaderDoes) {
  // CR LF, a lone CR and a lone LF each end one line.
  const TextReader f("t.tab", "a\r\nb\rc\nd");
  const LineIndex lines(*f.text());
  for (std::size_t pos = 0; pos <= 8; ++pos) EXPECT_EQ(lines.lineAt(pos), f.lineAt(pos)) << pos;
}

TEST(DiagnosticList, ByFileInTheOrderFirstNamedThenByLine) {
  const TextReader a("a.tab", "1\r\n2\r\n3\r\n");
  const TextReader b("b.pas", "x\ny\n");
  DiagnosticList list;
  list.add(a.text(), 6, kNote, "third");
  list.add(b.text(), 2, kStop, "b second");
  list.add(a.text(), 0, kNote, "first");
  list.addAtLine(a.text(), 3, kStop, "third again");
  std::vector<std::string> texts;
  for (const Diagnostic& d : list.sorted()) texts.push_back(gccLine(d, true));
  EXPECT_EQ(texts,
            (std::vector<std::string>{"a.tab:1: warning: first [a-note]", "a.tab:3: warning: third [a-note]",
                                      "a.tab:3: error: third again [a-stop]", "b.pas:2: error: b second [a-stop]"}));
}

TEST(DiagnosticForms, TheLineFormsEscapeWhatTheirReadersWouldSplitAt) {
  struct Case {
    Diagnostic finding;
    std::string gcc, github;
  };
  const Case cases[] = {
      {{"t/a.tab", 3, "column 2 (name): \"x\" is cut", &kNote},
       "t/a.tab:3: column 2 (name): \"x\" is cut [a-note]",
       "::warning file=t/a.tab,line=3,title=a-note::column 2 (name): \"x\" is cut"},
      // The file name shows its control characters as escapes; GitHub's
      // values take %, CR and LF escaped, its properties : and , too.
      {{"dir:1,2/a\nb.tab", 7, "100% of it\r\nis, as: said", &kStop},
       "dir:1,2/a\\nb.tab:7: 100% of it\r\nis, as: said [a-stop]",
       "::error file=dir%3A1%2C2/a%0Ab.tab,line=7,title=a-stop::100%25 of it%0D%0Ais, as: said"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gccLine(c.finding, false), c.gcc);
    EXPECT_EQ(githubLine(c.finding), c.github);
  }
  EXPECT_EQ(gccLine(cases[0].finding, true), "t/a.tab:3: warning: column 2 (name): \"x\" is cut [a-note]");
}

// JSON is UTF-8: well-formed UTF-8 stands, every other byte is its
// Windows-1252 character, and what JSON would misread is escaped.
TEST(JsonText, EveryByteIsShownAndNoneBreaksTheString) {
  struct Case {
    std::string bytes, json;
  };
  const Case cases[] = {
      {"plain", "\"plain\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {std::string("\0\x01\t\n\r\x1f\x7f", 7), "\"\\u0000\\u0001\\t\\n\\r\\u001f\\u007f\""},
      {"\xC3\xA9t\xC3\xA9", "\"\xC3\xA9t\xC3\xA9\""},  // UTF-8 as written
      {"\xE9t\xE9", "\"\xC3\xA9t\xC3\xA9\""},          // Windows-1252
      {"\x80\x9F\xA0\xFF",
       "\"\xE2\x82\xAC\xC5\xB8\xC2\xA0\xC3\xBF\""},  // euro sign, Y diaeresis, no-break space, y diaeresis
      {"\x81\x8D\x8F\x90\x9D", "\"\\u0081\\u008d\\u008f\\u0090\\u009d\""},  // unassigned in Windows-1252
      {"\xC3(", "\"\xC3\x83(\""},                                           // a lead byte without its continuation
      {"\xC0\xAF", "\"\xC3\x80\xC2\xAF\""},                                 // an overlong form
      {"\xED\xA0\x80", "\"\xC3\xAD\xC2\xA0\xE2\x82\xAC\""},                 // a surrogate
      {"\xF4\x90\x80\x80", "\"\xC3\xB4\\u0090\xE2\x82\xAC\xE2\x82\xAC\""},  // beyond U+10FFFF
      {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},                         // four bytes
      {"\xC2\x85", "\"\\u0085\""},                                          // a C1 control in UTF-8
  };
  for (const Case& c : cases) EXPECT_EQ(jsonString(c.bytes), c.json) << c.json;
}

TEST(DiagnosticForms, FormsByName) {
  EXPECT_EQ(diagnosticFormNamed("sarif"), DiagnosticForm::sarif);
  EXPECT_EQ(diagnosticFormNamed("github"), DiagnosticForm::github);
  EXPECT_EQ(diagnosticFormNamed("SARIF"), std::nullopt);
}

}  // namespace
}  // namespace mervox
