/*
 * Parses report expressions into a tree and computes their values. The parser has one method for
 * each level of precedence, from Or, which binds loosest, down to Primary, and each calls the next
 * for its operands; a parenthesis or a call argument starts again at Or. All of them advance one
 * shared position. Evaluate then walks the tree, asking the scope for fields, variables and calls,
 * and can be repeated without parsing again.
 */
#include "reports/template/expression.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "core/runtime/error.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"

namespace brantor {

namespace {

// Deeper nesting than any template needs; it keeps hostile input from exhausting the stack.
constexpr int kMaxDepth = 64;
// Evaluation recurses through every operation, so long chains are bounded as well.
constexpr int kMaxOperations = 1000;

bool IsNameStart(char c) {
  // The cast matters for bytes above 127: as negative values they would be undefined input for
  // isalpha.
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  Expression Parse() {
    Expression result = Or();
    SkipBlanks();
    // The whole text has to be used up: "1 2" stops after the 1 and fails at position 3.
    if (pos_ < text_.size()) Fail("unexpected \"" + std::string(1, text_[pos_]) + "\"");
    return result;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    RaiseError("Invalid expression \"" + std::string(text_) + "\": " + what + " at position " +
               std::to_string(pos_ + 1));
  }

  void SkipBlanks() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }

  bool Accept(std::string_view symbol) {
    // Blanks stay skipped even when the symbol does not match, which is harmless because the next
    // attempt would skip them too.
    SkipBlanks();
    if (text_.substr(pos_, symbol.size()) != symbol) return false;
    pos_ += symbol.size();
    return true;
  }

  // A word operator (and, or, not) stands alone, not as the start of a longer name.
  bool AcceptWord(std::string_view word) {
    SkipBlanks();
    const std::string_view rest = text_.substr(pos_);
    if (rest.size() < word.size() || !SameText(rest.substr(0, word.size()), word)) return false;
    if (rest.size() > word.size() && IsNameChar(rest[word.size()])) return false;
    pos_ += word.size();
    return true;
  }

  void Expect(std::string_view symbol) {
    if (!Accept(symbol)) Fail("\"" + std::string(symbol) + "\" expected");
  }

  // Counts nested calls of Not and Unary for as long as the object lives. Every way back into the
  // grammar passes through one of them. A parenthesis passes through both, so it costs two levels:
  // 31 nested pairs reach 64 and still parse, 32 fail.
  struct Depth {
    explicit Depth(Parser& parser) : parser_(parser) {
      if (++parser_.depth_ > kMaxDepth) parser_.Fail("too deeply nested");
    }
    ~Depth() { --parser_.depth_; }
    Parser& parser_;
  };

  // Operands are moved in: an initializer list would copy the whole left side every time.
  Expression Operation(std::string op, Expression first, std::optional<Expression> second = {}) {
    // Depth does not notice a chain such as 1+1+1, which is parsed in a loop, yet every "+" makes
    // the tree one level deeper for Evaluate. This count bounds it.
    if (++operations_ > kMaxOperations) Fail("too long");
    Expression e;
    e.kind = second ? Expression::Kind::Binary : Expression::Kind::Unary;
    e.op = std::move(op);
    e.operands.reserve(2);
    e.operands.push_back(std::move(first));
    if (second) e.operands.push_back(std::move(*second));
    return e;
  }

  Expression Or() {
    Expression left = And();
    while (AcceptWord("or")) left = Operation("or", std::move(left), And());
    return left;
  }

  Expression And() {
    Expression left = Not();
    while (AcceptWord("and")) left = Operation("and", std::move(left), Not());
    return left;
  }

  Expression Not() {
    const Depth depth(*this);
    // Takes a whole comparison as its operand, so "not a = b" means not (a = b).
    if (AcceptWord("not")) return Operation("not", Not());
    return Comparison();
  }

  Expression Comparison() {
    Expression left = Sum();
    // The two-character operators come first; otherwise "a<=b" would match "<" and then fail on
    // "=". Only one comparison is taken, so "a<b<c" is refused at the second "<" unless
    // parentheses are used.
    for (const char* op : {"<>", "<=", ">=", "=", "<", ">"}) {
      if (Accept(op)) return Operation(op, std::move(left), Sum());
    }
    return left;
  }

  // A run of operations of one precedence, grouped from the left.
  Expression LeftChain(std::initializer_list<const char*> ops, Expression (Parser::*operand)()) {
    Expression left = (this->*operand)();
    for (;;) {
      // The search itself consumes the operator, as Accept moves past the first one that matches.
      // For "8-3-2" left becomes 8, then 8-3, then (8-3)-2, which is 3.
      const auto matched =
          std::find_if(ops.begin(), ops.end(), [this](const char* op) { return Accept(op); });
      if (matched == ops.end()) return left;
      left = Operation(*matched, std::move(left), (this->*operand)());
    }
  }

  Expression Sum() { return LeftChain({"+", "-"}, &Parser::Product); }
  Expression Product() { return LeftChain({"*", "/"}, &Parser::Unary); }

  Expression Unary() {
    const Depth depth(*this);
    // Binds tighter than "*" and "/", so "-2*3" is (-2)*3, and "2*-3" works because Product takes
    // its operands from here.
    if (Accept("-")) return Operation("-", Unary());
    return Primary();
  }

  Expression Primary() {
    SkipBlanks();
    if (pos_ >= text_.size()) Fail("a value expected");
    const char c = text_[pos_];
    if (c == '(') {
      ++pos_;
      Expression inner = Or();
      Expect(")");
      return inner;
    }
    if (c == '\'' || c == '"') return Literal(Quoted(c));
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return Number();
    if (IsNameStart(c)) return NameOrCall();
    Fail("unexpected \"" + std::string(1, c) + "\"");
  }

  static Expression Literal(ReportValue value) {
    Expression e;
    e.literal = std::move(value);
    return e;
  }

  // A quoted text; the quote written twice stands for itself.
  std::string Quoted(char quote) {
    std::string result;
    // Steps over the opening quote, which the caller has only looked at.
    ++pos_;
    for (;;) {
      if (pos_ >= text_.size()) Fail("unterminated text");
      const char c = text_[pos_++];
      if (c != quote) {
        result += c;
      } else if (pos_ < text_.size() && text_[pos_] == quote) {
        result += quote;
        ++pos_;
      } else {
        return result;
      }
    }
  }

  Expression Number() {
    const std::size_t start = pos_;
    // Takes digits and dots only, leaving the conversion to judge the result. There are no
    // exponents: "1e5" is read as 1 and then refused at the "e".
    while (pos_ < text_.size() &&
           (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.')) {
      ++pos_;
    }
    double value = 0;
    if (!TryTextToFloat(text_.substr(start, pos_ - start), value)) Fail("invalid number");
    return Literal(value);
  }

  std::string Name() {
    SkipBlanks();
    if (pos_ >= text_.size() || !IsNameStart(text_[pos_])) Fail("a name expected");
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }

  Expression NameOrCall() {
    Expression e;
    e.name = Name();
    if (Accept("(")) {
      e.kind = Expression::Kind::Call;
      // An empty argument list is tested for first, because Or would demand a value before the
      // closing parenthesis.
      if (!Accept(")")) {
        do {
          e.operands.push_back(Or());
        } while (Accept(","));
        Expect(")");
      }
    } else if (Accept(".")) {
      e.kind = Expression::Kind::Field;
      SkipBlanks();
      // Quotes allow field names that are no plain names, such as Data."Unit Price"; the name
      // before the dot has to be plain.
      e.field = pos_ < text_.size() && text_[pos_] == '"' ? Quoted('"') : Name();
    } else {
      e.kind = Expression::Kind::Variable;
    }
    return e;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int depth_ = 0;
  int operations_ = 0;
};

ReportValue Arithmetic(const std::string& op, const ReportValue& a, const ReportValue& b) {
  // "+" joins texts, as report authors expect when they build captions.
  if (op == "+" &&
      (std::holds_alternative<std::string>(a) || std::holds_alternative<std::string>(b))) {
    double x = 0;
    double y = 0;
    // Two texts that both read as numbers are added, not joined: "2" + "3" gives 5, while "2" +
    // "a" gives "2a".
    const bool numbers = TryTextToFloat(ValueToText(a), x) && TryTextToFloat(ValueToText(b), y);
    if (!numbers) return ValueToText(a) + ValueToText(b);
  }
  const double x = ValueToNumber(a);
  const double y = ValueToNumber(b);
  if (op == "+") return x + y;
  if (op == "-") return x - y;
  if (op == "*") return x * y;
  // Only "/" is left here. Without the test the division would quietly give an infinity or a NaN.
  if (y == 0) RaiseError("Division by zero in a report expression");
  return x / y;
}

bool Compare(const std::string& op, int order) {
  if (op == "=") return order == 0;
  if (op == "<>") return order != 0;
  if (op == "<") return order < 0;
  if (op == ">") return order > 0;
  if (op == "<=") return order <= 0;
  // Whatever is not matched above is taken as ">=", so a new comparison operator needs its own
  // line before this one.
  return order >= 0;
}

ReportValue Truth(bool value) {
  // Truth values are plain numbers, so a comparison can be used in arithmetic: (3 > 2) * 5 gives
  // 5.
  return value ? 1.0 : 0.0;
}

ReportValue EvaluateOperation(const Expression& e, ExpressionScope& scope) {
  if (e.kind == Expression::Kind::Unary) {
    const ReportValue operand = Evaluate(e.operands[0], scope);
    return e.op == "not" ? Truth(!IsTrue(operand)) : ReportValue(-ValueToNumber(operand));
  }
  const ReportValue left = Evaluate(e.operands[0], scope);
  // and/or look at the right side only when the left does not decide.
  if (e.op == "and") return Truth(IsTrue(left) && IsTrue(Evaluate(e.operands[1], scope)));
  if (e.op == "or") return Truth(IsTrue(left) || IsTrue(Evaluate(e.operands[1], scope)));
  const ReportValue right = Evaluate(e.operands[1], scope);
  // The length test comes first because only the first character is looked up. "=", "<" and ">"
  // are also one character long, but are not found and go on to the comparison.
  if (e.op.size() == 1 && std::string_view("+-*/").find(e.op[0]) != std::string_view::npos) {
    return Arithmetic(e.op, left, right);
  }
  return Truth(Compare(e.op, CompareValues(left, right)));
}

}  // namespace

Expression ParseExpression(std::string_view text) {
  // The limits are counted afresh for each expression. The tree holds its own strings, so text
  // need not outlive the call.
  return Parser(text).Parse();
}

ReportValue Evaluate(const Expression& e, ExpressionScope& scope) {
  switch (e.kind) {
    case Expression::Kind::Literal:
      return e.literal;
    case Expression::Kind::Field:
      return scope.Field(e.name, e.field);
    case Expression::Kind::Variable:
      return scope.Variable(e.name);
    case Expression::Kind::Call: {
      std::vector<ReportValue> arguments;
      arguments.reserve(e.operands.size());
      // Arguments are all evaluated, from left to right, before the call; unlike with and/or, none
      // is skipped.
      for (const Expression& operand : e.operands) arguments.push_back(Evaluate(operand, scope));
      return scope.Call(e.name, arguments);
    }
    default:
      // Unary and Binary come here, and their operands come back through Evaluate.
      return EvaluateOperation(e, scope);
  }
}

bool IsTrue(const ReportValue& value) {
  if (const double* number = std::get_if<double>(&value)) return *number != 0;
  const std::string text = ValueToText(value);
  // Texts are compared as they are written, not as numbers: the text "0.0" counts as true,
  // although the number 0 does not.
  return !text.empty() && text != "0" && !SameText(text, "false");
}

}  // namespace brantor
