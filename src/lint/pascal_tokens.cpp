#include "lint/pascal_tokens.h"

#include <array>
#include <cstdint>
#include <string>

#include "textio/ascii_case.h"

namespace mervox {
namespace {

// The words that fpc 3.2.2 -Mdelphi rejects as the name of a constant, as a
// case label and as a field after "." or through "with": each word of fpc's
// own keyword table and of a broad list besides, compiled one by one in those
// places, and kept when fpc refused it (scripts/fpc-calibrate words, which
// tests/lint/fpc_word_candidates.txt feeds; tests/lint compiles them again).
// In small letters, each between blanks.
constexpr std::string_view kReservedWords =
    " and array as asm begin bitpacked case class const constructor destructor dispinterface div do"
    " downto else end except exports file finalization finally for function goto if implementation in"
    " inherited initialization interface is label library mod nil not object of or otherwise packed"
    " procedure program property raise record repeat resourcestring set shl shr string then threadvar to"
    " try type unit until uses var while with xor ";

// For each length, the first letters of the reserved words that long (bit 0
// for "a"): most names differ from every word in one of the two.
constexpr std::array<std::uint32_t, 15> kFirstLetters = [] {
  std::array<std::uint32_t, 15> letters{};
  for (std::size_t start = 1; start < kReservedWords.size(); start = kReservedWords.find(' ', start) + 1) {
    const std::size_t length = kReservedWords.find(' ', start) - start;
    letters[length] |= std::uint32_t{1} << (kReservedWords[start] - 'a');
  }
  return letters;
}();

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool isBlank(char c) { return c == ' ' || (c >= 9 && c <= 13); }

// The scanner over one text: each read moves past what it took.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  // The next token into token; false at the end or where fpc rejects the text
  // (then failed() is true).
  bool next(PascalToken& token) {
    if (!skipBlanksAndComments() || at_ == text_.size()) return false;
    const std::size_t start = at_;
    const char c = text_[at_];
    if (isLetter(c)) return name(start, token);
    if (c == '&' && at(1) && isLetter(text_[at_ + 1])) return name(start + 1, token, true);
    if (isDigit(c) || c == '$' || (c == '&' && at(1) && isDigit(text_[at_ + 1]))) return numberAt(start, token);
    if (c == '\'' || c == '#') return quotedAt(start, token);
    return symbolAt(token);
  }
  bool failed() const { return failed_; }

 private:
  bool at(std::size_t ahead) const { return at_ + ahead < text_.size(); }
  char peek(std::size_t ahead) const { return at(ahead) ? text_[at_ + ahead] : '\0'; }
  bool fail() {
    failed_ = true;
    return false;
  }

  bool skipBlanksAndComments() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (isBlank(c)) {
        ++at_;
      } else if (c == '{') {
        if (peek(1) == '$') return fail();
        const std::size_t end = text_.find('}', at_ + 1);  // Delphi mode does not nest comments
        if (end == std::string_view::npos) return fail();
        at_ = end + 1;
      } else if (c == '(' && peek(1) == '*') {
        if (peek(2) == '$') return fail();
        const std::size_t end = text_.find("*)", at_ + 2);
        if (end == std::string_view::npos) return fail();
        at_ = end + 2;
      } else if (c == '/' && peek(1) == '/') {
        return fail();
      } else {
        return true;
      }
    }
    return true;
  }

  bool name(std::size_t start, PascalToken& token, bool escaped = false) {
    at_ = start;
    while (at_ < text_.size() && (isLetter(text_[at_]) || isDigit(text_[at_]))) ++at_;
    const std::string_view text = text_.substr(start, at_ - start);
    token = {!escaped && isReservedWord(text) ? PascalToken::word : PascalToken::identifier, text};
    return true;
  }

  bool numberAt(std::size_t start, PascalToken& token) {
    const char c = text_[at_];
    if (c == '$' || c == '&') {
      bool (*digit)(char) = c == '$' ? isHexDigit : +[](char d) { return d >= '0' && d <= '7'; };
      ++at_;
      if (at_ == text_.size() || !digit(text_[at_])) return fail();
      while (at_ < text_.size() && digit(text_[at_])) ++at_;
    } else {
      digits();
      if (peek(0) == '.' && isDigit(peek(1))) {
        ++at_;
        digits();
      }
      if ((peek(0) == 'e' || peek(0) == 'E') &&
          (isDigit(peek(1)) || ((peek(1) == '+' || peek(1) == '-') && isDigit(peek(2))))) {
        at_ += 2;
        digits();
      }
    }
    token = {PascalToken::number, text_.substr(start, at_ - start)};
    return true;
  }
  void digits() {
    while (at_ < text_.size() && isDigit(text_[at_])) ++at_;
  }

  // Strings and character codes that stand together make one constant.
  bool quotedAt(std::size_t start, PascalToken& token) {
    while (at_ < text_.size() && (text_[at_] == '\'' || text_[at_] == '#')) {
      if (text_[at_] == '#') {
        ++at_;
        const bool hex = peek(0) == '$';
        if (hex) ++at_;
        const std::size_t first = at_;
        while (at_ < text_.size() && (hex ? isHexDigit(text_[at_]) : isDigit(text_[at_]))) ++at_;
        if (at_ == first) return fail();
        continue;
      }
      for (++at_;; ++at_) {
        if (at_ == text_.size() || text_[at_] == '\r' || text_[at_] == '\n') return fail();  // "String exceeds line"
        if (text_[at_] != '\'') continue;
        if (peek(1) != '\'') break;
        ++at_;
      }
      ++at_;
    }
    token = {PascalToken::quoted, text_.substr(start, at_ - start)};
    return true;
  }

  bool symbolAt(PascalToken& token) {
    static constexpr std::array<std::string_view, 9> kPairs = {"<=", ">=", "<>", ":=", "..", "**", "><", "(.", ".)"};
    const std::string_view rest = text_.substr(at_);
    for (std::string_view pair : kPairs)
      if (rest.size() >= 2 && rest[0] == pair[0] && rest[1] == pair[1]) {
        at_ += 2;
        token = {PascalToken::symbol, pair == "(." ? "[" : pair == ".)" ? "]" : pair};
        return true;
      }
    static constexpr std::string_view kSingles = "+-*/=<>[].,():;^@";
    if (kSingles.find(rest[0]) == std::string_view::npos) return fail();
    token = {PascalToken::symbol, rest.substr(0, 1)};
    ++at_;
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

}  // namespace

bool isReservedWord(std::string_view word) {
  // The longest is "initialization".
  std::array<char, 16> folded;
  if (word.empty() || word.size() > 14 || word.find(' ') != std::string_view::npos) return false;
  const char first = lowerAscii(word[0]);
  if (first < 'a' || first > 'z' || ((kFirstLetters[word.size()] >> (first - 'a')) & 1) == 0) return false;
  folded[0] = ' ';
  for (std::size_t i = 0; i < word.size(); ++i) folded[i + 1] = lowerAscii(word[i]);
  folded[word.size() + 1] = ' ';
  return kReservedWords.find(std::string_view(folded.data(), word.size() + 2)) != std::string_view::npos;
}

std::optional<std::vector<PascalToken>> pascalTokens(std::string_view text) {
  Scanner scanner(text);
  std::vector<PascalToken> tokens;
  tokens.reserve(8);  // an access of the host's objects has about as many
  PascalToken token{};
  while (scanner.next(token)) tokens.push_back(token);
  if (scanner.failed()) return std::nullopt;
  return tokens;
}

std::optional<PascalToken> onlyPascalToken(std::string_view text) {
  Scanner scanner(text);
  PascalToken token{}, after{};
  if (!scanner.next(token) || scanner.next(after) || scanner.failed()) return std::nullopt;
  return token;
}

}  // namespace mervox
