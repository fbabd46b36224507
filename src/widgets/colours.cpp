#include "widgets/colours.h"
#include "widgets/svg_icon.h"

#include <QCalendarWidget>
#include <QPainter>
#include <QStyleOption>
#include <QTextCharFormat>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
}  // namespace

double relativeLuminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isDark(const QPalette& palette) {
    return relativeLuminance(palette.color(QPalette::Base)) < relativeLuminance(palette.color(QPalette::Text));
}

QColor textOn(const QColor& background) {
    return contrastRatio(background, Qt::black) >= contrastRatio(background, Qt::white) ? QColor(Qt::black)
                                                                                        : QColor(Qt::white);
}

QColor readableOn(const QColor& colour, const QColor& background, double ratio) {
    if (contrastRatio(colour, background) >= ratio) return colour;
    // Lighter on a background that white reads better on, darker on one that black does.
    const bool lighten = textOn(background) == QColor(Qt::white);
    const QColor hsl = colour.toHsl();
    QColor best = lighten ? QColor(Qt::white) : QColor(Qt::black);
    // The least change of lightness that reaches the ratio, found by halving.
    double near = hsl.lightnessF();
    double far = lighten ? 1.0 : 0.0;
    for (int i = 0; i < 24; ++i) {
        const double mid = (near + far) / 2;
        const QColor c = QColor::fromHslF(std::max(hsl.hslHueF(), 0.0f), hsl.hslSaturationF(), static_cast<float>(mid));
        if (contrastRatio(c, background) >= ratio) {
            far = mid;
            best = c;
        } else {
            near = mid;
        }
    }
    return best.toRgb();
}

void showAsLink(QLabel* label) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, readableOn(p.color(QPalette::Link), p.color(QPalette::Window)));
    label->setPalette(p);
    QFont f = label->font();
    f.setUnderline(true);
    label->setFont(f);
    label->setCursor(Qt::PointingHandCursor);
}

void drawFocusFrame(QPainter& p, const QRect& area, const QPalette& palette) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette.color(QPalette::Highlight), 2));
    p.drawRect(area.adjusted(1, 1, -1, -1));
    p.restore();
}

void readableWeekends(QCalendarWidget* calendar) {
    const QColor base = calendar->palette().color(QPalette::Base);
    for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        QTextCharFormat f = calendar->weekdayTextFormat(day);
        f.setForeground(readableOn(f.foreground().color(), base));
        calendar->setWeekdayTextFormat(day, f);
    }
}

namespace {
QIcon arrowLeft() { return svgIcon(QStringLiteral(":/icons/arrow-left.svg")); }
QIcon arrowRight() { return svgIcon(QStringLiteral(":/icons/arrow-right.svg")); }
}  // namespace

void ownMonthArrows(QCalendarWidget* calendar) {
    // The program's style gave them already.
    if (dynamic_cast<const ReadableIndicatorStyle*>(calendar->style())) return;
    // Right to left, the previous month lies to the right.
    const bool rtl = calendar->isRightToLeft();
    const QIcon back = arrowLeft();
    const QIcon on = arrowRight();
    if (auto* b = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"))) b->setIcon(rtl ? on : back);
    if (auto* b = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"))) b->setIcon(rtl ? back : on);
}

void ReadableIndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                           QPainter* painter, const QWidget* widget) const {
    // A check box in a list reaches here too, drawn as a button.
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (button == nullptr || (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton) ||
        !isDark(button->palette)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The frame is drawn from the window colour made darker; a window colour that gives a frame
    // of a readable grey on the real window gives the box its edge back.
    const QColor window = button->palette.color(QPalette::Window);
    const QColor edge = readableOn(window.darker(140), window, 4.0);
    QStyleOptionButton lighter(*button);
    lighter.palette.setColor(QPalette::Window, edge.lighter(140));
    QProxyStyle::drawPrimitive(element, &lighter, painter, widget);
}

// The calendar asks for the arrow that points to its previous month, left or right as it is
// written; the style's own would be made at every size only to be replaced.
QIcon ReadableIndicatorStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                           const QWidget* widget) const {
    if (qobject_cast<const QCalendarWidget*>(widget)) {
        if (icon == SP_ArrowLeft) return arrowLeft();
        if (icon == SP_ArrowRight) return arrowRight();
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

void setPicture(QLabel* label, const QIcon& icon, QSize size) {
    label->setPixmap(icon.pixmap(size, label->devicePixelRatioF()));
}

}  // namespace widgets
