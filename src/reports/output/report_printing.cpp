/*
 * Draws the prepared pages on a printer through PaintPage, setting a page's size before starting
 * it.
 */
#include "reports/output/report_printing.h"

#include <QPageSize>
#include <QPrinter>

#include "reports/output/page_painter.h"

namespace brantor {

void PrintReport(const PreparedReport& report, QPrinter& printer) {
  // Puts the origin at the paper's corner instead of the printable area's, matching the item
  // positions.
  printer.setFullPage(true);
  QPainter painter;
  for (std::size_t i = 0; i < report.pages.size(); ++i) {
    const PreparedPage& page = report.pages[i];
    printer.setPageSize(QPageSize(QSizeF(page.width, page.height), QPageSize::Millimeter));
    if (i == 0) {
      if (!painter.begin(&printer)) return;
    } else {
      printer.newPage();
    }
    PaintPage(painter, report, page, printer.resolution() / 25.4);
  }
}

}  // namespace brantor
