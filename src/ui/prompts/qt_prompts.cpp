/*
 * Turns the program's plain-string requests into modal Qt dialogs and their results back into
 * plain values. Each request picks its parent window at the moment it is made, so a prompt raised
 * from within another dialog is stacked correctly. Fixed questions and notices go through
 * ShowMessageBox, while Choose builds its own box because its buttons carry the caller's texts. A
 * cancelled file or folder dialog comes back as an empty optional, never as an empty name.
 */
#include "ui/prompts/qt_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

#include "ui/prompts/titled_message_box.h"

namespace brantor {

namespace {
QString Text(const std::string& text) {
  return QString::fromStdString(text);
}
}  // namespace

// A box raised while a dialog is open (a typed figure refused, say) stands above that dialog;
// over the main window the window manager would put the dialog behind it.
QWidget* TQtPrompts::Owner() const {
  QWidget* dialog = QApplication::activeModalWidget();
  return dialog != nullptr ? dialog : parent_;
}

// Entries are joined with two semicolons, as Qt expects. "Files (*.brm)" with "*.brm" becomes
// "Files (*.brm) (*.brm *.BRM)".
QString QtFilterText(const std::vector<TFileFilter>& filters) {
  QStringList entries;
  for (const TFileFilter& filter : filters) {
    QStringList patterns;
    for (const QString& pattern : Text(filter.Patterns).split(';', Qt::SkipEmptyParts)) {
      patterns << pattern.trimmed();
      // A pattern without lower-case letters, such as "*.*", is its own upper case and is not
      // listed twice.
      if (pattern.trimmed() != pattern.trimmed().toUpper()) patterns << pattern.trimmed().toUpper();
    }
    // Qt reads the patterns from the last brackets, so the description keeps its own.
    entries << Text(filter.Description) + " (" + patterns.join(' ') + ")";
  }
  return entries.join(";;");
}

TSaveAnswer TQtPrompts::AskSaveChanges(const std::string& text) {
  switch (ShowMessageBox(QMessageBox::Warning, Owner(), "ORVANE BRANTOR", Text(text),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                         QMessageBox::Cancel)) {
    case QMessageBox::Yes:
      return TSaveAnswer::Yes;
    case QMessageBox::No:
      return TSaveAnswer::No;
    // Closing the box or pressing Escape also lands here, so an unanswered question never discards
    // changes.
    default:
      return TSaveAnswer::Cancel;
  }
}

bool TQtPrompts::Confirm(const std::string& text) {
  // Escape counts as No, the one button with a negative role, so only a pressed Yes confirms.
  return ShowMessageBox(QMessageBox::Question, Owner(), "ORVANE BRANTOR", Text(text),
                        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// Needs at least one choice, as the first and last buttons are taken without a check.
int TQtPrompts::Choose(const std::string& text, const std::vector<std::string>& choices) {
  QMessageBox box(QMessageBox::Warning, "ORVANE BRANTOR", Text(text), QMessageBox::NoButton,
                  Owner());
  std::vector<QPushButton*> buttons;
  for (const std::string& choice : choices) {
    const bool last = buttons.size() + 1 == choices.size();
    // Roles follow position: three choices get accept, destructive and reject, and a single choice
    // gets accept. Qt may order buttons on screen by role, so the index returned comes from this
    // list, not from the layout.
    buttons.push_back(box.addButton(Text(choice), buttons.empty() ? QMessageBox::AcceptRole
                                                  : last          ? QMessageBox::RejectRole
                                                                  : QMessageBox::DestructiveRole));
  }
  box.setDefaultButton(buttons.front());
  box.setEscapeButton(buttons.back());
  // Comes after the buttons are added, since FitTitle works on the finished layout.
  FitTitle(box);
  box.exec();
  const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
  // A clicked button outside the list, or none, counts as the last choice: with three choices the
  // result is 2.
  return static_cast<int>((chosen == buttons.end() ? buttons.end() - 1 : chosen) - buttons.begin());
}

void TQtPrompts::Error(const std::string& text) {
  ShowMessageBox(QMessageBox::Critical, Owner(), "Error", Text(text));
}

void TQtPrompts::Warning(const std::string& text) {
  ShowMessageBox(QMessageBox::Warning, Owner(), "Warning", Text(text));
}

void TQtPrompts::Information(const std::string& text) {
  ShowMessageBox(QMessageBox::Information, Owner(), "Information", Text(text));
}

std::optional<std::string> TQtPrompts::OpenFileName(const std::string& title,
                                                    const std::string& folder,
                                                    const std::vector<TFileFilter>& filters) {
  const QString name = QFileDialog::getOpenFileName(
      Owner(), Text(title), Text(folder), QtFilterText(filters), nullptr, kFilterDescriptionsOnly);
  if (name.isEmpty()) return std::nullopt;
  return name.toStdString();
}

std::optional<std::string> TQtPrompts::SaveFileName(const std::string& title,
                                                    const std::string& folder,
                                                    const std::string& fileName,
                                                    const std::vector<TFileFilter>& filters,
                                                    const std::string& defaultSuffix) {
  // A dialog object rather than Qt's static call, which has no way to set a default suffix. A
  // given fileName takes the place of folder, which counts only when fileName is empty.
  QFileDialog dialog(Owner(), Text(title), Text(fileName.empty() ? folder : fileName),
                     QtFilterText(filters));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOptions(kFilterDescriptionsOnly);
  dialog.setDefaultSuffix(Text(defaultSuffix));
  // Checked for an empty selection too, so that front is never called on an empty list.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> TQtPrompts::ChooseFolder(const std::string& title,
                                                    const std::string& folder) {
  const QString name = QFileDialog::getExistingDirectory(Owner(), Text(title), Text(folder));
  if (name.isEmpty()) return std::nullopt;
  return name.toStdString();
}

}  // namespace brantor
