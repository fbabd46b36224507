#include "widgets/card_number_box.h"
#include "support/fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using widgets::CardNumberBox;

// The card box and a line edit side by side on a window, for the same keys to be given to both.
struct Boxes {
    explicit Boxes(int maxLength = widgets::kTextLength) {
        card = new CardNumberBox(QStringLiteral("txtCreditCardNo"), maxLength);
        line = new QLineEdit;
        line->setMaxLength(maxLength);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(card);
        layout->addWidget(line);
        layout->addWidget(button = new QPushButton(QStringLiteral("&Next")));
        window.show();
        QApplication::setActiveWindow(&window);
    }
    QWidget window;
    CardNumberBox* card;
    QLineEdit* line;
    QPushButton* button;
};

// A key of an edit script: a text typed, or a key with its modifiers.
struct Key {
    const char* text = nullptr;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
Key typed(const char* text) {
    return {text};
}
Key key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {nullptr, k, modifiers};
}

void give(QWidget* box, const Key& k) {
    box->setFocus();
    if (k.text) {
        for (const QChar ch : QString::fromUtf8(k.text)) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &press);
        }
    } else {
        QTest::keyClick(box, k.key, k.modifiers);
    }
}

// Typing, deleting, moving and selecting give the text and cursor that a line edit gives, and every
// change leaves nothing behind in the buffer.
TEST(CardNumberBox, EditsAsALineEditAndOverwritesWhatEachChangeFrees) {
    struct Case {
        const char* name;
        std::vector<Key> keys;
        int maxLength = widgets::kTextLength;
    };
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const std::vector<Case> cases{
        {"typed", {typed("4111 1111 1111 1111")}},
        {"backspaced", {typed("4111 1111 1111 1111"), key(Qt::Key_Backspace), key(Qt::Key_Backspace)}},
        {"deleted inside", {typed("4111 1111"), key(Qt::Key_Left), key(Qt::Key_Left), key(Qt::Key_Delete)}},
        {"inserted at the start", {typed("1111"), key(Qt::Key_Home), typed("4")}},
        {"selected by keys and typed over", {typed("4111 1111 1111 1112"), key(Qt::Key_Left, shift), typed("1")}},
        {"selected to the start and deleted",
         {typed("4111 1111"), key(Qt::Key_Left), key(Qt::Key_Home, shift), key(Qt::Key_Delete)}},
        {"all selected and typed over",
         {typed("4111 1111 1111 1112"), key(Qt::Key_A, Qt::ControlModifier), typed("5")}},
        {"all selected and backspaced",
         {typed("4111 1111"), key(Qt::Key_A, Qt::ControlModifier), key(Qt::Key_Backspace)}},
        {"a selection left by an arrow",
         {typed("4111"), key(Qt::Key_A, Qt::ControlModifier), key(Qt::Key_Left), typed("5")}},
        {"backspace at the start and delete at the end",
         {typed("41"), key(Qt::Key_Delete), key(Qt::Key_Home), key(Qt::Key_Backspace), key(Qt::Key_End), typed("1")}},
        {"letters and signs as typed", {typed("4111-x1é")}},
        {"cut at the length", {typed("4111 1111 1111"), key(Qt::Key_Home), typed("99")}, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(c.maxLength);
        for (const auto& k : c.keys) {
            give(b.card, k);
            give(b.line, k);
            EXPECT_EQ(test::leftInBuffer(*b.card), QString());
        }
        EXPECT_EQ(b.card->text(), b.line->text());
        EXPECT_EQ(b.card->cursorPosition(), b.line->cursorPosition());
        EXPECT_EQ(b.card->hasSelectedText(), b.line->hasSelectedText());
    }
}

TEST(CardNumberBox, TheProgramsTextReplacesWhatWasTypedAndLooksLikeALineEdit) {
    Boxes b;
    int changes = 0;
    QObject::connect(b.card, &CardNumberBox::textChanged, [&] { ++changes; });
    give(b.card, typed("4111 1111 1111 1111"));
    EXPECT_EQ(changes, 19);
    b.card->setText(QStringLiteral("\u2022\u2022\u2022\u2022 1111"));
    EXPECT_EQ(changes, 20);
    EXPECT_EQ(b.card->text(), QStringLiteral("\u2022\u2022\u2022\u2022 1111"));
    EXPECT_EQ(test::leftInBuffer(*b.card), QString());
    b.card->clear();
    EXPECT_EQ(changes, 21);
    EXPECT_TRUE(b.card->isBlank());
    EXPECT_TRUE(std::all_of(b.card->storage().begin(), b.card->storage().end(), [](QChar c) { return c.isNull(); }));
    EXPECT_EQ(b.card->sizeHint(), b.line->sizeHint());
    EXPECT_EQ(b.card->minimumSizeHint(), b.line->minimumSizeHint());

    // A click puts the cursor where it lands; a double click selects the whole text.
    give(b.card, typed("4111"));
    const QPoint left = b.card->rect().topLeft() + QPoint(1, b.card->height() / 2);
    QTest::mouseClick(b.card, Qt::LeftButton, {}, left);
    EXPECT_EQ(b.card->cursorPosition(), 0);
    QTest::mouseDClick(b.card, Qt::LeftButton, {}, left);
    give(b.card, typed("5"));
    EXPECT_EQ(b.card->text(), QStringLiteral("5"));
}

// The keys of the box are its own while it has the focus; Alt and a letter still reach the
// access key of the window.
TEST(CardNumberBox, KeepsItsKeysFromTheWindowsShortcutsButNotTheAccessKeys) {
    Boxes b;
    int deletes = 0;
    auto* remove = new QAction(&b.window);
    remove->setShortcut(Qt::Key_Delete);
    b.window.addAction(remove);
    QObject::connect(remove, &QAction::triggered, [&] { ++deletes; });
    give(b.card, typed("41"));
    give(b.card, key(Qt::Key_Left));
    give(b.card, key(Qt::Key_Delete));
    EXPECT_EQ(deletes, 0);
    EXPECT_EQ(b.card->text(), QStringLiteral("4"));
    // The access key's animated click comes from the event loop.
    QSignalSpy clicked(b.button, &QPushButton::clicked);
    give(b.card, key(Qt::Key_N, Qt::AltModifier));
    if (clicked.isEmpty()) clicked.wait(2000);
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_EQ(b.card->text(), QStringLiteral("4"));
}

// Text comes in from the clipboard once, without its line breaks; nothing goes out: not to the
// clipboard, not to the input method, not to the accessibility interface, and there is no undo.
TEST(CardNumberBox, TakesTextFromTheClipboardAndGivesNothingOut) {
    Boxes b(24);
    auto* clipboard = QGuiApplication::clipboard();
    struct Case {
        const char* name;
        std::function<void()> put;
        const char* pasted;
    };
    const std::vector<Case> cases{
        {"text", [&] { clipboard->setText(QStringLiteral("4111 1111\n1111 1111\r\n")); }, "4111 11111111 1111"},
        {"too long", [&] { clipboard->setText(QString(30, QLatin1Char('4'))); }, "444444444444444444444444"},
        {"nothing", [&] { clipboard->clear(); }, ""},
        {"an image", [&] { clipboard->setImage(QImage(4, 4, QImage::Format_RGB32)); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        b.card->clear();
        c.put();
        give(b.card, key(Qt::Key_V, Qt::ControlModifier));
        EXPECT_EQ(b.card->text(), QString::fromUtf8(c.pasted));
        EXPECT_EQ(test::leftInBuffer(*b.card), QString());
    }

    b.card->setText(QStringLiteral("4111 1111"));
    clipboard->setText(QStringLiteral("before"));
    for (const auto k : {Qt::Key_C, Qt::Key_X, Qt::Key_Insert}) {
        give(b.card, key(Qt::Key_A, Qt::ControlModifier));
        give(b.card, key(k, Qt::ControlModifier));
    }
    EXPECT_EQ(clipboard->text(), QStringLiteral("before"));
    EXPECT_EQ(b.card->text(), QStringLiteral("4111 1111"));
    give(b.card, key(Qt::Key_End));
    give(b.card, key(Qt::Key_Backspace));
    give(b.card, key(Qt::Key_Z, Qt::ControlModifier));
    EXPECT_EQ(b.card->text(), QStringLiteral("4111 111"));
    give(b.card, key(Qt::Key_A, Qt::ControlModifier));
    for (const auto query :
         {Qt::ImSurroundingText, Qt::ImCurrentSelection, Qt::ImTextBeforeCursor, Qt::ImTextAfterCursor})
        EXPECT_EQ(b.card->inputMethodQuery(query).toString(), QString()) << int(query);
    auto* accessible = QAccessible::queryAccessibleInterface(b.card);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Value).contains(QStringLiteral("111")));
    EXPECT_FALSE(accessible->text(QAccessible::Name).contains(QStringLiteral("111")));
}

}  // namespace
