#pragma once
// One-page PDF documents made in memory, so that a file is written whole or not at all.

#include <QByteArray>
#include <QString>
#include <functional>

class QPainter;

namespace tessavir::gui {

// A page of exactly width × height millimetres painted by `paint`, which gets the device units
// per millimetre; the fonts go with the file. Empty when painting failed.
QByteArray onePagePdf(double widthMm, double heightMm, const QString& title,
                      const std::function<void(QPainter&, double unitsPerMm)>& paint);

// Writes the bytes in place of the file, whole or not at all; false when they are empty or the
// file cannot be written.
bool writeWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace tessavir::gui
