#include "reports/chart.h"

#include "widgets/colours.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace reports {

namespace {

bool threeD(int style) { return style % 2 == 0; }

}  // namespace

Axis valueAxis(double min, double max) {
    min = std::min(min, 0.0);
    max = std::max(max, 0.0);
    const double span = max - min;
    if (span <= 0) return {1, 1, 0};
    const double raw = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        step = m * power;
        if (step >= raw) break;
    }
    // Counts step by whole numbers.
    step = std::max(step, span >= 1 ? 1.0 : step);
    return {step, std::ceil(max / step) * step, std::floor(min / step) * step};
}

ChartColours chartColours(const QPalette& palette) {
    ChartColours c;
    c.paper = palette.color(QPalette::Base);
    c.text = palette.color(QPalette::Text);
    // The grid a quarter of the way from the paper to the text.
    const auto mix = [](const QColor& a, const QColor& b, double t) {
        return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                                static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                                static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
    };
    c.grid = mix(c.paper, c.text, 0.22);
    // A front, a lighter top and a darker side, far apart in lightness so that they also read in
    // greyscale; on dark paper the whole series is lighter.
    if (widgets::isDark(palette)) {
        c.front = QColor(0x6f, 0x9b, 0xe0);
        c.top = QColor(0xb9, 0xcf, 0xf3);
        c.side = QColor(0x3a, 0x5f, 0x9e);
        c.outline = QColor(0x0c, 0x16, 0x28);
    } else {
        c.front = QColor(0x2f, 0x55, 0x97);
        c.top = QColor(0x9d, 0xb4, 0xe0);
        c.side = QColor(0x17, 0x2b, 0x4d);
        c.outline = QColor(0x10, 0x1c, 0x33);
    }
    return c;
}

Chart::Chart(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void Chart::setSeries(std::vector<Point> points, std::function<QString(double)> axisText) {
    points_ = std::move(points);
    axisText_ = std::move(axisText);
    update();
}

void Chart::setStyle(int style) {
    if (style < 0 || style >= kStyles) return;
    style_ = style;
    update();
}

void Chart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    draw(p);
    // The chart is a stop of the view's tab chain: reached by the keyboard, it shows a frame in the
    // colour of the focus, as the style's boxes do.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange))
        widgets::drawFocusFrame(p, rect(), palette());
}

void Chart::draw(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const ChartColours colour = chartColours(palette());
    const QFontMetrics fm = fontMetrics();
    const int n = static_cast<int>(points_.size());
    double lo = 0, hi = 0;
    for (const auto& pt : points_) {
        lo = std::min(lo, pt.value);
        hi = std::max(hi, pt.value);
    }
    const Axis axis = valueAxis(lo, hi);
    const auto figure = [this](double v) { return axisText_ ? axisText_(v) : QString::number(v); };

    int axisWidth = 0;
    for (double v = axis.bottom; v <= axis.top + axis.step / 2; v += axis.step)
        axisWidth = std::max(axisWidth, fm.horizontalAdvance(figure(v)));
    int labelWidth = 0;
    for (const auto& pt : points_) labelWidth = std::max(labelWidth, fm.horizontalAdvance(pt.label));

    const bool deep = threeD(style_);
    QRect area = rect().adjusted(axisWidth + 16, 16, -16, 0);
    double slot = n > 0 ? static_cast<double>(area.width()) / n : area.width();
    // Row labels lie flat where they fit, slanted where they do not.
    const bool slanted = labelWidth + 6 > slot;
    if (slanted && n > 0) {
        // A slanted label reaches left of its bar by its width along the slant: the first one is
        // given that room, so that it reads whole.
        const double reach = fm.horizontalAdvance(points_.front().label) * 0.71 - fm.ascent() / 2.0 - slot / 2;
        const int left = static_cast<int>(std::ceil(reach)) + 4;
        if (left > area.left()) {
            area.setLeft(left);
            slot = static_cast<double>(area.width()) / n;
        }
    }
    const double depth = deep ? std::clamp(slot * 0.3, 4.0, 14.0) : 0;
    const int labelHeight = slanted ? static_cast<int>(labelWidth * 0.71 + fm.height()) : fm.height();
    const QRectF plot(area.left(), area.top() + depth, area.width() - depth, area.height() - labelHeight - 12 - depth);
    const double x0 = plot.left();
    const double w = n > 0 ? plot.width() / n : plot.width();
    const auto y = [&](double v) { return plot.bottom() - (v - axis.bottom) / (axis.top - axis.bottom) * plot.height(); };

    // The back wall with the grid, then the axis figures.
    p.setPen(colour.grid);
    for (double v = axis.bottom; v <= axis.top + axis.step / 2; v += axis.step) {
        const double yy = y(v);
        p.drawLine(QPointF(x0 + depth, yy - depth), QPointF(plot.right() + depth, yy - depth));
        if (deep) p.drawLine(QPointF(x0, yy), QPointF(x0 + depth, yy - depth));
        p.setPen(colour.text);
        p.drawText(QRectF(0, yy - fm.height() / 2.0, area.left() - 8, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   figure(v));
        p.setPen(colour.grid);
    }
    p.setPen(colour.text);
    p.drawLine(QPointF(x0, plot.top()), QPointF(x0, plot.bottom()));
    p.drawLine(QPointF(x0, y(0)), QPointF(plot.right(), y(0)));

    // The row labels. Slanted ones stand a line apart at the least: where the slots are narrower,
    // only every so many labels is shown.
    const int every = slanted && w > 0 ? std::max(1, static_cast<int>(std::ceil(fm.height() / (w * 0.71)))) : 1;
    for (int i = 0; i < n; ++i) {
        if (i % every != 0) continue;
        const double cx = x0 + (i + 0.5) * w;
        const QString& label = points_[static_cast<size_t>(i)].label;
        if (!slanted) {
            p.drawText(QRectF(cx - w / 2, plot.bottom() + 6, w, fm.height()), Qt::AlignHCenter | Qt::AlignTop, label);
        } else {
            p.save();
            p.translate(cx + fm.ascent() / 2.0, plot.bottom() + 8);
            p.rotate(-45);
            p.drawText(QPointF(-fm.horizontalAdvance(label), 0), label);
            p.restore();
        }
    }
    if (n == 0) return;

    const QPointF back(depth, -depth);
    p.setPen(QPen(colour.outline, 1));
    const auto box = [&](const QRectF& front) {
        if (deep) {
            p.setBrush(colour.top);
            p.drawPolygon(QPolygonF({front.topLeft(), front.topLeft() + back, front.topRight() + back, front.topRight()}));
            p.setBrush(colour.side);
            p.drawPolygon(QPolygonF({front.topRight(), front.topRight() + back, front.bottomRight() + back,
                                     front.bottomRight()}));
        }
        p.setBrush(colour.front);
        p.drawRect(front);
    };
    const double base = y(0);
    const auto value = [this](int i) { return points_[static_cast<size_t>(i)].value; };

    switch (style_) {
        case Bar3D:
        case Bar2D:
            for (int i = 0; i < n; ++i) {
                const double cx = x0 + (i + 0.5) * w;
                box(QRectF(QPointF(cx - w * 0.3, std::min(y(value(i)), base)),
                           QPointF(cx + w * 0.3, std::max(y(value(i)), base))));
            }
            break;
        case Step3D:
        case Step2D:
            for (int i = 0; i < n; ++i)
                box(QRectF(QPointF(x0 + i * w, std::min(y(value(i)), base)),
                           QPointF(x0 + (i + 1) * w, std::max(y(value(i)), base))));
            break;
        case Line3D:
        case Line2D:
        case Area3D:
        case Area2D: {
            QPolygonF line;
            for (int i = 0; i < n; ++i) line << QPointF(x0 + (i + 0.5) * w, y(value(i)));
            const bool area = style_ == Area3D || style_ == Area2D;
            if (deep) {
                // The ribbon along the top, segment by segment, then the end.
                for (int i = 0; i + 1 < n; ++i) {
                    p.setBrush(line[i + 1].y() < line[i].y() ? colour.side : colour.top);
                    p.drawPolygon(QPolygonF({line[i], line[i] + back, line[i + 1] + back, line[i + 1]}));
                }
                if (area) {
                    p.setBrush(colour.side);
                    const QPointF end(line.last().x(), base);
                    p.drawPolygon(QPolygonF({line.last(), line.last() + back, end + back, end}));
                }
            }
            if (area) {
                QPolygonF shape = line;
                shape << QPointF(line.last().x(), base) << QPointF(line.first().x(), base);
                p.setBrush(colour.front);
                p.drawPolygon(shape);
            } else {
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(colour.front, deep ? 2 : 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.drawPolyline(line);
                p.setBrush(colour.front);
                p.setPen(QPen(colour.outline, 1));
                if (!deep)
                    for (const QPointF& pt : line) p.drawEllipse(pt, 3, 3);
            }
            break;
        }
        default: break;
    }
}

}  // namespace reports
