/*
 * Passes the prepared pages to ExportPdf, taking the document's title from the template's name.
 */
#include "reports/output/report_pdf_command.h"

#include "reports/output/document_info.h"
#include "reports/output/pdf_export.h"

namespace brantor {

void ReportPdfCommand::Output(Report& report) {
  ExportPdf(report.Prepared(), fileName_, BrantorDocumentInfo(report.Template().name));
}

}  // namespace brantor
