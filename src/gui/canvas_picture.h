#pragma once
// A drawing area as the user sees it, as a picture: the area's canvas with another canvas shown
// inside it at that canvas's own place, painted as the screen paints them.

#include <QByteArray>
#include <QImage>
#include <QSize>

#include "core/box/canvas.h"

namespace tessavir::gui {

QImage canvasPicture(const Canvas& area, QSize size, const Canvas& inner);

// The picture as a PNG file's bytes; empty when it cannot be encoded.
QByteArray pngOf(const QImage& image);

}  // namespace tessavir::gui
