/*
 * Builds a PDF in memory and hands the finished bytes to SaveFileAtomically. The document texts go
 * to the writer before painting begins, then the pages are drawn one after another by PaintPage at
 * the writer's resolution. A page's size has to be set before that page is started, which is why
 * the first is handled apart from the rest.
 */
#include "reports/output/pdf_export.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

#include "core/runtime/atomic_file.h"
#include "core/runtime/error.h"
#include "reports/output/page_painter.h"

namespace brantor {

namespace {

QPageSize PageSize(const PreparedPage& page) {
  return QPageSize(QSizeF(page.width, page.height), QPageSize::Millimeter);
}

// Author and subject have no setter of their own; they travel in the XMP packet.
QByteArray XmpMetadata(const DocumentInfo& info) {
  // Escaping keeps the packet well-formed XML: a title such as "A & B" would otherwise break it.
  const auto escaped = [](const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped().toUtf8();
  };
  return "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
         "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
         "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
         "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
         "xmlns:pdf='http://ns.adobe.com/pdf/1.3/' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>"
         "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>" +
         escaped(info.title) +
         "</rdf:li></rdf:Alt></dc:title>"
         "<dc:creator><rdf:Seq><rdf:li>" +
         escaped(info.author) +
         "</rdf:li></rdf:Seq></dc:creator>"
         "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>" +
         escaped(info.subject) +
         "</rdf:li></rdf:Alt></dc:description>"
         "<xmp:CreatorTool>" +
         escaped(info.creator) +
         "</xmp:CreatorTool></rdf:Description></rdf:RDF></x:xmpmeta>"
         "<?xpacket end='w'?>";
}

}  // namespace

void ExportPdf(const PreparedReport& report, const std::string& fileName,
               const DocumentInfo& info) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    // The writer lives in its own block so that it is finished and gone before the buffer is read.
    QPdfWriter writer(&buffer);
    writer.setCreator(QString::fromStdString(info.creator));
    writer.setTitle(QString::fromStdString(info.title));
    writer.setDocumentXmpMetadata(XmpMetadata(info));
    // With no margins the painter's origin is the corner of the paper, from which item positions
    // are measured.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Beginning to paint opens the first page, so its size must be known by then.
    if (!report.pages.empty()) writer.setPageSize(PageSize(report.pages.front()));
    QPainter painter;
    if (!painter.begin(&writer)) RaiseError("Unable to write " + fileName);
    // Resolution is in dots per inch and an inch is 25.4 mm: 1200 dpi gives about 47.24 pixels to
    // the millimetre.
    const double pixelsPerMm = writer.resolution() / 25.4;
    for (std::size_t i = 0; i < report.pages.size(); ++i) {
      if (i > 0) {
        // The new size applies to the page that newPage starts, so the two calls keep this order.
        writer.setPageSize(PageSize(report.pages[i]));
        writer.newPage();
      }
      PaintPage(painter, report, report.pages[i], pixelsPerMm);
    }
    painter.end();
  }
  SaveFileAtomically(fileName, std::string_view(buffer.data().constData(), buffer.data().size()));
}

}  // namespace brantor
