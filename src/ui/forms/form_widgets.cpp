/*
 * Builds small form widgets already set up for their use; those made without a parent get their
 * owner from the layout they are later placed in.
 */
#include "ui/forms/form_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QToolButton>

#include "ui/forms/named_widget.h"
#include "ui/forms/push_button.h"
#include "ui/forms/section_form.h"
#include "ui/read_only_look.h"

namespace brantor {

QLineEdit* NewReadOnly(const char* name) {
  QLineEdit* edit = NewText(name);
  edit->setReadOnly(true);
  LookReadOnly(*edit);
  return edit;
}

QSpinBox* NewSpin(const char* name, int minimum, int maximum) {
  auto* spin = Named(new QSpinBox, name);
  spin->setRange(minimum, maximum);
  return spin;
}

QWidget* WithUnit(QWidget* field, const char* unit) {
  return NewFieldRow({field, new QLabel(unit)});
}

QToolButton* NewEllipsis(const char* name) {
  auto* button = Named(new QToolButton, name);
  button->setText("...");
  // A tool button has no auto-default to switch off, so the mark sets only the property here.
  MarkBesideField(*button);
  return button;
}

QProgressBar* NewWorkBar(const char* name) {
  auto* bar = Named(new QProgressBar, name);
  bar->setTextVisible(false);
  // sizePolicy() returns a copy, so the change counts only once it is set back on the bar.
  QSizePolicy policy = bar->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  bar->setSizePolicy(policy);
  bar->hide();
  return bar;
}

// The layout is installed on page, which must not have one yet; equal stretch factors share the
// width.
std::pair<QWidget*, QWidget*> NewTwoColumns(QWidget* page) {
  auto* layout = new QHBoxLayout(page);
  auto* left = new QWidget;
  auto* right = new QWidget;
  layout->addWidget(left, 1);
  layout->addWidget(right, 1);
  return {left, right};
}

}  // namespace brantor
