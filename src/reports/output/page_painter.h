#pragma once

#include <QPainter>

#include "reports/engine/prepared_report.h"

namespace brantor {

// Draws a recorded drawing at the painter's origin in the painter's own units, on any device.
void PlayDrawing(QPainter& painter, const QPicture& drawing);

// Draws one prepared page with its top left at the painter's origin, at pixelsPerMm device
// pixels to the millimetre; screen, printer and PDF all draw through it.
void PaintPage(QPainter& painter, const PreparedReport& report, const PreparedPage& page,
               double pixelsPerMm);

}  // namespace brantor
