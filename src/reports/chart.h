#pragma once
// The reports chart: one series of values over labelled rows, painted as 3D or 2D bars, lines,
// areas or steps, with the value axis in the regional form and no legend.

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QPainter;

namespace reports {

// The colours the chart paints with, taken from the palette it is shown in: its paper and axis
// text are the palette's box and box text, its series reads on that paper, light or dark.
struct ChartColours {
    QColor paper, text, grid, front, top, side, outline;
};
ChartColours chartColours(const QPalette& palette);

class Chart : public QWidget {
    Q_OBJECT
public:
    // The styles, in the order of the view's list of graph styles.
    enum Style { Bar3D, Bar2D, Line3D, Line2D, Area3D, Area2D, Step3D, Step2D };
    static constexpr int kStyles = 8;

    explicit Chart(QWidget* parent = nullptr);

    struct Point {
        QString label;
        double value = 0;
    };
    // `axisText` writes a figure of the value axis.
    void setSeries(std::vector<Point> points, std::function<QString(double)> axisText);
    // A style outside the list leaves the chart as it is.
    void setStyle(int style);
    int style() const { return style_; }
    const std::vector<Point>& points() const { return points_; }

    QSize sizeHint() const override { return {560, 380}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void draw(QPainter& p);
    std::vector<Point> points_;
    std::function<QString(double)> axisText_;
    int style_ = Bar3D;
};

// The step of the value axis and its top for values up to `max`: 1, 2 or 5 times a power of ten,
// about five steps in all.
struct Axis {
    double step = 1;
    double top = 1;
    double bottom = 0;
};
Axis valueAxis(double min, double max);

}  // namespace reports
