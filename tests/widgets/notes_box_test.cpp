#include "widgets/notes_box.h"
#include "widgets/text_columns.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Source {
    const char* what;
    std::function<QMimeData*()> make;
    QString pasted;  // what the box holds afterwards, after "ab|" with the cursor at the bar
};

std::vector<Source> sources() {
    return {
        {"an empty source (a clipboard nobody owns)", [] { return new QMimeData; }, QStringLiteral("ab")},
        {"a picture",
         [] {
             auto* m = new QMimeData;
             m->setImageData(QImage(4, 4, QImage::Format_RGB32));
             return m;
         },
         QStringLiteral("ab")},
        {"empty text",
         [] {
             auto* m = new QMimeData;
             m->setText(QString());
             return m;
         },
         QStringLiteral("ab")},
        {"a list of files",
         [] {
             auto* m = new QMimeData;
             m->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a b.txt"))});
             return m;
         },
         QStringLiteral("abfile:///tmp/a b.txt")},
        {"text with markup", [] {
             auto* m = new QMimeData;
             m->setHtml(QStringLiteral("<b>bold</b>"));
             m->setText(QStringLiteral("bold"));
             return m;
         },
         QStringLiteral("abbold")},
    };
}

TEST(NotesBox, PastesAndTakesDropsOfTextThatIsThereOnly) {
    for (const Source& s : sources()) {
        for (const bool drop : {false, true}) {
            widgets::NotesBox box(QStringLiteral("txtNotes"));
            box.show();
            box.setFocus();
            box.setPlainText(QStringLiteral("ab"));
            box.moveCursor(QTextCursor::End);
            if (drop) {
                std::unique_ptr<QMimeData> data(s.make());
                const QPoint at = box.viewport()->rect().center();
                QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
                QCoreApplication::sendEvent(box.viewport(), &enter);
                QDropEvent dropped(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, {});
                QCoreApplication::sendEvent(box.viewport(), &dropped);
                // A drop lands where it is let go: only what it adds is compared.
                EXPECT_EQ(box.toPlainText().size(), s.pasted.size()) << s.what << " dropped";
            } else {
                QGuiApplication::clipboard()->setMimeData(s.make());
                QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
                EXPECT_EQ(box.toPlainText().toStdString(), s.pasted.toStdString()) << s.what << " pasted";
                QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
                EXPECT_EQ(box.toPlainText().size(), 2 * s.pasted.size() - 2) << s.what << " pasted by Shift+Insert";
            }
        }
    }
}

TEST(NotesBox, TabMovesOnAndThePasteIsCutAtTheLength) {
    QWidget window;
    auto* box = new widgets::NotesBox(QStringLiteral("txtNotes"), &window);
    auto* next = new widgets::NotesBox(QStringLiteral("txtNext"), &window);
    window.show();
    QApplication::setActiveWindow(&window);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(box->toPlainText().isEmpty());
    EXPECT_TRUE(next->hasFocus());

    QGuiApplication::clipboard()->setText(QString(widgets::kNotesLength + 10, QLatin1Char('x')));
    QTest::keyClick(next, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(next->toPlainText().size(), widgets::kNotesLength);
}

}  // namespace
