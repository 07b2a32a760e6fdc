// Every field of every dialog shows its text whole and from its start at the default font, with
// values as a fund holds them: long currency names, two-digit days and months, tens of millions,
// profiles named at length; every entry of a drop-down list and every group title shows whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/profiles/rate_profile.h"
#include "core/runtime/progress.h"
#include "dialogs/about_form.h"
#include "dialogs/dcf/accounts/loan_account_dialog.h"
#include "dialogs/dcf/dialog/dcf_controller.h"
#include "dialogs/dcf/dialog/dcf_dialog.h"
#include "dialogs/dcf/drilldown/rental_profile_dialog.h"
#include "dialogs/every_dialog.h"
#include "dialogs/incompatible_version_dialog.h"
#include "dialogs/sensitivity/sa_main_form.h"
#include "dialogs/tables/table_edit_dialog.h"
#include "dialogs/tables/table_layout_dialog.h"
#include "dialogs/valuation/valuation_dialog.h"
#include "dialogs/valuation/valuation_work.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "engine/sensitivity/property/sa_property_model.h"
#include "engine/valuation/property_valuation_builder.h"
#include "sheets/reports/unit_analysis_worksheet.h"
#include "support/temp_folder.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

using testing::Day;

// The room a line edit gives its text, said from the style as the edit paints itself: the
// contents of its frame less its text margins and a small margin either side.
int TextRoom(const QLineEdit& edit) {
  QStyleOptionFrame frame;
  frame.initFrom(&edit);
  frame.lineWidth =
      edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &edit) : 0;
  frame.midLineWidth = 0;
  frame.state |= QStyle::State_Sunken;
  frame.features = QStyleOptionFrame::None;
  const QRect contents = edit.style()
                             ->subElementRect(QStyle::SE_LineEditContents, &frame, &edit)
                             .marginsRemoved(edit.textMargins());
  constexpr int kMargin = 2;
  return contents.width() - 2 * kMargin;
}

int ComboTextRoom(const QComboBox& combo) {
  QStyleOptionComboBox box;
  box.initFrom(&combo);
  box.editable = false;
  box.frame = combo.hasFrame();
  box.currentText = combo.currentText();
  box.subControls = QStyle::SC_All;
  return combo.style()
             ->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, &combo)
             .width() -
         2;
}

// The room a group box's frame leaves its title: the width of the box less the frame's margins.
int GroupTitleRoom(const QGroupBox& group) {
  QStyleOptionGroupBox box;
  box.initFrom(&group);
  box.text = group.title();
  box.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const QRect label =
      group.style()->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxLabel, &group);
  // The label's rectangle never runs past the box's right edge.
  return std::min(label.width(), group.width() - (label.left() - group.rect().left()));
}

std::string Named(const QWidget& widget, const QString& text) {
  return std::string(widget.metaObject()->className()) + " " + widget.objectName().toStdString() +
         " \"" + text.toStdString() + "\"";
}

// The fields of dialog in sight whose text is cut or not shown from its start.
void AddCutFields(QDialog& dialog, std::vector<std::string>& cut) {
  for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
    const QString text = edit->text();
    if (!edit->isVisibleTo(&dialog) || text.isEmpty()) continue;
    // The cursor after the last character takes a pixel.
    const int needed = edit->fontMetrics().horizontalAdvance(text) + 1;
    if (needed > TextRoom(*edit)) cut.push_back("cut: " + Named(*edit, text));
    if (edit->cursorPositionAt(QPoint(0, edit->height() / 2)) != 0)
      cut.push_back("start hidden: " + Named(*edit, text));
  }
  // Any entry may be chosen, so each must fit, not only the one shown.
  for (QComboBox* combo : dialog.findChildren<QComboBox*>()) {
    if (!combo->isVisibleTo(&dialog) || combo->isEditable()) continue;
    for (int entry = 0; entry < combo->count(); ++entry) {
      const QString text = combo->itemText(entry);
      if (combo->fontMetrics().horizontalAdvance(text) > ComboTextRoom(*combo))
        cut.push_back("cut: " + Named(*combo, text));
    }
  }
  for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
    const QString title = group->title();
    if (!group->isVisibleTo(&dialog) || title.isEmpty()) continue;
    if (group->fontMetrics().horizontalAdvance(title) > GroupTitleRoom(*group))
      cut.push_back("cut: " + Named(*group, title));
  }
}

// Each page of each page control in turn, the dialog laid out as the user first sees it.
std::vector<std::string> CutFields(QDialog& dialog) {
  std::vector<std::string> cut;
  dialog.show();
  QApplication::processEvents();
  AddCutFields(dialog, cut);
  for (QTabWidget* pages : dialog.findChildren<QTabWidget*>()) {
    const int shown = pages->currentIndex();
    for (int page = 0; page < pages->count(); ++page) {
      if (page == shown || !pages->isTabEnabled(page)) continue;
      pages->setCurrentIndex(page);
      QApplication::processEvents();
      AddCutFields(dialog, cut);
    }
    pages->setCurrentIndex(shown);
  }
  return cut;
}

// The model as a fund holds it: pounds by their long name, dates of 25/03/2024, amounts of
// 59,901,234 and the unit's growth by the property's own profile.
class DialogFields : public testing::EveryDialog {
 protected:
  DialogFields() {
    testing::KnowPounds();
    VOptions::Instance().CurrencyCodes->Find("GBP")->Description = "Pound Sterling";
    const TDateTime date = Day(25, 3, 2024);
    constexpr double kAmount = 59901234;
    data.Portfolio.CurrencyCode = "GBP";
    data.Portfolio.Date = date;
    VProperty& property = data.Property;
    property.Date = date;
    for (VTransaction* deal :
         {&property.Purchase, &property.Sale, &data.Portfolio.Purchase, &data.Portfolio.Sale}) {
      deal->Date = date;
      deal->Gross = Money::FromDouble(kAmount);
      deal->Net = Money::FromDouble(kAmount);
      deal->NetNet = Money::FromDouble(kAmount);
    }
    VUnit& unit = data.Unit;
    unit.Lease.StartDate = date;
    unit.Lease.ExpiryDate = Day(24, 3, 2039);
    unit.NextReviewDate = Day(25, 3, 2029);
    unit.CurrentRent = Money::FromDouble(kAmount);
    unit.ERV.Value = kAmount;
    for (VCustomCost* item : std::initializer_list<VCustomCost*>{&cost, &portfolioCost}) {
      item->Amount = kAmount;
      item->Date = date;
      item->Schedule = TCostSchedule::NonRecurring;
    }
    loan.Amount = kAmount;
    loan.StartDate = date;
    loan.EndDate = Day(25, 12, 2028);
    recurrence.StartDate = date;
    recurrence.EndDate = Day(25, 12, 2028);
    auto growth = std::make_unique<VRateProfile>(&property.GrowthProfiles);
    growth->Name = "Parade Rental Growth";
    unit.GrowthProfileRef.SetObject(*growth);
    property.GrowthProfiles.Add(growth.release());
  }

  // The dialogs that only show what they are given, and the valuation, DCF and sensitivity windows
  // of the property.
  std::vector<testing::DialogCase> ShowingCases() {
    return {
        {"About", [] { return std::make_unique<TAboutForm>("1.2.3"); }},
        {"Incompatible version", [] { return std::make_unique<TIncompatVerDlgForm>(); }},
        {"Loan account", [this] { return std::make_unique<TLoanAccountDlgForm>(loan, "GBP"); }},
        {"DCF rental profile",
         [this] {
           return std::make_unique<TDCFRentalProfileDlgForm>(data.Unit.RentalProfile, "GBP");
         }},
        {"Table", [this] { return std::make_unique<TTableEditDlgForm>(UnitTable()); }},
        {"Table layout",
         [this] { return std::make_unique<TTableLayoutDlgForm>(UnitTable().Layout, UnitTable()); }},
        {"Valuation",
         [this] {
           builder_.emplace(data.Property);
           work_.emplace(data.Property, data.Property.GetValuationSettings(), *builder_,
                         data.Options);
           EXPECT_TRUE(work_->Open());
           auto dialog = std::make_unique<TValuationDlgForm>();
           dialog->Bind(*work_);
           return dialog;
         }},
        {"DCF",
         [this] {
           VDCF& dcf = GetDCF(data.Property);
           dcfBuilder_.emplace(data.Property, data.Options, dcf);
           EXPECT_TRUE(dcf.Build(*dcfBuilder_, progress_));
           auto dialog = std::make_unique<TDCFDlgForm>();
           dialog->Bind(dcf, *dcfBuilder_, dcfController_, "GBP", data.Options);
           return dialog;
         }},
        {"Sensitivity",
         [this] {
           sensitivity_.emplace(data.Property, data.Options);
           return std::make_unique<TSAMainForm>(*sensitivity_, nullptr);
         }},
    };
  }

 private:
  // The unit analysis worksheet's table, with its default layout saved in a file of its own.
  ExcelTable& UnitTable() {
    if (!sheet_) {
      sheet_.emplace(data.Property, data.Options, progress_);
      sheet_->Table().FileName = folder_.PathOf("UnitAnalysis.ini");
      sheet_->AddDefaultLayout();
    }
    return sheet_->Table();
  }

  testing::TempFolder folder_;
  VSilentProgress progress_;
  std::optional<UnitAnalysisWorksheetRenderer> sheet_;
  std::optional<VPropertyValuationBuilder> builder_;
  std::optional<TValuationWork> work_;
  std::optional<VPropertyDCFBuilder> dcfBuilder_;
  TPropertyDCFController dcfController_{data.Property, {}};
  std::optional<VSAPropertyModel> sensitivity_;
};

TEST_F(DialogFields, EveryFieldShowsItsTextWholeFromItsStart) {
  std::vector<testing::DialogCase> cases = Cases();
  for (testing::DialogCase& c : ShowingCases()) cases.push_back(std::move(c));
  for (const testing::DialogCase& c : cases) {
    std::unique_ptr<QDialog> dialog = c.make();
    const std::vector<std::string> cut = CutFields(*dialog);
    EXPECT_TRUE(cut.empty()) << c.dialog << ": " << ::testing::PrintToString(cut);
    const std::string name = c.dialog;
    if (name == "Portfolio" || name == "Portfolio cost" || name == "Valuation" || name == "DCF") {
      EXPECT_TRUE(
          testing::SaveWindowPicture(*dialog, QString::fromStdString(name + " fields.png")));
    }
    dialog->reject();
  }
}

}  // namespace
}  // namespace brantor
