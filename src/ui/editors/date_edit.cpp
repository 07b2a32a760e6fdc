/*
 * Holds a date behind the text: the base class's Commit passes typed text to Read and, once
 * accepted, displays what Shown returns.
 */
#include "ui/editors/date_edit.h"

#include "ui/editors/editor_text.h"
#include "ui/editors/field_width.h"
#include "ui/editors/typed_figure.h"

namespace brantor {

TDateEdit::TDateEdit(QWidget* parent) : TFormattedEdit(parent) {
  // Room for any date, typed or shown, with two-digit days and months.
  WidenFor(*this, QString::fromStdString(ShowDateText(EncodeDate(2028, 12, 28))));
  ShowValue();
}

TDateTime TDateEdit::Value() {
  // Takes in text still being typed; if that is refused, the last accepted date is returned.
  Commit();
  return value_;
}

void TDateEdit::SetValue(TDateTime date) {
  value_ = DateOf(date);
  ShowValue();
}

std::optional<std::string> TDateEdit::Read(const std::string& text) {
  const std::optional<TDateTime> date = ReadDateText(text);
  if (!date) return DateRefusal(text);
  value_ = *date;
  return std::nullopt;
}

std::string TDateEdit::Shown() const {
  return ShowDateText(value_);
}

}  // namespace brantor
