#include "ui/grid/grid_delegate.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <optional>

#include "core/runtime/format_settings.h"
#include "core/runtime/number_format.h"
#include "core/runtime/text_conversions.h"
#include "ui/editors/editor_text.h"
#include "ui/editors/elided_combo.h"
#include "ui/editors/leaving_window.h"
#include "ui/editors/typed_figure.h"
#include "ui/grid/grid_data_source.h"
#include "ui/grid/grid_values.h"
#include "ui/prompts/message_boxes.h"
#include "ui/prompts/program_prompts.h"
#include "ui/read_only_look.h"

namespace brantor {

namespace {

const TGridDataSource* SourceOf(const QModelIndex& index) {
  return qobject_cast<const TGridDataSource*>(index.model());
}

bool IsChoice(TColumnKind kind) {
  return kind == TColumnKind::Reference || kind == TColumnKind::Enumeration ||
         kind == TColumnKind::ImageCombo;
}

// The decimals a figure's text shows: the digits after its last decimal point; none for a
// text without digits or one in the exponent form, which are not rounded.
std::optional<int> ShownDecimals(const QString& shown) {
  static const QRegularExpression digit("\\d");
  static const QRegularExpression exponent("\\dE[-+]?\\d",
                                           QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression decimals("\\d\\.(\\d+)");
  if (!shown.contains(digit) || shown.contains(exponent)) return std::nullopt;
  int count = 0;
  for (auto found = decimals.globalMatch(shown); found.hasNext();)
    count = static_cast<int>(found.next().capturedLength(1));
  return count;
}

// The text an editor starts with: a figure as its cell shows it, to the same decimals, without
// grouping or symbols, so that it reads back as typed.
QString EditText(TColumnKind kind, const QVariant& value, const QString& shown) {
  if (!value.isValid() || value.isNull()) return {};
  const std::optional<int> decimals = ShownDecimals(shown);
  switch (kind) {
    case TColumnKind::Money:
    case TColumnKind::Float:
    case TColumnKind::Percent:
      if (decimals) return QString::fromStdString(FormatFixed(VariantToFloat(value), *decimals));
      return QString::fromStdString(kind == TColumnKind::Money ? CurrToText(VariantToMoney(value))
                                                               : FloatToStr(VariantToFloat(value)));
    case TColumnKind::Date:
      return QString::fromStdString(DateToDMYText(VariantToDate(value)));
    default:
      return value.toString();
  }
}

QString EditText(TColumnKind kind, const QModelIndex& index) {
  return EditText(kind, index.data(Qt::EditRole), index.data(Qt::DisplayRole).toString());
}

// What a numeric cell takes: its kind's figure within the column's limits.
TFigure CellFigure(const TGridColumn& column, TColumnKind kind) {
  TFigure figure = kNumberFigure;
  if (kind == TColumnKind::Money || (kind == TColumnKind::Float && column.Amounts))
    figure = kAmountFigure;
  if (kind == TColumnKind::Percent) figure = kRateFigure;
  if (kind == TColumnKind::Integer)
    figure = {.Kind = TFigureKind::WholeNumber,
              .Lowest = std::numeric_limits<int>::min(),
              .Highest = std::numeric_limits<int>::max()};
  figure.Lowest = std::max(figure.Lowest, column.Minimum);
  figure.Highest = std::min(figure.Highest, column.Maximum);
  return figure;
}

// The value typed into a numeric cell its figure takes, read as a dialog's editor reads it, or
// null when it is blank.
QVariant NumberValue(const TGridColumn& column, TColumnKind kind, const std::string& text) {
  switch (kind) {
    case TColumnKind::Money: {
      const std::optional<Money> amount = ReadMoneyText(text, column.Format);
      return amount ? QVariant::fromValue(*amount) : QVariant();
    }
    case TColumnKind::Integer: {
      const std::optional<double> whole = ReadNumberText(text, column.Format);
      return whole ? QVariant(static_cast<int>(*whole)) : QVariant();
    }
    case TColumnKind::Percent: {
      // A source may show a rate in a column whose format is for amounts.
      const std::optional<double> rate = ReadPercentText(text, column.Format);
      return rate ? QVariant(*rate) : QVariant();
    }
    default: {
      const std::optional<double> number = ReadNumberText(text, column.Format);
      return number ? QVariant(*number) : QVariant();
    }
  }
}

// The warning refusing text typed into a cell, if the cell cannot take it.
std::optional<std::string> CellRefusal(const TGridColumn& column, TColumnKind kind,
                                       const std::string& text) {
  switch (kind) {
    case TColumnKind::Money:
    case TColumnKind::Float:
    case TColumnKind::Percent:
    case TColumnKind::Integer:
      return NumberRefusal(text, column.Format, CellFigure(column, kind));
    case TColumnKind::Date:
      if (!ReadDateText(text)) return DateRefusal(text);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// Whether key, pressed in an open editor, ends the edit to go on.
bool EndsEdit(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return true;
    default:
      return false;
  }
}

void ShowWarning(const QString& text) {
  ProgramMessageBoxes().Warning(text.toStdString());
}

}  // namespace

QLineEdit* EditorLine(QWidget* editor) {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) return combo->lineEdit();
  return qobject_cast<QLineEdit*>(editor);
}

TGridDelegate::TGridDelegate(QObject* parent) : TElidedTipDelegate(parent) {
  Warn = ShowWarning;
}

QWidget* TGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
  const TGridDataSource* source = SourceOf(index);
  if (source == nullptr) return TElidedTipDelegate::createEditor(parent, option, index);
  const int record = source->RecordAt(index.row());
  const TColumnKind kind = source->CellKind(index);
  if (kind == TColumnKind::Suggested) {
    auto* combo = new TElidedCombo(parent);
    combo->setEditable(true);
    for (const std::string& text : source->Suggestions(record, index.column()))
      combo->addItem(QString::fromStdString(text));
    connect(combo, &QComboBox::currentTextChanged, this, &TGridDelegate::EditorChanged);
    editor_ = combo;
  } else if (IsChoice(kind)) {
    auto* combo = new TElidedCombo(parent);
    if (kind == TColumnKind::Reference) {
      for (const auto& [name, object] : source->Choices(record, index.column()))
        combo->addItem(QString::fromStdString(name), ObjectToVariant(object));
    } else {
      for (const TEnumChoice& choice : source->EnumChoices(record, index.column()))
        combo->addItem(choice.Image, choice.Caption, choice.Value);
    }
    connect(combo, &QComboBox::activated, this, &TGridDelegate::EditorChanged);
    editor_ = combo;
  } else {
    auto* edit = new QLineEdit(parent);
    connect(edit, &QLineEdit::textEdited, this, &TGridDelegate::EditorChanged);
    editor_ = edit;
  }
  editor_->setProperty("kind", static_cast<int>(kind));
  editorIndex_ = index;
  if (OnEditorCreated) OnEditorCreated(*editor_, index);
  return editor_;
}

void TGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const QVariant value = index.data(Qt::EditRole);
  const auto kind = static_cast<TColumnKind>(editor->property("kind").toInt());
  if (kind == TColumnKind::Suggested) {
    auto* combo = qobject_cast<QComboBox*>(editor);
    // Opening is no change; the list opens on the cell's own value, and a key typed replaces the
    // text, as in every other cell.
    const QSignalBlocker quiet(combo);
    const QString text = value.toString();
    combo->setCurrentIndex(combo->findText(text));
    combo->setEditText(text);
    combo->lineEdit()->selectAll();
  } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    int found = combo->findData(value);
    // A stored value the list does not offer is kept, shown as it is, until another is chosen.
    if (found < 0 && kind != TColumnKind::Reference && value.isValid() && !value.isNull()) {
      combo->addItem(QString::number(value.toInt()), value.toInt());
      found = combo->count() - 1;
    }
    combo->setCurrentIndex(found);
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    edit->setText(EditText(kind, index));
  }
}

void TGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                 const QModelIndex& index) const {
  // What was left in a window the user cancels is abandoned.
  if (LeavingWindow(*editor)) return;
  const TGridDataSource* source = SourceOf(index);
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    model->setData(index,
                   combo->isEditable() ? QVariant(combo->currentText()) : combo->currentData(),
                   Qt::EditRole);
    return;
  }
  auto* edit = qobject_cast<QLineEdit*>(editor);
  if (edit == nullptr || source == nullptr) return;
  const auto kind = static_cast<TColumnKind>(editor->property("kind").toInt());
  // An editor left with the text it was opened with was passed over: the cell keeps its value as
  // it is, however far beyond the column's bounds.
  if (edit->text() == EditText(kind, index)) return;
  const std::string text = edit->text().trimmed().toStdString();
  const TGridColumn& column = source->Column(index.column());
  // The cell keeps its value.
  if (const std::optional<std::string> refusal = CellRefusal(column, kind, text))
    return WarnLater(*refusal);
  QVariant value;
  switch (kind) {
    case TColumnKind::Money:
    case TColumnKind::Float:
    case TColumnKind::Percent:
    case TColumnKind::Integer:
      value = NumberValue(column, kind, text);
      break;
    case TColumnKind::Date: {
      const TDateTime date = *ReadDateText(text);
      if (!IsEmptyDate(date)) value = date;
      break;
    }
    default:
      value = edit->text();
  }
  model->setData(index, value, Qt::EditRole);
}

void TGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  if (editor == editor_) {
    editor_ = nullptr;
    disconnect(awaiting_);
  }
  TElidedTipDelegate::destroyEditor(editor, index);
}

std::optional<std::string> TGridDelegate::OpenEditorRefusal() const {
  const auto* edit = qobject_cast<const QLineEdit*>(editor_.data());
  const TGridDataSource* source = SourceOf(editorIndex_);
  if (edit == nullptr || source == nullptr) return std::nullopt;
  const auto kind = static_cast<TColumnKind>(edit->property("kind").toInt());
  // Passed over, the editor holds no text the user typed.
  if (edit->text() == EditText(kind, editorIndex_)) return std::nullopt;
  return CellRefusal(source->Column(editorIndex_.column()), kind,
                     edit->text().trimmed().toStdString());
}

bool TGridDelegate::TakesOpenEditor() const {
  const std::optional<std::string> refusal = OpenEditorRefusal();
  if (!refusal) return true;
  WarnLater(*refusal);
  editor_->setFocus();
  return false;
}

void TGridDelegate::WarnLater(const std::string& warning) const {
  // One refusal, however many ways the text was left at once (the focus gone, then an act).
  const QString text = QString::fromStdString(warning);
  if (warning_ == text) return;
  warning_ = text;
  QTimer::singleShot(0, this, [this, text] {
    warning_.clear();
    Warn(text);
  });
}

bool TGridDelegate::eventFilter(QObject* object, QEvent* event) {
  // Text the cell cannot take stays in its editor, as typed, wherever the focus goes. On a button
  // or in another window it waits unread: a press on Cancel may still be dragged off, and OK
  // reads the cell. Gone to another field, it is refused at once.
  if (object == editor_ && event->type() == QEvent::FocusOut && !LeavingWindow(*editor_)) {
    if (const std::optional<std::string> refusal = OpenEditorRefusal()) {
      if (FocusAwayFromFields(*editor_) ||
          FocusGoneToAnotherWindow(static_cast<QFocusEvent*>(event)->reason()))
        AwaitField();
      else
        WarnLater(*refusal);
      return false;
    }
  }
  if (object != editor_ || event->type() != QEvent::KeyPress)
    return TElidedTipDelegate::eventFilter(object, event);
  const auto& key = static_cast<QKeyEvent&>(*event);
  // Text the cell cannot take stays in its editor, as typed, for the user to mend.
  if ((LeavesCell(key) || EndsEdit(key)) && !TakesOpenEditor()) return true;
  if (!LeavesCell(key)) return TElidedTipDelegate::eventFilter(object, event);
  QWidget* editor = editor_;
  emit commitData(editor);
  // Committing may have closed the editor already, as when the grid was read again.
  if (editor_ == editor) emit closeEditor(editor, NoHint);
  // Ignored, the key goes on to the grid, which moves as it does without an editor.
  event->ignore();
  return true;
}

void TGridDelegate::AwaitField() {
  if (awaiting_) return;
  awaiting_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    QWidget* editor = editor_;
    // Back in the editor, the text is read when the editor is left again.
    if (editor == nullptr || now == editor) return static_cast<void>(disconnect(awaiting_));
    if (now == nullptr || now->window() != editor->window() || FocusAwayFromFields(*editor)) return;
    disconnect(awaiting_);
    if (const std::optional<std::string> refusal = OpenEditorRefusal()) return WarnLater(*refusal);
    emit commitData(editor);
    if (editor_ == editor) emit closeEditor(editor, NoHint);
  });
}

// A list shown takes its own keys before they come here.
bool TGridDelegate::LeavesCell(const QKeyEvent& key) const {
  if (key.modifiers() & (Qt::ShiftModifier | Qt::AltModifier)) return false;
  const bool left = key.key() == Qt::Key_Left;
  if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down) return true;
  if (!left && key.key() != Qt::Key_Right) return false;
  const QLineEdit* line = EditorLine(editor_);
  if (openedByTyping_ || line == nullptr) return true;
  if (line->hasSelectedText()) return false;
  return line->cursorPosition() == (left ? 0 : line->text().size());
}

void TGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  TElidedTipDelegate::initStyleOption(option, index);
  const TGridDataSource* source = SourceOf(index);
  // While the grid is edited in place, a record's cell that takes no input looks so.
  if (editable_ && source != nullptr && index.row() < source->ShownCount() &&
      !(index.flags() & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
    option->backgroundBrush = ReadOnlyShade(option->palette);
}

bool TGridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                const QStyleOptionViewItem& option, const QModelIndex& index) {
  if (!editable_) return false;
  return TElidedTipDelegate::editorEvent(event, model, option, index);
}

}  // namespace brantor
