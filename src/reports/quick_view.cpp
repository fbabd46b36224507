#include "reports/quick_view.h"

#include "core/settings.h"
#include "errors/framework.h"
#include "errors/guard.h"
#include "reports/csv.h"
#include "widgets/file_dialogs.h"
#include "widgets/layout.h"
#include "widgets/wait_cursor.h"

#include <unordered_map>

namespace reports {

using namespace widgets;

QString quickViewText(const core::Regional& regional, const QString& commoditySingular, const QDate& first,
                      const QDate& last, const std::vector<store::QuickViewUnit>& units,
                      const std::vector<store::QuickViewStay>& stays) {
    const qint64 days = std::max<qint64>(0, first.daysTo(last) + 1);
    QString text = QStringLiteral("X's indicate a booking for the given date and %1.").arg(commoditySingular);
    text += csv::kLineEnd;
    text += QStringLiteral("Dates: ") + regional.shortDate(first) + QStringLiteral(" to ") + regional.shortDate(last) +
            QStringLiteral(", ");
    for (qint64 d = 0; d < days; ++d) text += regional.shortDate(first.addDays(d)) + QStringLiteral(", ");
    text += csv::kLineEnd;
    // The days each unit is held, as one flag a day of the range.
    std::unordered_map<qint64, std::vector<bool>> held;
    for (const auto& s : stays) {
        auto& flags = held[s.unitId];
        flags.resize(static_cast<size_t>(days));
        const qint64 from = std::max<qint64>(0, first.daysTo(s.first));
        const qint64 to = std::min(days - 1, first.daysTo(s.last));
        for (qint64 d = from; d <= to; ++d) flags[static_cast<size_t>(d)] = true;
    }
    for (const auto& u : units) {
        text += csv::q(u.name) + QStringLiteral(", ");
        const auto found = held.find(u.id);
        for (qint64 d = 0; d < days; ++d)
            text += found != held.end() && found->second[static_cast<size_t>(d)] ? QStringLiteral("X,")
                                                                                 : QStringLiteral(",");
        text += csv::kLineEnd;
    }
    return text;
}

namespace {

QString askForFile(QWidget* owner) {
    SaveFileRequest request;
    request.filter = QStringLiteral("CSV (*.csv)|*.csv|Text documents (*.txt)|*.txt");
    request.placement = 0;
    return VBGetSaveFileName(owner, request) ? request.fileName : QString();
}

}  // namespace

QuickViewDialog::QuickViewDialog(Ui& ui, QWidget* parent) : QDialog(parent), chooseFile(askForFile), ui_(ui) {
    const errors::Trap trap{"frmReservationQuickView", {}, "Form_Load"};
    errors::loadNotice("frmReservationQuickView", errors::kKindWindow, trapInstanceID);
    setObjectName(QStringLiteral("frmReservationQuickView"));
    setWindowTitle(tr("Reservation Quick View"));
    widgets::fixedFrame(*this);
    dtArrive = new DatePicker(QStringLiteral("dtArrive"), ui.ctx.regional);
    dtDepart = new DatePicker(QStringLiteral("dtDepart"), ui.ctx.regional);
    const QDate today = ui.ctx.clock.today();
    dtArrive->setValue(today.addMonths(-1));  // the last day of a shorter month where the day is missing
    dtDepart->setValue(today);
    cmdOK = button(tr("OK"), QStringLiteral("cmdOK"));
    cmdCancel = button(tr("&Cancel"), QStringLiteral("cmdCancel"));
    setLayout(column({form({{tr("Start Date:"), dtArrive, QStringLiteral("lblArrive")},
                            {tr("End Date:"), dtDepart, QStringLiteral("lblDepart")}}),
                      buttons({cmdOK, cmdCancel})}));
    makeDefault(cmdOK);
    tabOrder({dtArrive, dtDepart, cmdOK, cmdCancel});
    errors::on(cmdOK, &QPushButton::clicked, this, &QuickViewDialog::cmdOK_Click);
    errors::on(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    // Wide enough for the caption in the title bar beside its buttons.
    setFixedSize(sizeHint().expandedTo(QSize(fontMetrics().horizontalAdvance(windowTitle()) + 140, 0)));
}

QuickViewDialog::~QuickViewDialog() { errors::NotifyObjectUnload("frmReservationQuickView", trapInstanceID); }

void QuickViewDialog::cmdOK_Click() {
    const errors::Trap trap{"frmReservationQuickView"};
    auto& ctx = ui_.ctx;
    if (!TypedBox::commitAll({dtArrive, dtDepart}, ctx.prompts)) return;
    const QString path = chooseFile(this);
    if (path.isEmpty()) {
        reject();
        return;
    }
    const QDate first = dtArrive->value();
    const QDate last = dtDepart->value();
    bool written = false;
    {
        const WaitCursor wait;
        const QString text =
            quickViewText(ctx.regional, core::commodityWords(ctx.settings).singular, first, last,
                          store::quickViewUnits(ctx.db()), store::quickViewStays(ctx.db(), first, last));
        // The old file is replaced only once the new one is whole.
        csv::Writer out(path);
        written = out.open() && (out.raw(text), out.commit());
    }
    if (!written) {
        ctx.prompts.tell(tr("Unable to write to file."), core::Icon::Critical);
        return;  // the dialog stays, with its dates, for another file
    }
    accept();
}

bool mnuFileExportThisMonthView_Click(Ui& ui, QWidget* owner) {
    const errors::Trap trap{"frmMain"};
    QuickViewDialog dialog(ui, owner);
    return ui.modal.exec(dialog) == QDialog::Accepted;
}

}  // namespace reports
