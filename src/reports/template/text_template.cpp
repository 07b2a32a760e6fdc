/*
 * Splits a text into literal and expression pieces, and later joins them again with each
 * expression evaluated in a scope. Parsing happens once, so the same template can be expanded
 * repeatedly with different values.
 */
#include "reports/template/text_template.h"

#include "core/runtime/error.h"
#include "core/runtime/number_format.h"
#include "core/runtime/text_compare.h"

namespace brantor {

namespace {

// Searches the whole operand tree, so a variable buried inside a larger expression is found too.
bool ExpressionMentions(const Expression& e, std::string_view variable) {
  if (e.kind == Expression::Kind::Variable && SameText(e.name, variable)) return true;
  for (const Expression& operand : e.operands) {
    if (ExpressionMentions(operand, variable)) return true;
  }
  return false;
}

}  // namespace

bool TextTemplate::Mentions(std::string_view variable) const {
  for (const Piece& piece : pieces) {
    if (piece.isExpression && ExpressionMentions(piece.expression, variable)) return true;
  }
  return false;
}

TextTemplate ParseTextTemplate(std::string_view text) {
  TextTemplate result;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t open = text.find('[', pos);
    if (open != pos) {
      // With no bracket left, open is npos and substr stops at the end of the text. "Rent [Net]!"
      // gives the literal "Rent ", the expression Net and the literal "!".
      result.pieces.push_back({std::string(text.substr(pos, open - pos)), false, {}});
      if (open == std::string_view::npos) break;
    }
    // The first "]" ends the expression, so an expression cannot contain that character, not even
    // within a quoted text.
    const std::size_t close = text.find(']', open);
    if (close == std::string_view::npos) {
      RaiseError("\"[\" without \"]\" in the text \"" + std::string(text) + "\"");
    }
    result.pieces.push_back({{}, true, ParseExpression(text.substr(open + 1, close - open - 1))});
    pos = close + 1;
  }
  return result;
}

std::string ExpandText(const TextTemplate& text, ExpressionScope& scope, std::string_view format) {
  std::string result;
  for (const TextTemplate::Piece& piece : text.pieces) {
    if (!piece.isExpression) {
      result += piece.literal;
      continue;
    }
    const ReportValue value = Evaluate(piece.expression, scope);
    const double* number = std::get_if<double>(&value);
    // The pattern applies to numbers alone; texts stay as they are and an empty value adds
    // nothing.
    result +=
        number != nullptr && !format.empty() ? FormatFloat(format, *number) : ValueToText(value);
  }
  return result;
}

}  // namespace brantor
