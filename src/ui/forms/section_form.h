#pragma once

#include <QString>
#include <initializer_list>

class QGridLayout;
class QLabel;
class QWidget;

namespace brantor {

// A form of labelled rows under section headings (the caption in bold Verdana followed by a
// horizontal rule). Every label sits in one column, so the editors of all sections line up.
class TSectionForm {
 public:
  // Lays the form out on page.
  explicit TSectionForm(QWidget* page);

  void AddSection(const QString& caption);
  // field, with label before it as its buddy; the label, for a form that hides or renames it.
  QLabel* AddRow(const QString& label, QWidget* field);
  // A widget under the editors, without a label of its own (a check box).
  void AddField(QWidget* field);
  // A widget across the whole form, taking the height left (a grid or a memo).
  void AddFilling(QWidget* widget);
  // Keeps the rows at the top of a page that is taller than they need.
  void EndPage();

 private:
  QGridLayout* layout_;
  int row_ = 0;
};

// Fills body with a page control holding one page named caption; the page, for a form to lay
// out.
QWidget* NewSinglePage(QWidget* body, const QString& caption);

// One row of widgets side by side, made into one field (a date with its Clear button).
QWidget* NewFieldRow(std::initializer_list<QWidget*> widgets, QWidget* parent = nullptr);

}  // namespace brantor
