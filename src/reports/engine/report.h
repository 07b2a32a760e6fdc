#pragma once

#include <QImage>
#include <QPicture>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "reports/engine/prepared_report.h"
#include "reports/engine/report_dataset.h"
#include "reports/engine/report_functions.h"
#include "reports/template/report_template.h"

namespace brantor {

// Lets code lay out a report itself: the bands it names, in the order it names them.
class ReportBuilder {
 public:
  virtual ~ReportBuilder() = default;
  // Shows the band of that name with the datasets where the code left them; an unknown name
  // raises EVError.
  virtual void ShowBand(std::string_view name) = 0;
  virtual void NewPage() = 0;
};

// What a preparation reports as it goes, and how it is told to give up.
struct ReportProgressEvents {
  std::function<void()> start;
  std::function<void(int pageNumber)> page;
  // Called however the preparation ends.
  std::function<void()> stop;
  // Asked as each page begins: true ends the preparation with no pages (Prepared().cancelled).
  std::function<bool()> cancelled;
};

// What a preparation does with the pages of the runs before it.
enum class Preparation {
  Clear,     // drops them
  Append,    // follows them from a new page
  Continue,  // goes on below the last one's body, on its last page
};

// A report: a template, the datasets and variables it is filled from, and the pages prepared
// from them.
class Report {
 public:
  ReportTemplate& Template() { return template_; }
  // Replaces the template by the file's. A missing file leaves an empty template and gives false;
  // a file that is not a template raises EVError naming it and the line, leaving an empty one.
  bool LoadFromFile(const std::string& fileName);
  void LoadFromText(std::string_view xml, const std::string& sourceName);

  // Datasets are not owned and must outlive the preparation; names are matched ignoring case.
  void AddDataset(std::string name, ReportDataset& dataset);
  ReportDataset* FindDataset(std::string_view name) const;

  // The report's own variables and the global ones, both plain values, names ignoring case.
  void SetVariable(std::string name, ReportValue value);
  void SetGlobalVariable(std::string name, ReportValue value);
  // A variable's value: the report's, then the global one, then the get-value callback's.
  bool FindVariable(std::string_view name, ReportValue& value) const;

  // A picture that code made, shown by the picture object of that name in place of its file.
  void SetPicture(std::string objectName, QImage picture);
  const QImage* FindPicture(std::string_view objectName) const;
  // A drawing that code made, stretched over the picture object of exactly that name and kept
  // as lines and shapes in every output; it wins over a picture.
  void SetDrawing(std::string objectName, QPicture drawing);
  const QPicture* FindDrawing(std::string_view objectName) const;

  ReportFunctions& Functions() { return functions_; }

  // Answers names that no variable list holds; returns false for names it does not know.
  std::function<bool(std::string_view name, ReportValue& value)> onGetValue;
  // Called for every object just before it is laid out; it may change or hide the object.
  std::function<void(ReportObject& object)> onBeforePrint;
  // When set, it lays out the data part of the report instead of the data bands.
  std::function<void(ReportBuilder& builder)> onManualBuild;
  ReportProgressEvents progress;

  // Lays the template out into pages. After earlier runs kept, the page count that texts show is
  // the whole document's, and a continuing run shows its page header where the last run's body
  // ended, as the heading of what follows. A document whose preparation was cancelled stays
  // empty until it is prepared afresh.
  void Prepare(Preparation preparation = Preparation::Clear);
  const PreparedReport& Prepared() const { return prepared_; }
  PreparedReport& Prepared() { return prepared_; }
  // The folder that relative picture file names start from.
  const std::string& TemplateFolder() const { return templateFolder_; }

 private:
  template <typename Value>
  using Named = std::vector<std::pair<std::string, Value>>;

  ReportTemplate template_;
  std::string templateFolder_;
  Named<ReportDataset*> datasets_;
  Named<ReportValue> variables_;
  Named<ReportValue> globals_;
  Named<QImage> pictures_;
  std::map<std::string, QPicture, std::less<>> drawings_;
  ReportFunctions functions_;
  PreparedReport prepared_;
};

}  // namespace brantor
