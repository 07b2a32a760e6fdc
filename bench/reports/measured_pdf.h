#pragma once

#include <malloc.h>

#include <string>

#include "reports/engine/report.h"
#include "reports/output/report_pdf_command.h"

namespace brantor::report_bench {

inline std::size_t HeapInUse() {
  return mallinfo2().uordblks;
}

// Notes the heap the prepared pages took and the page count, then writes the PDF.
class MeasuredPdf : public ReportCommand {
 public:
  explicit MeasuredPdf(std::string fileName) : pdf_(std::move(fileName)) {}
  void Output(Report& report) override {
    pages += report.Prepared().pages.size();
    preparedBytes += HeapInUse() - heapBefore;
    pdf_.Execute(report);
  }

  std::size_t heapBefore = 0;
  std::size_t pages = 0;
  std::size_t preparedBytes = 0;

 private:
  ReportPdfCommand pdf_;
};

}  // namespace brantor::report_bench
