#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reports/template/report_value.h"

namespace brantor {

// Where an expression finds its names while a report is prepared.
class ExpressionScope {
 public:
  virtual ~ExpressionScope() = default;
  virtual ReportValue Field(std::string_view dataset, std::string_view field) = 0;
  virtual ReportValue Variable(std::string_view name) = 0;
  virtual ReportValue Call(std::string_view function, std::span<const ReportValue> arguments) = 0;
};

// A parsed report expression: literals, Dataset."Field", variables, function calls, arithmetic,
// comparisons and and/or/not.
struct Expression {
  enum class Kind { Literal, Field, Variable, Call, Unary, Binary };
  Kind kind = Kind::Literal;
  ReportValue literal;
  std::string name;   // variable, function or dataset
  std::string field;  // of a Field
  std::string op;     // of a Unary or Binary: + - * / = <> < > <= >= and or not
  std::vector<Expression> operands;
};

// Raises EVError saying what is wrong and where in text.
Expression ParseExpression(std::string_view text);
// Raises EVError for a division by zero; the scope raises for names it does not know.
ReportValue Evaluate(const Expression& expression, ExpressionScope& scope);
// Whether a value counts as true: a non-zero number, or a text other than "", "0" and "false".
bool IsTrue(const ReportValue& value);

}  // namespace brantor
