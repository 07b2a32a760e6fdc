#include "sheets/model/formula_result.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/runtime/text_compare.h"
#include "sheets/model/cell_reference.h"
#include "sheets/model/worksheet.h"

namespace brantor {

namespace {

// Deeper than any chain of formulas or brackets the program writes; a deeper one is not worked
// out, so that no text can exhaust the stack.
constexpr int kMaxDepth = 64;

// An empty cell, which reads as 0 or "" as what it meets asks; and an error, or a form not
// known, of which no result can be given.
struct Empty {};
struct Failed {};
using Value = std::variant<Empty, double, std::string, bool, Failed>;

Value Checked(double number) {
  if (std::isfinite(number)) return number;
  return Failed{};
}

// As arithmetic reads a value; a text is an error, as a text that is no number would be.
std::optional<double> NumberOf(const Value& value) {
  if (std::holds_alternative<Empty>(value)) return 0.0;
  if (const double* number = std::get_if<double>(&value)) return *number;
  if (const bool* truth = std::get_if<bool>(&value)) return *truth ? 1.0 : 0.0;
  return std::nullopt;
}

// An empty cell compared takes the other side's kind.
Value Compared(const Value& value, const Value& other) {
  if (!std::holds_alternative<Empty>(value)) return value;
  if (std::holds_alternative<std::string>(other)) return std::string();
  if (std::holds_alternative<bool>(other)) return false;
  return 0.0;
}

// Negative, 0 or positive as a sorts before, with or after b: numbers before texts before
// truths, texts ignoring case.
std::optional<int> Compare(const Value& a, const Value& b) {
  const Value x = Compared(a, b);
  const Value y = Compared(b, a);
  if (std::holds_alternative<Failed>(x) || std::holds_alternative<Failed>(y)) return std::nullopt;
  if (x.index() != y.index()) return x.index() < y.index() ? -1 : 1;
  if (const auto* text = std::get_if<std::string>(&x)) {
    return CompareText(*text, std::get<std::string>(y));
  }
  const double p = *NumberOf(x);
  const double q = *NumberOf(y);
  return p < q ? -1 : (p > q ? 1 : 0);
}

std::optional<FormulaValue> Shown(const Value& value) {
  if (std::holds_alternative<Empty>(value)) return 0.0;  // as a formula shows an empty cell
  if (const double* number = std::get_if<double>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const bool* truth = std::get_if<bool>(&value)) return *truth;
  return std::nullopt;
}

// Reads one formula and works it out as it goes; a part not taken (the other branch of an IF)
// is read without being worked out.
class Interpreter {
 public:
  // depth counts the formulas and brackets being worked out, this one's and those it is in.
  Interpreter(const Worksheet& sheet, FormulaResults& results, std::string_view formula, int& depth)
      : sheet_(sheet), results_(results), text_(formula), depth_(depth) {}

  Value Run() {
    if (!Take('=')) return Failed{};
    Value value = Comparison(false);
    SkipSpaces();
    if (!known_ || at_ != text_.size()) return Failed{};
    return value;
  }

 private:
  Value Comparison(bool skip) {
    Value value = Addition(skip);
    for (;;) {
      SkipSpaces();
      const std::string_view rest = text_.substr(at_);
      std::string_view op;
      for (std::string_view each : {"<>", "<=", ">=", "<", ">", "="}) {
        if (rest.starts_with(each)) {
          op = each;
          break;
        }
      }
      if (op.empty()) return value;
      at_ += op.size();
      const Value right = Addition(skip);
      if (skip) continue;
      const std::optional<int> order = Compare(value, right);
      value = order ? Value(Holds(op, *order)) : Value(Failed{});
    }
  }

  static bool Holds(std::string_view op, int order) {
    if (op == "=") return order == 0;
    if (op == "<>") return order != 0;
    if (op == "<") return order < 0;
    if (op == ">") return order > 0;
    return op == "<=" ? order <= 0 : order >= 0;
  }

  Value Addition(bool skip) {
    return Joined(&Interpreter::Multiplication, '+', '-', skip,
                  [](bool plus, double a, double b) { return Checked(plus ? a + b : a - b); });
  }

  Value Multiplication(bool skip) {
    return Joined(&Interpreter::Signed, '*', '/', skip, [](bool times, double a, double b) {
      if (!times && b == 0) return Value(Failed{});
      return Checked(times ? a * b : a / b);
    });
  }

  // The operands that next reads, joined left to right by the operators first and second:
  // apply(whether it was first, a, b) joins two numbers.
  template <typename Apply>
  Value Joined(Value (Interpreter::*next)(bool), char first, char second, bool skip, Apply apply) {
    Value value = (this->*next)(skip);
    for (;;) {
      const bool isFirst = Take(first);
      if (!isFirst && !Take(second)) return value;
      const Value right = (this->*next)(skip);
      if (skip) continue;
      const std::optional<double> a = NumberOf(value), b = NumberOf(right);
      value = a && b ? apply(isFirst, *a, *b) : Value(Failed{});
    }
  }

  Value Signed(bool skip) {
    bool negative = false;
    bool hasSign = false;
    for (;;) {
      if (Take('-')) {
        negative = !negative;
      } else if (!Take('+')) {
        break;
      }
      hasSign = true;
    }
    Value value = Primary(skip);
    if (skip || !hasSign) return value;
    const std::optional<double> number = NumberOf(value);
    if (!number) return Failed{};
    return negative ? -*number : *number;
  }

  Value Primary(bool skip) {
    SkipSpaces();
    if (depth_ >= kMaxDepth) return Unknown();
    ++depth_;
    Value value = Item(skip);
    --depth_;
    return value;
  }

  Value Item(bool skip) {
    if (Take('(')) {
      Value value = Comparison(skip);
      return Take(')') ? value : Unknown();
    }
    if (at_ < text_.size() && text_[at_] == '"') return Text();
    if (at_ < text_.size() &&
        (std::isdigit(static_cast<unsigned char>(text_[at_])) != 0 || text_[at_] == '.')) {
      return Number();
    }
    const std::string_view word = Word();
    if (Take('(')) return Call(word, skip);
    CellReference at;
    if (ParseCellReference(word, at) && !Ahead(':')) return skip ? Value() : CellValue(at);
    if (SameText(word, "TRUE")) return true;
    if (SameText(word, "FALSE")) return false;
    return Unknown();
  }

  Value Call(std::string_view name, bool skip) {
    Value value;
    if (SameText(name, "SUM")) {
      value = SumCall(skip);
    } else if (SameText(name, "IF")) {
      value = IfCall(skip);
    } else {
      value = Unknown();
    }
    return Take(')') ? value : Unknown();
  }

  // SUM adds the numbers of the cells it is given and ignores their texts, truths and empty
  // cells; a value given itself counts as arithmetic reads it.
  Value SumCall(bool skip) {
    double sum = 0;
    bool failed = false;
    do {
      const std::size_t start = at_;
      CellReference first, last;
      if (Reference(first)) {
        last = first;
        if (Take(':') && !Reference(last)) return Unknown();
        if (Ahead(',') || Ahead(')')) {
          if (!skip) failed = !AddCells(first, last, sum) || failed;
          continue;
        }
      }
      at_ = start;
      const Value value = Comparison(skip);
      const std::optional<double> number =
          std::holds_alternative<std::string>(value) ? std::nullopt : NumberOf(value);
      if (!number) failed = true;
      sum += number.value_or(0);
    } while (Take(','));
    if (skip) return Value();
    return failed ? Value(Failed{}) : Checked(sum);
  }

  bool AddCells(CellReference first, CellReference last, double& sum) {
    const int lastRow = std::min(std::max(first.Row, last.Row), sheet_.LastRow());
    const int lastCol = std::min(std::max(first.Column, last.Column), sheet_.MaxColumns());
    for (int row = std::min(first.Row, last.Row); row <= lastRow; ++row) {
      for (int col = std::min(first.Column, last.Column); col <= lastCol; ++col) {
        const Value value = CellValue({col, row});
        if (std::holds_alternative<Failed>(value)) return false;
        if (const double* number = std::get_if<double>(&value)) sum += *number;
      }
    }
    return true;
  }

  Value IfCall(bool skip) {
    const Value condition = Comparison(skip);
    if (!Take(',')) return Unknown();
    std::optional<bool> taken;
    if (!skip && !std::holds_alternative<std::string>(condition)) {
      if (const std::optional<double> number = NumberOf(condition)) taken = *number != 0;
    }
    Value then = Comparison(skip || taken != true);
    Value otherwise = false;
    if (Take(',')) otherwise = Comparison(skip || taken != false);
    if (skip) return Value();
    if (!taken) return Failed{};
    return *taken ? then : otherwise;
  }

  Value CellValue(CellReference at) {
    const SheetCell* cell = sheet_.CellAt(at.Column, at.Row);
    if (cell == nullptr) return Empty{};
    switch (cell->Kind) {
      case TCellKind::Number:
        return Checked(cell->Number);
      case TCellKind::Text:
        return std::string(sheet_.TextOf(*cell));
      case TCellKind::Formula: {
        const std::optional<FormulaValue> result = results_.Of(*cell);
        if (!result) return Failed{};
        return std::visit([](const auto& known) { return Value(known); }, *result);
      }
      case TCellKind::Empty:
        break;
    }
    return Empty{};
  }

  Value Text() {
    std::string text;
    for (++at_; at_ < text_.size(); ++at_) {
      if (text_[at_] != '"') {
        text += text_[at_];
      } else if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
        text += text_[++at_];
      } else {
        ++at_;
        return text;
      }
    }
    return Unknown();
  }

  Value Number() {
    double number = 0;
    const char* end = text_.data() + text_.size();
    const auto [stop, error] = std::from_chars(text_.data() + at_, end, number);
    if (error != std::errc()) return Unknown();
    at_ = static_cast<std::size_t>(stop - text_.data());
    return number;
  }

  // Letters, digits and "$": a cell or a function's name.
  std::string_view Word() {
    const std::size_t start = at_;
    while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) != 0 ||
                                  text_[at_] == '$' || text_[at_] == '.')) {
      ++at_;
    }
    return text_.substr(start, at_ - start);
  }

  bool Reference(CellReference& at) {
    SkipSpaces();
    return ParseCellReference(Word(), at);
  }

  void SkipSpaces() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }

  bool Ahead(char c) {
    SkipSpaces();
    return at_ < text_.size() && text_[at_] == c;
  }

  bool Take(char c) {
    if (!Ahead(c)) return false;
    ++at_;
    return true;
  }

  Value Unknown() {
    known_ = false;
    return Failed{};
  }

  const Worksheet& sheet_;
  FormulaResults& results_;
  std::string_view text_;
  std::size_t at_ = 0;
  int& depth_;
  bool known_ = true;  // false once a form not known was met, taken or not
};

}  // namespace

std::optional<FormulaValue> FormulaResults::Of(const SheetCell& cell) {
  if (cell.Kind != TCellKind::Formula) return std::nullopt;
  if (cell.HasResult) return cell.Number;
  const auto [found, added] = entries_.try_emplace(&cell);
  Entry& entry = found->second;  // kept in place as others are added
  if (!added) return entry.done ? entry.value : std::nullopt;
  if (depth_ < kMaxDepth) {
    ++depth_;
    entry.value = Shown(Interpreter(sheet_, *this, sheet_.TextOf(cell), depth_).Run());
    --depth_;
  }
  entry.done = true;
  return entry.value;
}

std::optional<FormulaValue> FormulaResult(const Worksheet& sheet, const SheetCell& cell) {
  return FormulaResults(sheet).Of(cell);
}

}  // namespace brantor
