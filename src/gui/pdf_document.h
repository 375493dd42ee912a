#pragma once
// One-page PDF documents made in memory, so that a file is written whole or not at all.

#include <QByteArray>
#include <QString>
#include <functional>
#include <string_view>

#include "core/store/write_result.h"

class QPainter;

namespace tessavir::gui {

// A page of exactly width × height millimetres painted by `paint`, which gets the device units
// per millimetre; the fonts go with the file. Empty when painting failed.
QByteArray onePagePdf(double widthMm, double heightMm, const QString& title,
                      const std::function<void(QPainter&, double unitsPerMm)>& paint);

// Writes the bytes in place of the file, whole or not at all; the result says why the file could
// not be written (EINVAL for empty bytes: nothing was painted).
WriteResult writeWholeFile(const QString& path, std::string_view bytes);

// The message that a file could not be written: its name and the reason, in the system's words
// or, for a link the program does not follow, in its own.
QString cannotWriteMessage(const QString& path, const WriteResult& result);

}  // namespace tessavir::gui
