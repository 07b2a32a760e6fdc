#include "dialogs/preferences/preferences_dialog.h"

#include <QComboBox>
#include <QCompleter>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/system/brantor_prefs.h"

namespace brantor {

TPreferencesDlgForm::TPreferencesDlgForm(QWidget* parent)
    : TBrantorDialog(parent), viewFont_(new QFontComboBox), viewFontSize_(new QComboBox) {
  setObjectName("PreferencesDlgForm");
  setWindowTitle("Preferences");
  viewFont_->setObjectName("ViewFont");
  viewFont_->setFontFilters(QFontComboBox::ScalableFonts | QFontComboBox::ProportionalFonts);
  // Enter confirms the dialog: it neither adds the name typed to the fonts offered nor puts the
  // font the list stands on in place of the name shown, as completing a name in the field would.
  // A name typed offers its matches in a list instead.
  viewFont_->setInsertPolicy(QComboBox::NoInsert);
  viewFont_->completer()->setCompletionMode(QCompleter::PopupCompletion);
  viewFontSize_->setObjectName("ViewFontSize");
  viewFontSize_->setEditable(true);
  auto* page = new QWidget;
  auto* rows = new QFormLayout(page);
  auto* font = new QHBoxLayout;
  font->addWidget(viewFont_, 1);
  font->addWidget(viewFontSize_);
  rows->addRow("Font:", font);
  auto* pages = new QTabWidget(Body());
  pages->setObjectName("Pages");
  pages->addTab(page, "Views");
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pages);
  // The sizes offered follow the font chosen.
  connect(viewFont_, &QFontComboBox::currentFontChanged, this, [this] { FillSizes(); });
  // A font the computer lacks shows as loaded, while the list stands on the one that would be
  // drawn in its place; the list moves on its own when the fonts installed change.
  connect(viewFont_, &QComboBox::activated, this, [this] { fontChosen_ = true; });
  connect(viewFont_->lineEdit(), &QLineEdit::textEdited, this, [this] { fontChosen_ = true; });
  FillSizes();
  resize(QSize(428, 327).expandedTo(sizeHint()));
}

void TPreferencesDlgForm::FillSizes() {
  const QString typed = viewFontSize_->currentText();
  viewFontSize_->clear();
  for (int size : QFontDatabase::pointSizes(viewFont_->currentFont().family()))
    viewFontSize_->addItem(QString::number(size));
  viewFontSize_->setEditText(typed);
}

void TPreferencesDlgForm::LoadPrefs(const TBrantorPrefs& prefs) {
  viewFont_->setCurrentFont(QFont(QString::fromStdString(prefs.FontName)));
  viewFont_->setEditText(QString::fromStdString(prefs.FontName));
  viewFontSize_->setEditText(QString::number(prefs.FontSize));
  loadedFont_ = prefs.FontName;
  fontChosen_ = false;
}

void TPreferencesDlgForm::SavePrefs(TBrantorPrefs& prefs) const {
  prefs.FontName = fontChosen_ ? viewFont_->currentText().toStdString() : loadedFont_;
  prefs.SetFontSizeText(viewFontSize_->currentText().trimmed().toStdString());
}

bool TPreferencesDlgForm::Execute(TBrantorPrefs& prefs, QWidget* parent) {
  TPreferencesDlgForm dialog(parent);
  dialog.LoadPrefs(prefs);
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.SavePrefs(prefs);
  prefs.Save();
  return true;
}

}  // namespace brantor
