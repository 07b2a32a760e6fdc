#include "dialogs/preferences/preferences_dialog.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFormLayout>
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
}

void TPreferencesDlgForm::SavePrefs(TBrantorPrefs& prefs) const {
  prefs.FontName = viewFont_->currentText().toStdString();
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
