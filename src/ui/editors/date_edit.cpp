#include "ui/editors/date_edit.h"

#include <QApplication>
#include <QTimer>

#include "ui/editors/editor_text.h"
#include "ui/editors/field_width.h"
#include "ui/prompts/message_boxes.h"
#include "ui/prompts/program_prompts.h"

namespace brantor {

TDateEdit::TDateEdit(QWidget* parent) : TFormattedEdit(parent) {
  // Room for any date, typed or shown, with two-digit days and months.
  WidenFor(*this, QString::fromStdString(ShowDateText(EncodeDate(2028, 12, 28))));
  ShowValue();
}

TDateTime TDateEdit::Value() {
  Commit();
  return value_;
}

void TDateEdit::SetValue(TDateTime date) {
  value_ = DateOf(date);
  ShowValue();
}

void TDateEdit::Read(const std::string& text) {
  const std::optional<TDateTime> date = ReadDateText(text);
  value_ = date.value_or(kEmptyDate);
  if (date) return;
  // Queued on the application, so the warning still comes when OK closed the form meanwhile.
  QTimer::singleShot(0, qApp, [boxes = messageBoxes_] {
    (boxes != nullptr ? *boxes : ProgramMessageBoxes()).Warning(kInvalidDateText);
  });
}

std::string TDateEdit::Shown() const {
  return ShowDateText(value_);
}

}  // namespace brantor
