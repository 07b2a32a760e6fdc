#include "sheets/model/shifted_formula.h"

#include <algorithm>
#include <optional>

#include "sheets/model/cell_reference.h"

namespace brantor {

namespace {

// A character of a name, a function or a reference; bytes of other scripts are part of names.
bool IsWordCharacter(char c) {
  return IsColumnLetter(c) || IsRowDigit(c) || c == '_' || c == '.' || c == '\\' || c == '$' ||
         c == '?' || static_cast<unsigned char>(c) >= 0x80;
}

// One end of a reference: a column, a row or both, each relative or "$" fixed.
struct ReferenceEnd {
  int Column = 0;  // 0 for a row alone
  int Row = 0;     // 0 for a column alone
  bool FixedColumn = false;
  bool FixedRow = false;
};

class FormulaShifter {
 public:
  FormulaShifter(std::string_view formula, int columns, int rows)
      : formula_(formula), columns_(columns), rows_(rows) {}

  std::string Shifted() {
    while (at_ < formula_.size()) {
      const char c = formula_[at_];
      if (c == '"' || c == '\'') {
        CopyQuoted(c);
      } else if (c == '[') {
        CopyBracketed();
      } else if (c == '#') {
        CopyWhile([](char next) { return IsWordCharacter(next) || next == '/' || next == '!'; }, 1);
      } else if (IsWordCharacter(c)) {
        if (!ShiftArea()) CopyWord();
      } else {
        out_ += c;
        ++at_;
      }
    }
    return std::move(out_);
  }

 private:
  template <typename Predicate>
  void CopyWhile(Predicate keeps, std::size_t from) {
    std::size_t end = at_ + from;
    while (end < formula_.size() && keeps(formula_[end])) ++end;
    out_.append(formula_.substr(at_, end - at_));
    at_ = end;
  }

  // A number, with its fraction and exponent, or a name or function.
  void CopyWord() {
    if (IsRowDigit(formula_[at_]) || formula_[at_] == '.') {
      CopyWhile([](char next) { return IsRowDigit(next) || next == '.'; }, 1);
      const std::size_t sign =
          at_ + 1 < formula_.size() && (formula_[at_ + 1] == '+' || formula_[at_ + 1] == '-') ? 2
                                                                                              : 1;
      if (at_ < formula_.size() && (formula_[at_] | 0x20) == 'e' && at_ + sign < formula_.size() &&
          IsRowDigit(formula_[at_ + sign])) {
        CopyWhile(IsRowDigit, sign);
      }
      return;
    }
    CopyWhile(IsWordCharacter, 1);
  }

  // A text or a quoted sheet name, whose quote is written twice inside it.
  void CopyQuoted(char quote) {
    std::size_t end = at_ + 1;
    for (; end < formula_.size(); ++end) {
      if (formula_[end] != quote) continue;
      if (end + 1 < formula_.size() && formula_[end + 1] == quote) {
        ++end;
      } else {
        break;
      }
    }
    end = std::min(end + 1, formula_.size());
    out_.append(formula_.substr(at_, end - at_));
    at_ = end;
  }

  // A table's columns or another workbook's number, brackets nested inside, "'" escaping the
  // character after it.
  void CopyBracketed() {
    int depth = 0;
    std::size_t end = at_;
    for (; end < formula_.size(); ++end) {
      const char c = formula_[end];
      if (c == '\'') {
        ++end;
      } else if (c == '[') {
        ++depth;
      } else if (c == ']' && --depth == 0) {
        break;
      }
    }
    end = std::min(end + 1, formula_.size());
    out_.append(formula_.substr(at_, end - at_));
    at_ = end;
  }

  // "$" letters "$" digits, either part alone; where it ends, or nothing.
  std::optional<std::size_t> ReadEnd(std::size_t from, ReferenceEnd& end) const {
    std::size_t at = from;
    const auto fixed = [&] {
      const bool dollar = at < formula_.size() && formula_[at] == '$';
      if (dollar) ++at;
      return dollar;
    };
    end.FixedColumn = fixed();
    const std::size_t letters = at;
    int column = 0;
    for (; at < formula_.size() && IsColumnLetter(formula_[at]) && at - letters < 4; ++at) {
      column = column * 26 + ((formula_[at] | 0x20) - 'a' + 1);
    }
    if (at - letters > 3) return std::nullopt;
    const bool hasColumn = at > letters;
    end.FixedRow = hasColumn ? fixed() : end.FixedColumn;
    if (!hasColumn) end.FixedColumn = false;
    const std::size_t digits = at;
    int row = 0;
    for (; at < formula_.size() && IsRowDigit(formula_[at]) && at - digits < 8; ++at) {
      row = row * 10 + (formula_[at] - '0');
    }
    const bool hasRow = at > digits;
    if ((!hasColumn && !hasRow) || (hasColumn && !hasRow && end.FixedRow)) return std::nullopt;
    if (column > kMaxSheetColumns || row > kMaxSheetRows || (hasRow && row < 1)) {
      return std::nullopt;
    }
    end.Column = column;
    end.Row = row;
    return at;
  }

  // A cell, or a range of cells, whole columns or whole rows, written moved; false, writing
  // nothing, for anything else.
  bool ShiftArea() {
    ReferenceEnd first;
    std::optional<std::size_t> stop = ReadEnd(at_, first);
    if (!stop) return false;
    std::optional<ReferenceEnd> second;
    if (*stop < formula_.size() && formula_[*stop] == ':') {
      ReferenceEnd last;
      if (const auto lastStop = ReadEnd(*stop + 1, last);
          lastStop && (last.Column == 0) == (first.Column == 0) &&
          (last.Row == 0) == (first.Row == 0)) {
        second = last;
        stop = lastStop;
      }
    }
    // A column or a row alone is a name or a number; a name before "(", "!" or "[" is a
    // function's, a sheet's or a table's.
    const bool cell = first.Column != 0 && first.Row != 0;
    const bool followed =
        *stop < formula_.size() && (IsWordCharacter(formula_[*stop]) || formula_[*stop] == '(' ||
                                    formula_[*stop] == '!' || formula_[*stop] == '[');
    if ((!cell && !second) || followed) return false;
    const std::optional<std::string> moved = Moved(first);
    const std::optional<std::string> movedLast =
        second ? Moved(*second) : std::optional<std::string>("");
    if (!moved || !movedLast) {
      out_ += "#REF!";
    } else {
      out_ += *moved;
      if (second) out_ += ":" + *movedLast;
    }
    at_ = *stop;
    return true;
  }

  std::optional<std::string> Moved(const ReferenceEnd& end) const {
    std::string text;
    if (end.Column != 0) {
      const int column = end.FixedColumn ? end.Column : end.Column + columns_;
      if (column < 1 || column > kMaxSheetColumns) return std::nullopt;
      text += (end.FixedColumn ? "$" : "") + ColumnLetters(column);
    }
    if (end.Row != 0) {
      const int row = end.FixedRow ? end.Row : end.Row + rows_;
      if (row < 1 || row > kMaxSheetRows) return std::nullopt;
      text += (end.FixedRow ? "$" : "") + std::to_string(row);
    }
    return text;
  }

  std::string_view formula_;
  int columns_;
  int rows_;
  std::size_t at_ = 0;
  std::string out_;
};

}  // namespace

std::string ShiftedFormula(std::string_view formula, int columns, int rows) {
  return FormulaShifter(formula, columns, rows).Shifted();
}

}  // namespace brantor
