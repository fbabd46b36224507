#include "support/fixture.h"
#include "widgets/layout.h"
#include "widgets/message_box.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A window that grows while shown moves up as far as it must, and no further, to stay on the
// screen; one taller than the screen keeps its top on it.
TEST(Placement, AWindowThatGrowsStaysOnTheScreen) {
    QDialog dialog;
    widgets::keepOnScreen(dialog);
    const QRect area = dialog.screen()->availableGeometry();
    dialog.resize(300, 100);
    dialog.move(area.left() + 40, area.bottom() - 150);
    dialog.show();
    QCoreApplication::processEvents();
    const QRect before = dialog.frameGeometry();
    ASSERT_LE(before.bottom(), area.bottom());

    dialog.resize(300, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.frameGeometry().bottom(), area.bottom());
    EXPECT_EQ(dialog.frameGeometry().left(), before.left());

    dialog.resize(300, area.height() + 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.frameGeometry().top(), area.top());
}

// Before its window is shown, a message stands in the middle of the screen, not over the place
// where that window will be.
TEST(Placement, AMessageBeforeItsWindowShowsIsCentredOnTheScreen) {
    QWidget hidden;
    hidden.setGeometry(0, 0, 200, 100);
    widgets::MessageBoxPrompter prompts(&hidden);
    QRect shown;
    QTimer::singleShot(0, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->frameGeometry();
            box->accept();
        }
    });
    prompts.tell(QStringLiteral("Unable to open database file"), core::Icon::Critical);
    ASSERT_FALSE(shown.isNull());
    const QPoint centre = hidden.screen()->availableGeometry().center();
    EXPECT_LE((shown.center() - centre).manhattanLength(), 4);
}

}  // namespace
