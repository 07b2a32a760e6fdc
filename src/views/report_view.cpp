/*
 * Builds a page of rich-text report links from two constant tables and passes the target of a
 * clicked link to the launcher as the report's name. The launcher holds the property or portfolio
 * scope and the radio buttons mirror it: RefreshView reads it into them and ScopeClicked sends the
 * user's choice back. RunReport drops a request that arrives while an earlier one is still inside
 * the launcher, using a flag that a scope object sets and clears.
 */
#include "views/report_view.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/guards/slot_guard.h"
#include "views/report_launcher.h"

namespace brantor {

namespace {

// Report becomes the link's href and comes back from linkActivated as the name given to the
// launcher, so it must match a name the launcher knows. Text and Description are only displayed.
struct TReportLink {
  const char* Text;
  const char* Report;
  const char* Description;
};

// Links refers to an array that lives as long as the group it was initialised in. That suits the
// constant tables below; a copy of a group must not outlive its original.
struct TReportGroup {
  const char* Caption;
  std::initializer_list<TReportLink> Links;
};

// The left panel's groups, then the right panel's.
const TReportGroup kValuationGroups[] = {
    {"Valuation",
     {{"Detailed Valuation", "DetailedValuation",
       "Detailed breakdown of each unit and capitalisation of income to produce Gross Value"},
      {"Summary Valuation", "SummaryValuation", "Summary of Gross and Net values with yields"},
      {"Composite Valuation", "CompositeValuation",
       "Combination of Summary and Detailed Valuation reports"},
      {"Running Yields", "RunningYields", "Main Income and Running Yields"}}},
    {"DCF",
     {{"Summary DCF", "SummaryDCF", "Summary showing NPV, IRR, MIRR"},
      {"Excel DCF", "ExcelDCF", "Excel worksheet"}}}};

const TReportGroup kAnalysisGroups[] = {
    {"Analysis",
     {{"Income Age profile", "AgeProfile",
       "Pie charts showing the effect of lease expiries and/or breaks"},
      {"Tenant Schedule", "TenantSchedule",
       "Complete schedule of units showing Current Rent and ERV totals for property or portfolio"},
      {"Income Analysis", "IncomeAnalysis",
       "Comprehensive report combining tenant schedule with detailed metrics on property "
       "performance."}}},
    {"Portfolio Analysis",
     {{"Summary", "SummaryAnalysis",
       "Summary of gross and net values for the portfolio with yields, the top 10 properties by "
       "capital value and the top 15 tenants by contracted income"},
      {"Category", "CategoryAnalysis",
       "Tables and pie charts of the value of each category such as region, sector and primary "
       "use"}}}};

// N is deduced from the table, so a group can be added to either table without a count to update.
template <std::size_t N>
QString LinksHtml(const TReportGroup (&groups)[N]) {
  QString html;
  for (const TReportGroup& group : groups) {
    html += QString("<p style=\"font-size:12pt\"><b>%1</b></p>").arg(group.Caption);
    for (const TReportLink& link : group.Links) {
      // The three texts are substituted in one call, so a percent sign inside one is not taken for
      // a placeholder. Only the description is escaped: Report and Text go in as they stand and
      // must hold no HTML special characters.
      html += QString("<p><a href=\"%1\">%2</a><br>%3</p>")
                  .arg(link.Report, link.Text, QString(link.Description).toHtmlEscaped());
    }
  }
  return html;
}

// Clears the running flag however the report ends.
class TRunningScope {
 public:
  explicit TRunningScope(bool& running) : running_(running) { running_ = true; }
  ~TRunningScope() { running_ = false; }
  // A copy would clear the flag when it died, while the report was still running.
  TRunningScope(const TRunningScope&) = delete;
  TRunningScope& operator=(const TRunningScope&) = delete;

 private:
  bool& running_;
};

}  // namespace

TReportViewForm::TReportViewForm(QWidget* owner, VReportLauncher& launcher)
    : TViewForm(owner),
      launcher_(launcher),
      btnProperty_(new QRadioButton("Property")),
      btnPortfolio_(new QRadioButton("Portfolio")) {
  setObjectName("ReportViewForm");
  auto* panel = new QGroupBox("Reports", this);
  panel->setObjectName("pnlMain");
  auto* heading = new QLabel(
      "<p style=\"font-size:20pt\">Reports</p>"
      "<p>Choose whether the reports cover the selected property or the whole portfolio, then "
      "click a report. Reports and charts beyond these can be made from the workbooks of the "
      "Tools menu.</p>");
  heading->setObjectName("lblHeading");
  heading->setWordWrap(true);
  btnProperty_->setObjectName("btnProperty");
  btnPortfolio_->setObjectName("btnPortfolio");
  // The initial state, until RefreshView reads the launcher's scope.
  btnProperty_->setChecked(true);
  auto* scope = new QHBoxLayout;
  scope->addWidget(btnProperty_);
  scope->addWidget(btnPortfolio_);
  scope->addStretch(1);

  auto* links = new QWidget;
  auto* columns = new QHBoxLayout(links);
  columns->setSpacing(24);
  // Each table becomes one label, and the equal stretch factors share the width between the two
  // columns.
  for (const auto& [name, html] : {std::pair{"pnlValuationLinks", LinksHtml(kValuationGroups)},
                                   std::pair{"pnlAnalysisLinks", LinksHtml(kAnalysisGroups)}}) {
    auto* label = new QLabel(html);
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // The label is left not to open links by itself, so a click or key press on a link emits
    // linkActivated and the href can be a plain report name.
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    columns->addWidget(label, 1);
    ConnectGuarded(label, &QLabel::linkActivated, this,
                   [this](const QString& target) { RunReport(target.toStdString()); });
  }
  auto* scroll = new QScrollArea;
  scroll->setObjectName("ScrollBox");
  // The content follows the width of the scroll area, which lets the labels wrap their text
  // instead of scrolling sideways.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(links);

  auto* inner = new QVBoxLayout(panel);
  inner->addWidget(heading);
  inner->addLayout(scope);
  inner->addWidget(scroll, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panel);
  // The clicked signal comes from the user's action and not from setChecked, so setting the
  // buttons in code does not call ScopeClicked.
  ConnectGuarded(btnProperty_, &QRadioButton::clicked, this, [this] { ScopeClicked(); });
  ConnectGuarded(btnPortfolio_, &QRadioButton::clicked, this, [this] { ScopeClicked(); });
}

void TReportViewForm::RefreshView() {
  const bool portfolio = launcher_.PortfolioScope();
  // Checking one button unchecks the other, so both are silenced until the function returns.
  const QSignalBlocker property(btnProperty_);
  const QSignalBlocker whole(btnPortfolio_);
  (portfolio ? btnPortfolio_ : btnProperty_)->setChecked(true);
}

void TReportViewForm::RunReport(const std::string& name) {
  // A report's progress window lets clicks through while it runs.
  if (running_) return;
  // This must stay a named local: it holds the flag through the call below and clears it on return
  // or when an exception passes.
  const TRunningScope running(running_);
  launcher_.RunReport(name);
}

void TReportViewForm::ScopeClicked() {
  // One handler serves both buttons, because the state of the portfolio button alone tells the
  // scope.
  launcher_.SetPortfolioScope(btnPortfolio_->isChecked());
}

}  // namespace brantor
