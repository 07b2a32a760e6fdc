#include "ui/grid/grid_delegate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>

#include "core/runtime/format_settings.h"
#include "core/runtime/number_format.h"
#include "core/runtime/text_conversions.h"
#include "ui/grid/grid_data_source.h"
#include "ui/grid/grid_values.h"

namespace brantor {

namespace {

const TGridDataSource* SourceOf(const QModelIndex& index) {
  return qobject_cast<const TGridDataSource*>(index.model());
}

// The text an editor starts with: numbers without grouping, so that they read back as typed.
QString EditText(TColumnKind kind, const QVariant& value) {
  if (!value.isValid() || value.isNull()) return {};
  switch (kind) {
    case TColumnKind::Money:
      return QString::fromStdString(CurrToText(VariantToMoney(value)));
    case TColumnKind::Float:
    case TColumnKind::Percent:
      return QString::fromStdString(FloatToStr(VariantToFloat(value)));
    case TColumnKind::Date:
      return QString::fromStdString(DateToDMYText(VariantToDate(value)));
    default:
      return value.toString();
  }
}

std::string Trimmed(const QString& text) {
  return text.trimmed().toStdString();
}

}  // namespace

TGridDelegate::TGridDelegate(QObject* parent) : QStyledItemDelegate(parent) {
  Warn = [](const QString& text) { QMessageBox::warning(nullptr, "Warning", text); };
}

QWidget* TGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
  const TGridDataSource* source = SourceOf(index);
  if (source == nullptr) return QStyledItemDelegate::createEditor(parent, option, index);
  const TGridColumn& column = source->Column(index.column());
  if (column.Kind == TColumnKind::Reference) {
    auto* combo = new QComboBox(parent);
    for (const auto& [name, object] : source->Choices(index.column()))
      combo->addItem(QString::fromStdString(name), ObjectToVariant(object));
    editor_ = combo;
  } else {
    editor_ = new QLineEdit(parent);
  }
  return editor_;
}

void TGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const TGridDataSource* source = SourceOf(index);
  const QVariant value = index.data(Qt::EditRole);
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    combo->setCurrentIndex(combo->findData(value));
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor); edit != nullptr && source != nullptr) {
    edit->setText(EditText(source->Column(index.column()).Kind, value));
  }
}

void TGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                 const QModelIndex& index) const {
  const TGridDataSource* source = SourceOf(index);
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    model->setData(index, combo->currentData(), Qt::EditRole);
    return;
  }
  auto* edit = qobject_cast<QLineEdit*>(editor);
  if (edit == nullptr || source == nullptr) return;
  const std::string text = Trimmed(edit->text());
  QVariant value;
  switch (source->Column(index.column()).Kind) {
    case TColumnKind::Money: {
      double number = 0;
      if (TryTextToFloat(text, number)) value = QVariant::fromValue(TextToCurr(text));
      break;
    }
    case TColumnKind::Float:
    case TColumnKind::Percent: {
      double number = 0;
      if (TryTextToFloat(text, number)) value = number;
      break;
    }
    case TColumnKind::Date: {
      const TDateTime date = TextToDate(text, DisplayFormatSettings());
      if (!text.empty() && IsEmptyDate(date)) {
        edit->clear();
        Warn("Invalid date.");
      }
      if (!IsEmptyDate(date)) value = date;
      break;
    }
    default:
      value = edit->text();
  }
  model->setData(index, value, Qt::EditRole);
}

void TGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  if (editor == editor_) editor_ = nullptr;
  QStyledItemDelegate::destroyEditor(editor, index);
}

bool TGridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                const QStyleOptionViewItem& option, const QModelIndex& index) {
  if (!editable_) return false;
  return QStyledItemDelegate::editorEvent(event, model, option, index);
}

}  // namespace brantor
