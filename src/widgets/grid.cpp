#include "widgets/grid.h"

#include "errors/guard.h"
#include "widgets/colours.h"
#include "widgets/elided_label.h"

#include <QBrush>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QResizeEvent>
#include <QStyleOptionHeader>
#include <QToolTip>

#include <algorithm>

namespace widgets {

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(header_.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const auto& cells = rows_[static_cast<size_t>(index.row())].cells;
    if (index.column() >= static_cast<int>(cells.size())) return {};
    const Cell& cell = cells[static_cast<size_t>(index.column())];
    switch (role) {
        case Qt::DisplayRole: return cell.text;
        case Qt::TextAlignmentRole: return static_cast<int>(cell.alignment);
        case Qt::BackgroundRole: return cell.background.isValid() ? QVariant(QBrush(cell.background)) : QVariant();
        // Text on a cell of its own colour is black or white, whichever reads on it, whatever the
        // theme's text colour.
        case Qt::ForegroundRole:
            return cell.background.isValid() ? QVariant(QBrush(textOn(cell.background))) : QVariant();
        case kRowDataRole: return QVariant::fromValue(rows_[static_cast<size_t>(index.row())].data);
        default: return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(header_.size())) return {};
    const Heading& h = header_[static_cast<size_t>(section)];
    switch (role) {
        case Qt::DisplayRole: return h.text;
        case Qt::TextAlignmentRole: return static_cast<int>(h.alignment);
        case Qt::ToolTipRole: return h.tip.isEmpty() ? QVariant() : QVariant(h.tip);
        default: return {};
    }
}

void GridModel::setColumns(int count) {
    beginResetModel();
    header_.resize(static_cast<size_t>(count));
    endResetModel();
}

void GridModel::setHeader(int column, const QString& text, Qt::Alignment alignment) {
    header_[static_cast<size_t>(column)].text = text;
    header_[static_cast<size_t>(column)].alignment = alignment;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void GridModel::setHeaderTip(int column, const QString& tip) { header_[static_cast<size_t>(column)].tip = tip; }

void GridModel::setRows(std::vector<GridRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

QString GridModel::text(int r, int column) const {
    if (r < 0 || r >= rowCount()) return {};
    const auto& cells = rows_[static_cast<size_t>(r)].cells;
    return column < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(column)].text : QString();
}

Grid::Grid(const QString& name, QWidget* parent)
    : QTableView(parent), model_(this), choice_(*this, [this] { emit rowChanged(); }) {
    setObjectName(name);
    setModel(&model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setMinimumSectionSize(12);
    // A heading too long for its column is cut at the end, and shows itself whole as tool tip.
    horizontalHeader()->setTextElideMode(Qt::ElideRight);
    horizontalHeader()->viewport()->installEventFilter(this);
    errors::on(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int) {
        if (!fitting_ && (QGuiApplication::mouseButtons() & Qt::LeftButton))
            emit columnResizedByUser(column);
    });
}

void Grid::setCols(int count) { model_.setColumns(count); }

void Grid::setSourceModel(QAbstractItemModel* model) { setModel(model); }

void Grid::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    choice_.attach();
}

void Grid::focusInEvent(QFocusEvent* event) {
    choice_.focusIn([this, event] { QTableView::focusInEvent(event); });
}

void Grid::focusOutEvent(QFocusEvent* event) {
    choice_.focusOut([this, event] { QTableView::focusOutEvent(event); });
}

void Grid::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    choice_.paintFocus();
}

void Grid::mousePressEvent(QMouseEvent* event) {
    choice_.mousePress([this, event] { QTableView::mousePressEvent(event); });
}

QItemSelectionModel::SelectionFlags Grid::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    return choice_.command(QTableView::selectionCommand(index, event));
}

int Grid::twipsToPixels(int twips) const { return qRound(twips * logicalDpiX() / 1440.0); }
int Grid::pixelsToTwips(int pixels) const { return qRound(pixels * 1440.0 / logicalDpiX()); }

int Grid::colWidthTwips(int column) const { return pixelsToTwips(columnWidth(column)); }

void Grid::setColWidthTwips(int column, int twips) { setColumnWidth(column, twipsToPixels(twips)); }

void Grid::ensureColumnFits(int column, const QString& sample) {
    const int needed = fontMetrics().horizontalAdvance(sample) + 2 * fontMetrics().averageCharWidth() + 4;
    if (columnWidth(column) < needed) setColumnWidth(column, needed);
}

void Grid::ensureColumnFits(int column, const QStringList& samples) {
    for (const QString& sample : samples) ensureColumnFits(column, sample);
}

QStringList everyMonth(const std::function<QString(const QDateTime&)>& format) {
    QStringList texts;
    for (int month = 1; month <= 12; ++month) texts << format(QDateTime(QDate(2026, month, 28), QTime(23, 58, 58)));
    return texts;
}

void Grid::ensureHeadingsFit() {
    for (int c = 0; c < cols(); ++c) {
        const int needed = horizontalHeader()->sectionSizeHint(c);
        if (columnWidth(c) < needed) setColumnWidth(c, needed);
    }
}

void Grid::setFitColumn(int column) {
    fitColumn_ = column;
    fit();
}

void Grid::setRowHeightTwips(int twips) {
    const int pixels = twipsToPixels(twips);
    verticalHeader()->setMinimumSectionSize(pixels);
    verticalHeader()->setDefaultSectionSize(pixels);
}

int Grid::rowHeightPixels() const { return verticalHeader()->defaultSectionSize(); }

void Grid::fit() {
    if (fitColumn_ < 0 || fitColumn_ >= cols()) return;
    int others = 0;
    for (int c = 0; c < cols(); ++c)
        if (c != fitColumn_) others += columnWidth(c);
    // Where the others leave too little, the column keeps room for its heading and a few words,
    // and the grid scrolls sideways.
    const int least = std::max(horizontalHeader()->sectionSizeHint(fitColumn_), fontMetrics().averageCharWidth() * 16);
    const int spare = std::max(viewport()->width() - others, least);
    fitting_ = true;
    setColumnWidth(fitColumn_, spare);
    fitting_ = false;
}

QString Grid::headingToolTip(int column) const {
    const QString tip = model()->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
    if (!tip.isEmpty()) return tip;
    const QString text = model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    if (text.isEmpty()) return {};
    const QHeaderView* header = horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.text = text;
    option.section = column;
    const QSize needed = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
    return needed.width() > header->sectionSize(column) ? plainToolTip(text) : QString();
}

bool Grid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && watched == horizontalHeader()->viewport()) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int column = horizontalHeader()->logicalIndexAt(help->pos());
        const QString tip = column < 0 ? QString() : headingToolTip(column);
        if (tip.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(help->globalPos(), tip, horizontalHeader()->viewport());
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void Grid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    errors::guarded([this] { fit(); });
}

qint64 Grid::selectedRowData(qint64 none) const {
    const int r = selectedRow();
    return r < 0 ? none : model()->index(r, 0).data(kRowDataRole).toLongLong();
}

int Grid::selectedRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void Grid::selectRow(int row) {
    if (row < 0 || row >= rows()) return;
    setCurrentIndex(model()->index(row, 0));
    QTableView::selectRow(row);
}

}  // namespace widgets
