/*
 * Judges texts by the syntax of Pascal alone, from their tokens, without knowing what a name is
 * declared as. Field accesses go through a recursive descent reader that yields a root name and
 * the parts after it, or nothing. Alongside it stand the checks for a single identifier, for the
 * inside of a string constant, and for a reserved word used as a name.
 */
#include "lint/pascal_syntax.h"

#include <array>

#include "textio/ascii_case.h"

namespace mervox {
namespace {

bool isSymbol(const PascalToken& token, std::string_view symbol) {
  return token.kind == PascalToken::symbol && token.text == symbol;
}

// The reserved words that may stand inside an expression: its operators,
// nil, and the casts and calls that begin with one.
bool isExpressionWord(std::string_view word) {
  static constexpr std::array<std::string_view, 14> kWords = {"and", "as",  "div", "in",  "inherited", "is",     "mod",
                                                              "nil", "not", "or",  "shl", "shr",       "string", "xor"};
  // Pascal ignores case, so the words in the list must stay in lower case to match.
  const std::string lower = lowerAscii(word);
  for (std::string_view w : kWords)
    if (w == lower) return true;
  return false;
}

// Reads the tokens once from front to back without stepping back, so one reader serves one read.
// After a failure the result may be partly filled and is to be discarded.
class DesignatorReader {
 public:
  explicit DesignatorReader(const std::vector<PascalToken>& tokens) : tokens_(tokens) {}

  bool read(Designator& result) {
    result.parts.reserve(tokens_.size() / 2);  // each part after the root takes two tokens or more
    // Tokens left over make the text invalid: in "a.b c" the designator ends after b, and c
    // refuses the whole.
    return designator(result) && at_ == tokens_.size();
  }

 private:
  const PascalToken* peek() const { return at_ < tokens_.size() ? &tokens_[at_] : nullptr; }
  // Moves on only when the symbol matches, so alternatives can be tried one after another.
  bool take(std::string_view symbol) {
    if (!peek() || !isSymbol(*peek(), symbol)) return false;
    ++at_;
    return true;
  }

  // A name or a designator in parentheses, then any number of parts. Parentheses leave no trace in
  // the result: "(a.b)^.c" gives the root a and the parts b, dereference and c.
  bool designator(Designator& result) {
    const PascalToken* first = peek();
    if (!first) return false;
    if (first->kind == PascalToken::identifier) {
      result.root = first->text;
      ++at_;
    } else if (!(take("(") && designator(result) && take(")"))) {
      return false;
    }
    for (;;) {
      if (take(".")) {
        const PascalToken* name = peek();
        // A reserved word after the dot has the kind word and is refused here.
        if (!name || name->kind != PascalToken::identifier) return false;
        result.parts.push_back({DesignatorPart::field, name->text, {}});
        ++at_;
      } else if (take("^")) {
        result.parts.push_back({DesignatorPart::dereference, {}, {}});
      } else if (take("[")) {
        DesignatorPart part{DesignatorPart::index, {}, {}};
        if (!arguments("]", part.arguments)) return false;
        result.parts.push_back(std::move(part));
      } else if (take("(")) {
        DesignatorPart part{DesignatorPart::call, {}, {}};
        if (!arguments(")", part.arguments)) return false;
        result.parts.push_back(std::move(part));
      } else {
        return true;
      }
    }
  }

  // Expressions up to the closing symbol, split at the commas that stand
  // outside brackets; each must hold something, and brackets must pair.
  bool arguments(std::string_view close, std::vector<std::vector<PascalToken>>& into) {
    // The closing symbols still awaited, innermost last; while any is open, commas do not split.
    std::vector<std::string_view> open;
    std::vector<PascalToken> expression;
    for (; at_ < tokens_.size(); ++at_) {
      const PascalToken& token = tokens_[at_];
      // In "[i, f(1, 2)]" the first comma splits and the second does not, which gives two
      // expressions of one and six tokens.
      if (open.empty() && (isSymbol(token, close) || isSymbol(token, ","))) {
        if (expression.empty()) {
          // Only a call may go without arguments: "f()".
          if (!isSymbol(token, ")") || !into.empty()) return false;
          ++at_;
          return true;
        }
        into.push_back(std::move(expression));
        // A vector that was moved from has no specified content, so it is emptied before the next
        // expression.
        expression.clear();
        if (isSymbol(token, close)) {
          ++at_;
          return true;
        }
        continue;
      }
      if (token.kind == PascalToken::word && !isExpressionWord(token.text)) return false;
      if (isSymbol(token, ";") || isSymbol(token, ":") || isSymbol(token, ":=")) return false;
      if (isSymbol(token, "(")) open.push_back(")");
      if (isSymbol(token, "[")) open.push_back("]");
      if (isSymbol(token, ")") || isSymbol(token, "]")) {
        // Refuses crossed brackets such as "(a]", and a closing one that nothing opened.
        if (open.empty() || !isSymbol(token, open.back())) return false;
        open.pop_back();
      }
      expression.push_back(token);
    }
    // The tokens ran out before the closing symbol.
    return false;
  }

  const std::vector<PascalToken>& tokens_;
  std::size_t at_ = 0;
};

}  // namespace

std::optional<std::string_view> acceptedIdentifier(std::string_view text) {
  const std::optional<PascalToken> token = onlyPascalToken(text);
  if (!token || token->kind != PascalToken::identifier) return std::nullopt;
  return token->text;
}

bool isAcceptedIdentifier(std::string_view text) { return acceptedIdentifier(text).has_value(); }

bool isAcceptedInStringLiteral(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') return false;  // "String exceeds line"
    if (text[i] == '\x1a') return false;                   // "Unexpected end of file"
    // The increment in the condition steps over the second apostrophe of a pair: "it''s" passes,
    // while "it's" and three in a row fail. The length is tested first, so nothing is read past
    // the end.
    if (text[i] == '\'' && (i + 1 == text.size() || text[++i] != '\'')) return false;
  }
  return true;
}

std::optional<std::string_view> reservedWordAsName(std::string_view access) {
  const auto tokens = pascalTokens(access);
  if (!tokens) return std::nullopt;
  const std::vector<PascalToken>& t = *tokens;
  std::size_t root = 0;
  while (root < t.size() && isSymbol(t[root], "(")) ++root;
  // The word counts as a name only by what follows it. In "not a" it is an operator and in
  // "string(x)" a cast, so neither is reported here; a closing parenthesis counts only if one was
  // opened before the word.
  if (root < t.size() && t[root].kind == PascalToken::word &&
      (root + 1 == t.size() || isSymbol(t[root + 1], ".") || isSymbol(t[root + 1], "[") || isSymbol(t[root + 1], "^") ||
       (root > 0 && isSymbol(t[root + 1], ")"))))
    return t[root].text;
  // Starts at 1 because it looks at the token before: "rec.end" gives "end".
  for (std::size_t i = 1; i < t.size(); ++i)
    if (t[i].kind == PascalToken::word && isSymbol(t[i - 1], ".")) return t[i].text;
  return std::nullopt;
}

// nullopt covers both a text that does not split into tokens and one whose tokens form no
// designator.
std::optional<Designator> parseDesignator(std::string_view access) {
  const auto tokens = pascalTokens(access);
  if (!tokens) return std::nullopt;
  Designator result;
  if (!DesignatorReader(*tokens).read(result)) return std::nullopt;
  return result;
}

}  // namespace mervox
