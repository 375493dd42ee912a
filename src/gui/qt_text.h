#pragma once
// Texts cross between the core (UTF-8 std::string) and Qt (QString) only through these.

#include <QColor>
#include <QString>
#include <string>

#include "core/box/canvas.h"

namespace tessavir::gui {

inline QString toQt(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string fromQt(const QString& text) {
    return text.toUtf8().toStdString();
}

inline QColor toQColor(Rgb rgb) {
    if (rgb == kNoBrush) return QColor();  // invalid: nothing is filled
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

}  // namespace tessavir::gui
