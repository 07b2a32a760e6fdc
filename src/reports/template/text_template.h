#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reports/template/expression.h"

namespace brantor {

// A memo's text: literal pieces and [expression] pieces, in order.
struct TextTemplate {
  struct Piece {
    std::string literal;
    bool isExpression = false;
    Expression expression;
  };
  std::vector<Piece> pieces;

  // Whether the text names the given variable anywhere (ignoring case), so that a caller can
  // tell texts that wait for the document's last page.
  bool Mentions(std::string_view variable) const;
};

// Raises EVError for a "[" without its "]" or an expression that does not parse.
TextTemplate ParseTextTemplate(std::string_view text);
// Each expression's value as text through format (a number pattern) when it is a number and
// format is not empty.
std::string ExpandText(const TextTemplate& text, ExpressionScope& scope, std::string_view format);

}  // namespace brantor
