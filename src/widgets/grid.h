#pragma once
// The grid that the lists of the program share: a header row, rows of text cells with their
// alignment, and a hidden number on each row (the id of what the row shows). Column widths are
// kept in twips, as the settings store them.

#include "widgets/selection.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QDateTime>
#include <QStringList>
#include <QTableView>

#include <functional>
#include <vector>

namespace widgets {

// The role under which a grid's model gives a row's hidden number.
inline constexpr int kRowDataRole = Qt::UserRole + 7;

struct Cell {
    QString text;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor background = {};  // invalid: the grid's own
};

struct GridRow {
    std::vector<Cell> cells;
    qint64 data = 0;
};

class GridModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void setColumns(int count);
    void setHeader(int column, const QString& text, Qt::Alignment alignment);
    void setHeaderTip(int column, const QString& tip);
    // Replaces every row at once: the grid repaints once.
    void setRows(std::vector<GridRow> rows);
    const GridRow& row(int r) const { return rows_[static_cast<size_t>(r)]; }
    QString text(int r, int column) const;

private:
    struct Heading {
        QString text;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        QString tip;
    };
    std::vector<Heading> header_;
    std::vector<GridRow> rows_;
};

class Grid : public QTableView {
    Q_OBJECT
public:
    explicit Grid(const QString& name, QWidget* parent = nullptr);

    // Shows another model, which gives each row's hidden number under `kRowDataRole`; the grid's
    // own model stays unused until `useOwnModel`.
    void setSourceModel(QAbstractItemModel* model);
    void useOwnModel() { setSourceModel(&model_); }

    GridModel& grid() { return model_; }
    const GridModel& grid() const { return model_; }
    int cols() const { return model()->columnCount(); }
    void setCols(int count);
    int rows() const { return model()->rowCount(); }

    int colWidthTwips(int column) const;
    void setColWidthTwips(int column, int twips);
    // Widens `column` where its width would clip `sample`, a text as wide as its widest cell, or
    // the widest of `samples`.
    void ensureColumnFits(int column, const QString& sample);
    void ensureColumnFits(int column, const QStringList& samples);
    // Widens each column whose width would clip its heading.
    void ensureHeadingsFit();
    // On every resize, `column` takes the width that the other columns leave.
    void setFitColumn(int column);
    // Every row is this high.
    void setRowHeightTwips(int twips);
    int rowHeightPixels() const;

    // The hidden number of the selected row; `none` when no row is selected.
    qint64 selectedRowData(qint64 none = 0) const;
    int selectedRow() const;
    // Makes `row` current and selected, which raises `rowChanged` when it was not.
    void selectRow(int row);
    void setModel(QAbstractItemModel* model) override;

    int twipsToPixels(int twips) const;
    int pixelsToTwips(int pixels) const;

    // What the heading of `column` shows as tool tip: the model's own tip, or else the whole
    // heading where the column is too narrow for it and cuts it at the end; empty otherwise.
    QString headingToolTip(int column) const;

signals:
    // The user changed a column's width by dragging its border.
    void columnResizedByUser(int column);
    // The selected row changed, by the mouse, the keyboard or code; also a click on the selected
    // row. A refill of the rows is quiet and leaves no row selected.
    void rowChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();
    GridModel model_;
    RowChoice choice_;
    int fitColumn_ = -1;
    bool fitting_ = false;
};

// A late day and time of each month of a year as `format` writes it: the widest of them is as wide
// as any date so written, whatever the months' names.
QStringList everyMonth(const std::function<QString(const QDateTime&)>& format);

}  // namespace widgets
