#pragma once
// An icon drawn from one of the program's SVG pictures. It reads the picture only when it is
// first drawn or measured, once, and draws each size once: the icons of a window cost nothing
// to make while it is built, and look as Qt's own SVG icons look.

#include <QIcon>
#include <QString>

namespace widgets {

QIcon svgIcon(const QString& file);

}  // namespace widgets
