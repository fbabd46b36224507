#include "widgets/progress_dialog.h"
#include "widgets/layout.h"

#include <QCoreApplication>

#include <climits>

#include <algorithm>

namespace widgets {

ProgressDialog::ProgressDialog(const QString& caption, const QString& label, qint64 total, QWidget* parent)
    : QProgressDialog(label, tr("&Cancel"), 0, static_cast<int>(std::clamp<qint64>(total, 1, INT_MAX)), parent) {
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(caption);
    widgets::fixedFrame(*this);
    setWindowModality(Qt::ApplicationModal);
    // Wide enough for its caption and a bar that moves visibly.
    setMinimumWidth(360);
    setMinimumDuration(1000);
    setAutoClose(false);
    setAutoReset(false);
    setValue(0);
}

bool ProgressDialog::advance(qint64 done) {
    // The bar moves by steps of a 200th, which is also as often as the events are looked at.
    const qint64 total = maximum();
    const qint64 step = std::max<qint64>(total / 200, 1);
    if (done % step != 0 && done < total) return !wasCanceled();
    setValue(static_cast<int>(std::min(done, total)));
    QCoreApplication::processEvents(isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return !wasCanceled();
}

}  // namespace widgets
