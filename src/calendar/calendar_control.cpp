#include "calendar/calendar_control.h"

#include "errors/framework.h"
#include "errors/guard.h"
#include "store/departures.h"
#include "widgets/grid_layout.h"
#include "widgets/layout.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace calendar {

using namespace widgets;
using errors::on;

namespace {
constexpr int kDefaultColumnTwips = 1800;
constexpr int kDayColumnTwips = 1300;
const QColor kDeparture(0xFF, 0xFF, 0x00);

// A swatch of the key, in a colour of its own or (with an invalid colour) in the grid's own
// cell colour, which follows the desktop's palette.
QWidget* swatch(const QColor& colour, const QString& name) {
    auto* w = new QFrame;
    w->setObjectName(name);
    w->setFrameShape(QFrame::Box);
    w->setFixedSize(17, 17);
    w->setAutoFillBackground(true);
    if (colour.isValid()) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, colour);
        w->setPalette(p);
    } else {
        w->setBackgroundRole(QPalette::Base);
    }
    return w;
}

QToolButton* arrow(Qt::ArrowType type, const QString& name) {
    auto* b = new QToolButton;
    b->setObjectName(name);
    b->setArrowType(type);
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
}  // namespace

CalendarControl::CalendarControl(Ui& ui, QWidget* parent) : QWidget(parent), ui_(ui) {
    errors::loadNotice("Calendar", errors::kKindControl, trapInstanceID);
    errors::registerModuleDump("Calendar", [this] { return DumpModuleVariables(); });
    setObjectName(QStringLiteral("MainCalendar"));

    Label2 = instructions(QString(), QStringLiteral("Label2"));
    Label1_0 = plainLabel(QString(), QStringLiteral("Label1_0"));
    Label1_0->setAlignment(Qt::AlignCenter);
    QFont bold = Label1_0->font();
    bold.setBold(true);
    Label1_0->setFont(bold);
    DTPicker1 = new DatePicker(QStringLiteral("DTPicker1"), ui.ctx.regional);
    DTPicker1->setFieldName(tr("date"));
    g = new Grid(QStringLiteral("g"));
    g->setAlternatingRowColors(false);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setRowHeightTwips(RowHeight);
    g->horizontalHeader()->setDefaultSectionSize(g->twipsToPixels(kDefaultColumnTwips));
    g->viewport()->setMouseTracking(true);
    g->horizontalHeader()->setMouseTracking(true);
    g->viewport()->installEventFilter(this);
    g->horizontalHeader()->installEventFilter(this);
    g->horizontalHeader()->viewport()->installEventFilter(this);
    g->setColumnWidth(0, g->twipsToPixels(kDayColumnTwips));

    // The day arrows: a step of either moves the first day by one, whatever its size.
    ScrollDate = new QScrollBar(Qt::Vertical, this);
    ScrollDate->setObjectName(QStringLiteral("ScrollDate"));
    ScrollDate->hide();
    cmdDayUp = arrow(Qt::UpArrow, QStringLiteral("ScrollDate_Up"));
    cmdDayDown = arrow(Qt::DownArrow, QStringLiteral("ScrollDate_Down"));
    HScroll = new QScrollBar(Qt::Horizontal);
    HScroll->setObjectName(QStringLiteral("HScroll"));

    auto* key = new QWidget;
    picKey = key;
    picKey->setObjectName(QStringLiteral("picKey"));
    picKey->setLayout(tight(row({swatch(kDeparture, QStringLiteral("Picture1_0")), plainLabel(tr("Tour"), QStringLiteral("Label1_1")),
                                 Space{16}, swatch(QColor(), QStringLiteral("Picture1_1")),
                                 plainLabel(tr("Available"), QStringLiteral("Label1_2"))})));
    auto* picBack = new QWidget;
    picBack->setObjectName(QStringLiteral("picBack"));
    picBack->setLayout(tight(column({row({cmdDayUp, DTPicker1, Label1_0, Stretch{}}), g, row({cmdDayDown, HScroll})}, 2)));
    setLayout(tight(column({Label2, picBack, row({Stretch{}, picKey})})));

    picTooltip = new QFrame(this);
    picTooltip->setObjectName(QStringLiteral("picTooltip"));
    picTooltip->setFrameShape(QFrame::Box);
    picTooltip->setAutoFillBackground(true);
    lblTooltip = plainLabel(QString(), QStringLiteral("lblTooltip"));
    lblTooltip->setAutoFillBackground(true);
    lblTooltip->setBackgroundRole(QPalette::ToolTipBase);
    lblTooltip->setForegroundRole(QPalette::ToolTipText);
    lblTooltip->setMargin(2);
    picTooltip->setLayout(column({lblTooltip}));
    picTooltip->layout()->setContentsMargins(1, 1, 1, 1);
    picTooltip->hide();

    on(cmdDayUp, &QToolButton::clicked, this, [this] { ScrollDate->triggerAction(QAbstractSlider::SliderSingleStepSub); });
    on(cmdDayDown, &QToolButton::clicked, this, [this] { ScrollDate->triggerAction(QAbstractSlider::SliderSingleStepAdd); });
    on(ScrollDate, &QScrollBar::valueChanged, this, &CalendarControl::ScrollDate_Change);
    on(HScroll, &QScrollBar::valueChanged, this, [this] { scheduleRefresh(); });
    on(DTPicker1, &widgets::DatePicker::dateChanged, this, [this](const QDate& date) {
        const errors::Trap trap{"Calendar", {}, "DTPicker1_Change"};
        dtDate = date;
        scheduleRefresh();
    });
    // Enter reads a date typed into the box, and refuses text that is no date; leaving the box
    // reads it quietly.
    on(DTPicker1, &QLineEdit::returnPressed, this, [this] {
        const errors::Trap trap{"Calendar", {}, "DTPicker1_Change"};
        DTPicker1->commit(ui_.ctx.prompts);
    });
    on(g, &Grid::columnResizedByUser, this, [this] { userResized_ = true; });
    on(g, &QTableView::doubleClicked, this, &CalendarControl::g_DblClick);
    // Enter on the current cell does what a double-click on it does.
    g->installEventFilter(this);
}

CalendarControl::~CalendarControl() {
    errors::unregisterModuleDump("Calendar");
    errors::NotifyObjectUnload("Calendar", trapInstanceID);
}

QString CalendarControl::DumpModuleVariables() const {
    using errors::dumpValue;
    using errors::FormatVariable;
    std::vector<errors::DumpValue> ids;
    for (const auto& row : aTourInstanceID)
        for (core::Id id : row) ids.push_back(dumpValue(id));
    const qint64 rowsBound = static_cast<qint64>(aTourInstanceID.size()) - 1;
    const qint64 colsBound = aTourInstanceID.empty() ? -1 : static_cast<qint64>(aTourInstanceID.front().size()) - 1;
    return FormatVariable(QStringLiteral("objConn"), errors::DumpValue::dataObject(ui_.ctx.hasDatabase())) +
           FormatVariable(QStringLiteral("dtDate"), dumpValue(dtDate)) +
           FormatVariable(QStringLiteral("iRows"), dumpValue(iRows)) +
           FormatVariable(QStringLiteral("RowHeight"), dumpValue(RowHeight)) +
           FormatVariable(QStringLiteral("CommodityName"), dumpValue(CommodityName)) +
           FormatVariable(QStringLiteral("bIncludeEndDate"), dumpValue(bIncludeEndDate)) +
           FormatVariable(QStringLiteral("iLastScrollPos"), dumpValue(iLastScrollPos)) +
           FormatVariable(QStringLiteral("iMaxCols"), dumpValue(iMaxCols)) +
           FormatVariable(QStringLiteral("aTourInstanceID"),
                          aTourInstanceID.empty() ? errors::DumpValue::unallocatedArray()
                                                  : errors::DumpValue::array({{0, rowsBound}, {0, colsBound}}, ids));
}

QString CalendarControl::instructionsText() const {
    return tr("Instructions - you are currently viewing the availability of your ") + CommodityName +
           tr(" over a date range. To change the date range click the up/down arrow buttons. ");
}

void CalendarControl::captions() {
    const QSignalBlocker quiet(DTPicker1);
    DTPicker1->setValue(dtDate);
    Label1_0->setText(CommodityName);
    Label2->setText(instructionsText());
}

void CalendarControl::Setup() {
    const errors::Trap trap{"Calendar"};
    dtDate = ui_.ctx.clock.today();
    {
        const QSignalBlocker quiet(ScrollDate);
        ScrollDate->setRange(0, 32767);
        ScrollDate->setValue(16384);
    }
    iLastScrollPos = ScrollDate->value();
    iMaxCols = 10;
    {
        const QSignalBlocker quiet(HScroll);
        HScroll->setMinimum(0);
        HScroll->setValue(0);
    }
    bIncludeEndDate = false;
}

std::vector<int> CalendarControl::widths() const {
    std::vector<int> w;
    for (int c = 0; c < g->cols(); ++c) w.push_back(g->columnWidth(c));
    return w;
}

void CalendarControl::InitHeaders() {
    const errors::Trap trap{"Calendar"};
    captions();
    const auto tours = store::tourNames(ui_.ctx.db());
    iRoomCount = static_cast<qint64>(tours.size());
    trap.locals(NAMED(iRoomCount));
    // Every tour gets a column at the widths the grid has, or has stored for that position.
    const auto before = widths();
    g->setCols(static_cast<int>(iRoomCount) + 1);
    for (int c = 0; c < g->cols(); ++c)
        g->setColumnWidth(c, c < static_cast<int>(before.size()) ? before[static_cast<size_t>(c)]
                                                                 : g->horizontalHeader()->defaultSectionSize());
    LoadGridLayout(*g, ui_.ctx.settings);
    // The page: as many tours as fit wholly into the width beside the day column.
    const int room = g->viewport()->width();
    int used = g->columnWidth(0);
    int fit = 0;
    for (int n = 1; n <= iRoomCount; ++n) {
        used += g->columnWidth(n);
        if (used > room) break;
        fit = n;
    }
    if (fit > 0) iMaxCols = fit;
    const auto kept = widths();
    g->setCols(iMaxCols + 1);
    for (int c = 0; c < g->cols(); ++c)
        if (c < static_cast<int>(kept.size())) g->setColumnWidth(c, kept[static_cast<size_t>(c)]);
    layoutRows();
    {
        const QSignalBlocker quiet(HScroll);
        HScroll->setRange(0, static_cast<int>(std::max<qint64>(iRoomCount - iMaxCols, 0)));
        HScroll->setPageStep(iMaxCols);
    }
    LoadGridLayout(*g, ui_.ctx.settings);
    Refresh();
}

void CalendarControl::layoutRows() {
    // As many day rows as fill the grid's height, below the header row.
    const int height = g->viewport()->height();
    const int day = std::max(g->rowHeightPixels(), 1);
    iRows = std::max(height / day, 1) + 1;
}

void CalendarControl::Refresh() {
    const errors::Trap trap{"Calendar"};
    captions();
    if (!ui_.ctx.hasDatabase()) return;
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    refill();
}

void CalendarControl::scheduleRefresh() {
    if (pending_) return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
        errors::guarded([this] {
            pending_ = false;
            Refresh();
        });
    });
}

void CalendarControl::headers(const std::vector<store::TourName>& tours) {
    const int first = HScroll->value();
    columnTour_.assign(static_cast<size_t>(g->cols()), 0);
    auto& model = g->grid();
    model.setHeader(0, QString(), Qt::AlignHCenter | Qt::AlignTop);
    for (int c = 1; c < g->cols(); ++c) {
        const size_t n = static_cast<size_t>(first + c - 1);
        const bool shown = n < tours.size();
        model.setHeader(c, shown ? tours[n].name : QString(), Qt::AlignHCenter | Qt::AlignTop);
        columnTour_[static_cast<size_t>(c)] = shown ? tours[n].id : 0;
    }
}

void CalendarControl::refill() {
    const errors::Trap trap{"Calendar", {}, "Refresh"};
    stale_ = false;
    // Before the first InitHeaders the grid has no columns to fill.
    if (g->cols() == 0) return;
    const auto tours = store::tourNames(ui_.ctx.db());
    iRoomCount = static_cast<qint64>(tours.size());
    {
        const QSignalBlocker quiet(HScroll);
        HScroll->setRange(0, static_cast<int>(std::max<qint64>(iRoomCount - iMaxCols, 0)));
    }
    const auto saved = widths();
    headers(tours);
    const int cols = g->cols();
    const int dayRows = std::max(iRows - 1, 0);
    const QDate last = dtDate.addDays(dayRows - 1);
    trap.locals(NAMED(iRoomCount, dtDate, last));

    std::vector<GridRow> rows(static_cast<size_t>(dayRows));
    for (int n = 0; n < dayRows; ++n) {
        auto& r = rows[static_cast<size_t>(n)];
        r.cells.resize(static_cast<size_t>(cols));
        r.cells[0] = {ui_.ctx.regional.shortDate(dtDate.addDays(n)), Qt::AlignCenter};
    }
    aTourInstanceID.assign(static_cast<size_t>(dayRows + 1), std::vector<core::Id>(static_cast<size_t>(cols), 0));
    hover_.clear();

    std::vector<core::Id> page;
    std::unordered_map<core::Id, int> columnOf;
    for (int c = 1; c < cols; ++c) {
        const core::Id tour = columnTour_[static_cast<size_t>(c)];
        if (tour == 0 || columnOf.count(tour)) continue;
        page.push_back(tour);
        columnOf[tour] = c;
    }
    if (dayRows > 0) {
        // In date order, so that of two departures of one tour on one day the later keeps the cell.
        for (const auto& d : store::calendarDepartures(ui_.ctx.db(), page, dtDate, last)) {
            const auto at = columnOf.find(d.tourId);
            if (at == columnOf.end()) continue;
            const int c = at->second;
            const qint64 from = std::max<qint64>(dtDate.daysTo(d.from), 0);
            const qint64 to = std::min<qint64>(dtDate.daysTo(d.to), dayRows - 1);
            for (qint64 n = from; n <= to; ++n) {
                rows[static_cast<size_t>(n)].cells[static_cast<size_t>(c)] = {d.name, Qt::AlignLeft | Qt::AlignVCenter,
                                                                               kDeparture};
                aTourInstanceID[static_cast<size_t>(n + 1)][static_cast<size_t>(c)] = d.id;
            }
            hover_[d.id] = {d.name, d.bookings, d.adults, d.maxPeople};
        }
    }
    g->grid().setRows(std::move(rows));
    for (int c = 0; c < cols && c < static_cast<int>(saved.size()); ++c) g->setColumnWidth(c, saved[static_cast<size_t>(c)]);
}

core::Id CalendarControl::departureAt(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(aTourInstanceID.size())) return 0;
    const auto& cells = aTourInstanceID[static_cast<size_t>(row)];
    if (column < 0 || column >= static_cast<int>(cells.size())) return 0;
    return cells[static_cast<size_t>(column)];
}

QString CalendarControl::hoverText(int row, int column) const {
    if (row == 0) return column > 0 && column < g->cols() ? g->grid().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
    const core::Id id = departureAt(row, column);
    if (id == 0) return {};
    const auto it = hover_.find(id);
    if (it == hover_.end() || it->second.bookings == 0) return {};
    return it->second.name + QStringLiteral(" - ") + QString::number(it->second.adults) + QLatin1Char('/') +
           QString::number(it->second.maxPeople);
}

void CalendarControl::ScrollDate_Change(int value) {
    const errors::Trap trap{"Calendar", NAMED(value)};
    if (value == iLastScrollPos) return;
    dtDate = dtDate.addDays(iLastScrollPos < value ? 1 : -1);
    iLastScrollPos = value;
    scheduleRefresh();
}

void CalendarControl::SaveCalendarGridLayout() {
    const errors::Trap trap{"Calendar"};
    SaveGridLayout(*g, ui_.ctx.settings);
}

void CalendarControl::g_AfterUserResize() {
    const errors::Trap trap{"Calendar"};
    SaveCalendarGridLayout();
    InitHeaders();
}

void CalendarControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    errors::guarded([this] {
        if (!ui_.ctx.hasDatabase()) return;
        // The page and the rows follow the new size once the layout has settled.
        if (pendingInit_) return;
        pendingInit_ = true;
        QTimer::singleShot(0, this, [this] {
            errors::guarded([this] {
                pendingInit_ = false;
                InitHeaders();
            });
        });
    });
}

void CalendarControl::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    errors::guarded([this] {
        if (stale_ && ui_.ctx.hasDatabase()) Refresh();
    });
}

void CalendarControl::showBox(const QString& text, QPoint at) {
    lblTooltip->setText(text);
    picTooltip->adjustSize();
    at.setX(std::clamp(at.x(), 0, std::max(width() - picTooltip->width(), 0)));
    at.setY(std::clamp(at.y(), 0, std::max(height() - picTooltip->height(), 0)));
    picTooltip->move(at);
    picTooltip->raise();
    picTooltip->show();
}

void CalendarControl::pointerAt(QWidget* source, const QPoint& pos) {
    const errors::Trap trap{"Calendar", {}, "g_MouseMove"};
    const QPoint here = source->mapTo(this, pos);
    const int twip = g->twipsToPixels(1000);
    int row = -1;
    int column = -1;
    if (source == g->viewport()) {
        const QModelIndex index = g->indexAt(pos);
        if (index.isValid()) {
            row = index.row() + 1;
            column = index.column();
        }
    } else {
        row = 0;
        column = g->horizontalHeader()->logicalIndexAt(pos);
    }
    const QString text = row < 0 ? QString() : hoverText(row, column);
    if (text.isEmpty()) {
        picTooltip->hide();
        return;
    }
    // Above the pointer: to its left over a heading, at it over a day.
    if (row == 0) showBox(text, here + QPoint(-twip * 83 / 100, -twip * 46 / 100));
    else showBox(text, here + QPoint(-twip * 3 / 100, -twip * 71 / 100));
}

void CalendarControl::g_DblClick(const QModelIndex& index) {
    const errors::Trap trap{"Calendar"};
    if (index.isValid() && index.column() > 0) emit CalendarClick(departureAt(index.row() + 1, index.column()));
}

bool CalendarControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == g && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            errors::guarded([this] { g_DblClick(g->currentIndex()); });
            return true;
        }
    }
    auto* source = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::MouseMove && source && source != g->horizontalHeader()) {
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        errors::guarded([&] { pointerAt(source, pos); });
    } else if (event->type() == QEvent::Leave) {
        picTooltip->hide();
    } else if (event->type() == QEvent::ToolTip && watched == g->horizontalHeader()->viewport()) {
        return true;  // the box that follows the pointer names the tour in full

    } else if (event->type() == QEvent::MouseButtonRelease && watched == g->horizontalHeader()->viewport() &&
               userResized_) {
        userResized_ = false;
        errors::guarded([this] { g_AfterUserResize(); });
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace calendar
