#pragma once
// Colours that carry a meaning (a booked day, a link, a weekend, a chart's bars) chosen so that
// they stay readable on the desktop's palette, light or dark. Contrast is measured as the ratio
// of relative luminances that screen readability guidelines use: 1 for equal colours, 21 for
// black on white; text wants at least 4.5.

#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QProxyStyle>

class QCalendarWidget;
class QPainter;

namespace widgets {

inline constexpr double kReadableContrast = 4.5;

double relativeLuminance(const QColor& c);
double contrastRatio(const QColor& a, const QColor& b);
// Whether the palette draws its boxes dark with light text.
bool isDark(const QPalette& palette);
// Black or white, whichever reads better on `background`.
QColor textOn(const QColor& background);
// `colour` made lighter (on a dark background) or darker (on a light one), keeping its hue,
// until it reaches `ratio` against `background`; unchanged where it already does.
QColor readableOn(const QColor& colour, const QColor& background, double ratio = kReadableContrast);

// Draws a label as a link: the palette's link colour, made readable on its window colour,
// underlined, with a hand pointer.
void showAsLink(QLabel* label);

// Draws the frame inside `area` by which a widget that the keyboard reached shows that it holds the
// focus, in the palette's focus colour.
void drawFocusFrame(QPainter& p, const QRect& area, const QPalette& palette);

// Keeps the red of a month calendar's weekend days readable on its boxes.
void readableWeekends(QCalendarWidget* calendar);

// Gives a month calendar's previous and next month buttons the program's own arrows: an icon
// theme's may be thin and faint on a dark palette.
void ownMonthArrows(QCalendarWidget* calendar);

// The desktop's style, with check boxes and option buttons that keep their edge on a dark
// palette: the style draws their frame a shade darker than the window, which on a dark window
// leaves an empty box with no text beside it all but invisible.
class ReadableIndicatorStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    // A month calendar's month buttons are given the program's arrows from the start.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Shows the SVG picture `icon` in `label` at `size`, rendered for the label's device pixel ratio
// so that it stays sharp on a scaled screen.
void setPicture(QLabel* label, const QIcon& icon, QSize size);

}  // namespace widgets
