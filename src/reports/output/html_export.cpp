/*
 * Turns a prepared report into one HTML text, with a block for each page and an absolutely placed
 * element for each item on it. Small helpers build the style strings from millimetre rectangles,
 * colours and fonts, and the item writer picks the markup by the kind of item. Pictures are
 * embedded in the text, so the document needs no image files beside it. The whole text is built in
 * memory before it is handed over to be saved.
 */
#include "reports/output/html_export.h"

#include <algorithm>

#include <QBuffer>
#include <QPainter>
#include <QString>
#include <cstdio>

#include "core/runtime/atomic_file.h"
#include "core/runtime/number_format.h"
#include "reports/output/page_painter.h"

namespace brantor {

namespace {

// Double quotes are escaped along with angle brackets and ampersands, so the result also fits
// inside a double-quoted attribute.
std::string Escaped(const std::string& text) {
  return QString::fromStdString(text).toHtmlEscaped().toStdString();
}

std::string Mm(double value) {
  return FormatFixed(value, 2) + "mm";
}

std::string Colour(std::uint32_t rgb) {
  // Room for the hash, six digits and the closing null; the mask below keeps the number to six
  // digits, so 0xFF gives #0000FF.
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
  return text;
}

std::string Place(const MmRect& rect) {
  return "left:" + Mm(rect.x) + ";top:" + Mm(rect.y) + ";width:" + Mm(rect.width) +
         ";height:" + Mm(rect.height) + ";";
}

// An outline takes no room in the layout, so a framed item keeps the size of its rectangle. A
// missing fill or frame adds nothing to the style.
std::string Frame(const std::optional<std::uint32_t>& fill,
                  const std::optional<std::uint32_t>& frame, double width) {
  std::string style;
  if (fill) style += "background:" + Colour(*fill) + ";";
  if (frame) style += "outline:" + Mm(width) + " solid " + Colour(*frame) + ";";
  return style;
}

std::string TextStyle(const PreparedText& text) {
  // Indexed by the value of HorizontalAlign, so the order here must match that enum.
  static const char* const kAlign[] = {"left", "center", "right"};
  std::string style = Place(text.rect) + Frame(text.fill, text.frame, text.frameWidth) +
                      "font-family:'" + Escaped(text.font.family) +
                      "';font-size:" + FormatFixed(text.font.size, 1) +
                      "pt;color:" + Colour(text.colour) +
                      ";text-align:" + kAlign[static_cast<int>(text.align)] + ";";
  if (text.font.bold) style += "font-weight:bold;";
  if (text.font.italic) style += "font-style:italic;";
  if (text.font.underline) style += "text-decoration:underline;";
  if (!text.wordWrap) style += "white-space:nowrap;";
  // CSS turns clockwise for positive angles; the minus sign makes a rotation of 90 turn the text
  // anticlockwise, about the middle of its box.
  if (text.rotation != 0) style += "transform:rotate(-" + std::to_string(text.rotation) + "deg);";
  return style;
}

std::string PictureData(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return "data:image/png;base64," + png.toBase64().toStdString();
}

// A drawing as a picture of four dots per millimetre over rect.
QImage DrawingImage(const QPicture& drawing, const MmRect& rect) {
  const QRectF bounds = drawing.boundingRect();
  // A rectangle of 50.3 by 20 mm gives 201 by 80 dots. At least one dot is kept each way, since an
  // image without size cannot be painted on.
  QImage image(std::max(1, int(rect.width * 4)), std::max(1, int(rect.height * 4)),
               QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so it is cleared first; an empty drawing then comes out
  // fully transparent.
  image.fill(Qt::transparent);
  if (!bounds.isEmpty()) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Points are moved first and scaled second, the reverse of the order of the calls. With bounds
    // from 20 to 120 and an image 200 dots wide, 20 lands on 0 and 120 on 200. Width and height
    // scale separately, so the drawing fills the rectangle even if its proportions change.
    painter.scale(image.width() / bounds.width(), image.height() / bounds.height());
    painter.translate(-bounds.topLeft());
    PlayDrawing(painter, drawing);
  }
  return image;
}

std::string Item(const PreparedReport& report, const PreparedItem& item) {
  if (const auto* text = std::get_if<PreparedText>(&item)) {
    return "<div style=\"" + TextStyle(*text) + "\">" + Escaped(report.DisplayText(*text)) +
           "</div>\n";
  }
  if (const auto* line = std::get_if<PreparedLine>(&item)) {
    // The svg covers the page from its corner, so the line's page coordinates can be used as they
    // are.
    return "<svg style=\"left:0;top:0;width:100%;height:100%;overflow:visible\"><line x1=\"" +
           Mm(line->x1) + "\" y1=\"" + Mm(line->y1) + "\" x2=\"" + Mm(line->x2) + "\" y2=\"" +
           Mm(line->y2) + "\" stroke=\"" + Colour(line->colour) + "\" stroke-width=\"" +
           Mm(line->width) + "\"/></svg>\n";
  }
  if (const auto* box = std::get_if<PreparedBox>(&item)) {
    return "<div style=\"" + Place(box->rect) + Frame(box->fill, box->frame, box->frameWidth) +
           "\"></div>\n";
  }
  if (const auto* gradient = std::get_if<PreparedGradient>(&item)) {
    return "<div style=\"" + Place(gradient->rect) + "background:linear-gradient(" +
           (gradient->vertical ? "to bottom," : "to right,") + Colour(gradient->begin) + "," +
           Colour(gradient->end) + ")\"></div>\n";
  }
  // Pictures are what remains after the branches above; std::get throws if a new kind of item is
  // added without its own branch.
  const auto& picture = std::get<PreparedPicture>(item);
  // A drawing, when there is one, is used instead of the image. Without object-fit the browser
  // stretches the picture to the rectangle.
  return "<img style=\"" + Place(picture.rect) +
         (picture.keepAspectRatio ? "object-fit:contain;" : "") + "\" src=\"" +
         PictureData(picture.drawing.isNull() ? picture.image
                                              : DrawingImage(picture.drawing, picture.rect)) +
         "\">\n";
}

}  // namespace

std::string HtmlDocument(const PreparedReport& report, const std::string& title) {
  // The page is positioned relative and everything in it absolute, so left and top count from the
  // page's own corner; overflow cuts off what runs past its edges.
  std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" +
                     Escaped(title) +
                     "</title>\n<style>.page{position:relative;margin:5mm auto;background:white;"
                     "box-shadow:0 0 2mm #888;overflow:hidden}.page *{position:absolute;margin:0;"
                     "box-sizing:border-box}body{background:#ccc}</style></head><body>\n";
  for (const PreparedPage& page : report.pages) {
    html += "<div class=\"page\" style=\"width:" + Mm(page.width) + ";height:" + Mm(page.height) +
            "\">\n";
    // Items keep their order in the list, so a later one lies over an earlier one where they
    // overlap.
    for (const PreparedItem& item : page.items) html += Item(report, item);
    html += "</div>\n";
  }
  return html + "</body></html>\n";
}

void ExportHtml(const PreparedReport& report, const std::string& fileName,
                const std::string& title) {
  SaveFileAtomically(fileName, HtmlDocument(report, title));
}

}  // namespace brantor
