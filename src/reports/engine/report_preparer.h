#pragma once

#include <map>
#include <string>
#include <vector>

#include "reports/engine/report.h"
#include "reports/template/expression.h"

namespace brantor {

class CrossTabLayout;

// Lays a report's bands onto pages: title, page headers and footers, data bands with their
// headers, footers, groups and details, cross-tabs, and the summary; or, when the report has a
// manual build, the bands its code asks for.
class ReportPreparer final : public ExpressionScope, public ReportBuilder {
 public:
  // Ends a run whose report was cancelled, leaving its pages half made.
  struct Cancelled {};

  ReportPreparer(Report& report, PreparedReport& output);
  // Continuing, the report goes on on the last page of those before it when it has room there.
  // Raises Cancelled when the report's progress asks for it.
  void Run(bool continuing);

  void ShowBand(std::string_view name) override;
  void NewPage() override;

  ReportValue Field(std::string_view dataset, std::string_view field) override;
  ReportValue Variable(std::string_view name) override;
  ReportValue Call(std::string_view function, std::span<const ReportValue> arguments) override;

 private:
  // A band's objects laid out from the band's top, not yet on a page.
  struct LaidOutBand {
    bool shown = false;
    double height = 0;
    std::vector<PreparedItem> items;
    std::vector<const ReportObject*> crossTabs;
    std::string outline;
  };

  // One object of a band as laid out: its items, how much it grew and how far it was moved down.
  struct LaidOutObject {
    const ReportObject* object = nullptr;
    std::size_t firstItem = 0;
    std::size_t endItem = 0;
    double growth = 0;
    double shift = 0;
  };

  // The title, the data or the manual build, the summary.
  void LayOutReport(bool continuing);
  bool IsShown(bool visible, const std::optional<Expression>& visibleIf);
  LaidOutBand Lay(Band& band);
  // Returns how much taller than designed the object grew to hold its text.
  double LayObject(ReportObject& object, LaidOutBand& laidOut);
  static void MoveBelowGrowth(std::vector<LaidOutObject>& objects, LaidOutBand& laidOut);
  const QImage* Picture(const ReportObject& object);
  // Onto the current page at the current position, starting a new page when it does not fit.
  void Place(const Band& band, LaidOutBand laidOut, int level);
  void PlaceAt(LaidOutBand& laidOut, double top);
  void Show(Band& band, int level);
  void ShowIf(Band* band, int level);

  void EnsurePage();
  void OpenPage();
  void ReopenLastPage();
  void PlacePageHeader();
  void PlaceHeadings();
  void ClosePage();
  bool Fits(double height) const { return y_ + height <= bottom_ || !pageHasBody_; }

  void RunSection(Band& band, ReportDataset* master, int level);
  void RunData(const std::vector<Band*>& groups, Band& data, ReportDataset* master, int level);
  void ShowHeading(Band& header, const Band& data, int level);
  std::vector<ReportValue> GroupValues(const std::vector<Band*>& groups);

  void PlaceCrossTab(const ReportObject& crossTab);
  static bool IsHeadingRow(const ReportObject& crossTab, const CrossTabLayout& layout, int row);
  // The height of row with the rows that must go onto its page with it.
  double KeptWithRow(const ReportObject& crossTab, const CrossTabLayout& layout, int row) const;
  void PlaceCrossTabRow(const ReportObject& crossTab, const CrossTabLayout& layout, int row,
                        const std::vector<int>& columns);

  Report& report_;
  ReportTemplate& template_;
  PreparedReport& output_;
  Band* pageHeader_ = nullptr;
  Band* pageFooter_ = nullptr;
  // The headers of the data bands whose records are being laid out, outermost first.
  std::vector<Band*> headings_;
  bool pageOpen_ = false;
  bool pageHasBody_ = false;
  double y_ = 0;
  double bottom_ = 0;
  int line_ = 0;
  std::map<std::string, QImage> pictureFiles_;
};

}  // namespace brantor
