/*
 * Lays a form out on a two-column grid, captions in column 0 and editors in column 1, which takes
 * the spare width. The row counter holds the next free row and each addition moves it on, so calls
 * must come in the order the form reads from top to bottom.
 */
#include "ui/forms/section_form.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace brantor {

namespace {

QWidget* NewSectionHeading(const QString& caption, QWidget* parent) {
  auto* heading = new QWidget(parent);
  auto* layout = new QHBoxLayout(heading);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(caption, heading);
  QFont font("Verdana");
  // The label's own point size is kept, so only the family and weight set the heading apart.
  font.setPointSizeF(label->font().pointSizeF());
  font.setBold(true);
  label->setFont(font);
  auto* rule = new QFrame(heading);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  layout->addWidget(label);
  layout->addWidget(rule, 1);
  return heading;
}

}  // namespace

TSectionForm::TSectionForm(QWidget* page) : layout_(new QGridLayout(page)) {
  layout_->setColumnStretch(1, 1);
}

void TSectionForm::AddSection(const QString& caption) {
  QWidget* page = layout_->parentWidget();
  layout_->addWidget(NewSectionHeading(caption, page), row_++, 0, 1, 2);
}

QLabel* TSectionForm::AddRow(const QString& label, QWidget* field) {
  auto* caption = new QLabel(label, layout_->parentWidget());
  caption->setBuddy(field);
  layout_->addWidget(caption, row_, 0);
  // Only this second placement advances the row, keeping caption and editor on one line.
  layout_->addWidget(field, row_++, 1);
  return caption;
}

void TSectionForm::AddField(QWidget* field) {
  layout_->addWidget(field, row_++, 1);
}

void TSectionForm::AddFilling(QWidget* widget) {
  layout_->addWidget(widget, row_, 0, 1, 2);
  layout_->setRowStretch(row_++, 1);
}

// The stretch goes to an empty row after the last one, so call this once every row is added.
void TSectionForm::EndPage() {
  layout_->setRowStretch(row_++, 1);
}

QWidget* NewSinglePage(QWidget* body, const QString& caption) {
  auto* pages = new QTabWidget(body);
  auto* page = new QWidget;
  pages->addTab(page, caption);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pages);
  return page;
}

QWidget* NewFieldRow(std::initializer_list<QWidget*> widgets, QWidget* parent) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* widget : widgets) layout->addWidget(widget);
  // The stretch at the end takes the spare width, keeping the widgets together at the left.
  layout->addStretch(1);
  return row;
}

}  // namespace brantor
