#include "booking/booking_support.h"
#include "charges/card.h"
#include "charges/invoice.h"
#include "platform/card_seal.h"
#include "platform/key_files.h"
#include "support/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>


#include <gtest/gtest.h>

namespace {

TEST(CardCheck, TheCheckDigitTest) {
    test::Fixture f;
    struct Case {
        const char* number;
        bool valid;
    };
    for (const auto& c : std::vector<Case>{{"4111111111111111", true},
                                           {"4111111111111112", false},
                                           {"79927398713", true},
                                           {"00000000000000000000", true},   // 20 digits go through the test
                                           {"000000000000000000000", false}, // 21 do not
                                           {"4111x11111111111", false},
                                           {"", false},
                                           {"   ", false}}) {
        EXPECT_EQ(charges::IsValidCreditCardNumber(QString::fromLatin1(c.number), f.regional), c.valid) << c.number;
    }
    EXPECT_EQ(charges::cardDigitsTyped(QStringLiteral("4111 1111-1111 1111")), QStringLiteral("4111111111111111"));
}

TEST(CardCheck, OnlyTheLastFourDigitsAreShown) {
    EXPECT_EQ(charges::maskedCardNumber(true, QStringLiteral("4111 1111 1111 1234")), QStringLiteral("\u2022\u2022\u2022\u2022 1234"));
    EXPECT_EQ(charges::maskedCardNumber(true, std::nullopt), QStringLiteral("\u2022\u2022\u2022\u2022"));
    EXPECT_EQ(charges::maskedCardNumber(false, std::nullopt), QString());
}

TEST(CardSeal, ANumberIsSealedUnderAKeyOfTheUsersOwnAndNamesIt) {
    test::Fixture f;
    const QString keyFile = f.folder() + QStringLiteral("/config/card.key");
    platform::CardSeal seal(keyFile);
    EXPECT_EQ(seal.open(QStringLiteral("sealed:AAAA")), std::nullopt);
    EXPECT_EQ(seal.seal(QStringLiteral("4111111111111111")), std::nullopt);  // no key is made by sealing
    ASSERT_EQ(seal.makeKey(), std::nullopt);
    const QString sealed = seal.seal(QStringLiteral("4111111111111111")).value_or(QString());
    EXPECT_TRUE(QFile::exists(keyFile));
    EXPECT_EQ(QFile(keyFile).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    EXPECT_FALSE(sealed.contains(QStringLiteral("4111")));
    EXPECT_NE(sealed, seal.seal(QStringLiteral("4111111111111111")));  // a fresh nonce each time
    EXPECT_EQ(seal.open(sealed), QStringLiteral("4111111111111111"));
    EXPECT_EQ(seal.seal(QString()), QString());
    // The sealed text names its key.
    const QString id = seal.keyId();
    EXPECT_EQ(id.size(), 8);
    EXPECT_TRUE(sealed.startsWith(QStringLiteral("sealed:") + id + QLatin1Char(':'))) << sealed.toStdString();
    EXPECT_EQ(platform::CardSeal::keyIdOf(sealed), id);
    // The older form, without the key's name, still opens.
    const QString older = QStringLiteral("sealed:") + sealed.section(QLatin1Char(':'), 2);
    EXPECT_EQ(platform::CardSeal::keyIdOf(older), QString());
    EXPECT_EQ(seal.open(older), QStringLiteral("4111111111111111"));
    // Another key (another machine) has another name and cannot open it.
    platform::CardSeal other(f.folder() + QStringLiteral("/other.key"));
    ASSERT_EQ(other.makeKey(), std::nullopt);
    EXPECT_NE(other.keyId(), id);
    EXPECT_EQ(other.open(sealed), std::nullopt);
    EXPECT_EQ(other.open(older), std::nullopt);
    EXPECT_EQ(seal.open(QStringLiteral("4111111111111111")), std::nullopt);
}

using test::contents;
using test::modeOf;
using test::writeFile;

const auto kOwner = QFile::ReadOwner | QFile::WriteOwner;

// A booking of today whose card number is typed on the payment step, which is then left for the
// confirmation.
void payByCard(test::Booking& f, const char* number) {
    f.startOnToday();
    f.jump(2);
    SelectCombo(*f.view().cboPaymentMethod, QStringLiteral("Credit Card"));
    f.type(f.view().paymentStep->txtCreditCardNo, QString::fromLatin1(number));
    f.jump(3);
}

QString storedCard(test::Booking& f, qint64 booking) {
    return f.ctx.db().value("SELECT CreditCardNo FROM Booking WHERE ID = ?", {booking})->toText();
}

// With numbers stored under a key, that key file gone, cut short, replaced by another key or by a
// file that is no key: the user is told which file to restore, the file is left as it is, and no
// number is sealed until the key is back.
TEST(CardKey, AKeyLostOrDamagedIsNeverReplacedAndNoNumberIsSealedWithoutIt) {
    struct Case {
        const char* name;
        std::function<void(const QString& key, const QByteArray& good)> damage;
        const char* told;
    };
    const std::vector<Case> cases{
        {"missing", [](const QString& key, const QByteArray&) { QFile::remove(key); }, "is missing"},
        {"short", [](const QString& key, const QByteArray& good) { writeFile(key, good.left(31), kOwner); },
         "is not a card key"},
        {"different", [](const QString& key, const QByteArray&) { writeFile(key, QByteArray(32, 'x'), kOwner); },
         "holds another key"},
        {"no key",
         [](const QString& key, const QByteArray&) {
             writeFile(key, "[Options]\n", kOwner | QFile::ReadGroup | QFile::ReadOther);
         },
         "is not a card key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Booking f;
        payByCard(f, "4111111111111111");
        ASSERT_EQ(f.step(), 3);
        const qint64 booking = f.bookingId();
        const QString key = f.paths.configFolder + QStringLiteral("/card.key");
        const QByteArray good = contents(key);
        const QString stored = storedCard(f, booking);
        ASSERT_EQ(good.size(), 32);
        c.damage(key, good);
        const QByteArray damaged = contents(key);
        const bool existed = QFileInfo::exists(key);

        // Shown again: the number is dots, and the user is told what to restore, once.
        auto& p = *f.view().paymentStep;
        f.prompts.expect(QStringLiteral("Update existing booking dates?"), core::Answer::No);
        f.prompts.expect(QString::fromLatin1(c.told));
        f.jump(2);
        ASSERT_EQ(f.step(), 2);
        EXPECT_TRUE(f.prompts.asked.back().contains(key)) << f.prompts.asked.back().toStdString();
        EXPECT_TRUE(f.prompts.asked.back().contains(QStringLiteral("cannot be shown until"))) << c.name;
        EXPECT_EQ(p.txtCreditCardNo->text(), QStringLiteral("\u2022\u2022\u2022\u2022"));
        // The masked number left as it is stays stored.
        f.jump(3);
        ASSERT_EQ(f.step(), 3);
        EXPECT_EQ(storedCard(f, booking), stored);
        f.prompts.expect(QStringLiteral("Update existing booking dates?"), core::Answer::No);
        f.jump(2);

        // A new number is refused, and nothing is written in the key's place.
        f.type(p.txtCreditCardNo, QStringLiteral("5555555555554444"));
        f.prompts.expect(QStringLiteral("The card number typed cannot be stored until then"));
        f.next();
        EXPECT_EQ(f.step(), 2);
        f.prompts.expect(QStringLiteral("The card number typed cannot be stored until then"));
        f.click(f.view().cmdBack[0]);
        EXPECT_EQ(f.step(), 2);
        EXPECT_EQ(storedCard(f, booking), stored);
        EXPECT_EQ(QFileInfo::exists(key), existed);
        EXPECT_EQ(contents(key), damaged);

        // With the key restored, the number typed is sealed under it.
        writeFile(key, good, kOwner);
        f.next();
        ASSERT_EQ(f.step(), 3);
        EXPECT_EQ(f.view().confirmStep->labels.lblConfirm[8]->text(), QStringLiteral("\u2022\u2022\u2022\u2022 4444"));
        EXPECT_EQ(platform::CardSeal::keyIdOf(storedCard(f, booking)), platform::CardSeal(key).keyId());
        EXPECT_TRUE(f.prompts.done());
    }
}

// Numbers of the older form name no key: the key that opens them is theirs, any other is not.
TEST(CardKey, NumbersOfTheOlderFormBelongToTheKeyThatOpensThem) {
    test::Booking f;
    payByCard(f, "4111111111111111");
    const qint64 booking = f.bookingId();
    const QString older = QStringLiteral("sealed:") + storedCard(f, booking).section(QLatin1Char(':'), 2);
    f.ctx.db().run("UPDATE Booking SET CreditCardNo = ? WHERE ID = ?", {older, booking});
    auto& p = *f.view().paymentStep;
    f.prompts.expect(QStringLiteral("Update existing booking dates?"), core::Answer::No);
    f.jump(2);
    EXPECT_EQ(p.txtCreditCardNo->text(), QStringLiteral("\u2022\u2022\u2022\u2022 1111"));
    f.jump(3);

    const QString key = f.paths.configFolder + QStringLiteral("/card.key");
    const QByteArray good = contents(key);
    writeFile(key, QByteArray(32, 'x'), kOwner);
    f.prompts.expect(QStringLiteral("Update existing booking dates?"), core::Answer::No);
    f.prompts.expect(QStringLiteral("holds another key"));
    f.jump(2);
    EXPECT_EQ(p.txtCreditCardNo->text(), QStringLiteral("\u2022\u2022\u2022\u2022"));

    // Under their own key, a new number may be sealed while they are stored.
    writeFile(key, good, kOwner);
    f.type(p.txtCreditCardNo, QStringLiteral("5555555555554444"));
    f.jump(3);
    ASSERT_EQ(f.step(), 3);
    EXPECT_EQ(platform::CardSeal::keyIdOf(storedCard(f, booking)), platform::CardSeal(key).keyId());
    EXPECT_TRUE(f.prompts.done());
}

// "CardKeyFile" naming a file that is there and is no key: it is refused, and neither it nor its
// folder is touched. Naming a file that is not there yet: the key is made there.
TEST(CardKey, AFileNamedAsTheKeyIsNeverWrittenOver) {
    test::Booking f;
    const QString folder = f.folder() + QStringLiteral("/mine");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    const QString notes = folder + QStringLiteral("/notes.txt");
    writeFile(notes, "my own notes\n", kOwner | QFile::ReadGroup | QFile::ReadOther);
    f.settings.set(core::setting::CardKeyFile, notes);
    f.startOnToday();
    f.jump(2);
    auto& p = *f.view().paymentStep;
    SelectCombo(*p.cboPaymentMethod, QStringLiteral("Credit Card"));
    f.type(p.txtCreditCardType, QStringLiteral("Visa"));
    f.type(p.txtCreditCardNo, QStringLiteral("4111111111111111"));
    f.prompts.expect(QStringLiteral("is not a card key"));
    f.jump(3);
    EXPECT_EQ(f.step(), 2);
    EXPECT_TRUE(f.prompts.asked.back().contains(notes));
    EXPECT_EQ(contents(notes), QByteArray("my own notes\n"));
    EXPECT_EQ(modeOf(notes), 0644u);
    EXPECT_EQ(modeOf(folder), 0755u);
    EXPECT_EQ(QDir(folder).entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
    // Without a number the step goes on.
    f.type(p.txtCreditCardNo, QString());
    f.jump(3);
    ASSERT_EQ(f.step(), 3);
    EXPECT_EQ(storedCard(f, f.bookingId()), QString());

    const QString made = f.folder() + QStringLiteral("/keys/card.key");
    f.settings.set(core::setting::CardKeyFile, made);
    f.prompts.expect(QStringLiteral("Update existing booking dates?"), core::Answer::No);
    f.jump(2);
    f.type(p.txtCreditCardNo, QStringLiteral("4111111111111111"));
    f.jump(3);
    ASSERT_EQ(f.step(), 3);
    EXPECT_EQ(modeOf(made), 0600u);
    EXPECT_EQ(modeOf(f.folder() + QStringLiteral("/keys")), 0700u);
    EXPECT_EQ(platform::CardSeal::keyIdOf(storedCard(f, f.bookingId())), platform::CardSeal(made).keyId());
    EXPECT_FALSE(QFileInfo::exists(f.paths.configFolder + QStringLiteral("/card.key")));
    EXPECT_TRUE(f.prompts.done());
}

// Leaving the payment step, by another step or another view, leaves no typed digits in the card
// box, and what is stored stays stored.
TEST(CardKey, LeavingThePaymentStepTakesTheNumberOffTheScreen) {
    test::Booking f;
    f.startOnToday();
    f.jump(2);
    auto& p = *f.view().paymentStep;
    SelectCombo(*p.cboPaymentMethod, QStringLiteral("Credit Card"));
    f.type(p.txtCreditCardNo, QStringLiteral("4111111111111111"));
    f.main.ShowArrivals();
    EXPECT_EQ(p.txtCreditCardNo->text(), QString());
    EXPECT_EQ(test::leftInBuffer(*p.txtCreditCardNo), QString());

    f.prompts.expect(QStringLiteral("Update existing booking dates?"), core::Answer::No);
    f.main.mnuReservationAdd_Click();
    ASSERT_EQ(f.step(), 2);
    SelectCombo(*p.cboPaymentMethod, QStringLiteral("Credit Card"));
    f.type(p.txtCreditCardNo, QStringLiteral("4111111111111111"));
    f.click(f.view().cmdBack[0]);
    ASSERT_EQ(f.step(), 1);
    const QString stored = storedCard(f, f.bookingId());
    EXPECT_TRUE(stored.startsWith(QStringLiteral("sealed:")));
    EXPECT_EQ(p.txtCreditCardNo->text(), QStringLiteral("\u2022\u2022\u2022\u2022 1111"));

    f.prompts.expect(QStringLiteral("Update existing booking dates?"), core::Answer::No);
    f.next();
    ASSERT_EQ(f.step(), 2);
    f.type(p.txtCreditCardNo, QStringLiteral("5555555555554444"));
    f.main.ShowArrivals();
    EXPECT_EQ(p.txtCreditCardNo->text(), QStringLiteral("\u2022\u2022\u2022\u2022 1111"));
    EXPECT_EQ(test::leftInBuffer(*p.txtCreditCardNo), QString());
    EXPECT_EQ(storedCard(f, f.bookingId()), stored);
    EXPECT_TRUE(f.prompts.done());
}

// With card validation on, a number that fails the check is refused before anything else is
// done with it: no key is made for it and nothing is sealed. It stays in the box for correction,
// and the correction overwrites it.
TEST(CardKey, ARefusedNumberIsNeverSealedAndItsCorrectionOverwritesIt) {
    test::Booking f;
    f.settings.set(core::setting::CreditCardValidation, true);
    const QString key = f.paths.configFolder + QStringLiteral("/card.key");
    f.startOnToday();
    f.jump(2);
    auto& p = *f.view().paymentStep;
    SelectCombo(*p.cboPaymentMethod, QStringLiteral("Credit Card"));
    f.type(p.txtCreditCardNo, QStringLiteral("4111 1111 1111 1112"));
    f.prompts.expect(QStringLiteral("Credit Card number is not valid."));
    f.next();
    ASSERT_EQ(f.step(), 2);
    EXPECT_FALSE(QFileInfo::exists(key));
    EXPECT_EQ(storedCard(f, f.bookingId()), QString());
    EXPECT_EQ(p.txtCreditCardNo->text(), QStringLiteral("4111 1111 1111 1112"));
    EXPECT_TRUE(p.txtCreditCardNo->hasFocus());

    // Reached again by the keyboard, the box has its text selected, as a line edit does; a shorter
    // number typed over it leaves none of its digits behind.
    QTest::keyClick(p.txtCreditCardNo, Qt::Key_Tab);
    EXPECT_TRUE(p.txtCreditCardExpiry->hasFocus());
    QTest::keyClick(p.txtCreditCardExpiry, Qt::Key_Backtab);
    ASSERT_TRUE(p.txtCreditCardNo->hasFocus());
    QTest::keyClicks(p.txtCreditCardNo, QStringLiteral("378282246310005"));
    EXPECT_EQ(p.txtCreditCardNo->text(), QStringLiteral("378282246310005"));
    EXPECT_EQ(test::leftInBuffer(*p.txtCreditCardNo), QString());
    f.next();
    ASSERT_EQ(f.step(), 3);
    EXPECT_TRUE(QFileInfo::exists(key));
    EXPECT_EQ(f.view().confirmStep->labels.lblConfirm[8]->text(), QStringLiteral("\u2022\u2022\u2022\u2022 0005"));
    EXPECT_EQ(p.txtCreditCardNo->text(), QStringLiteral("\u2022\u2022\u2022\u2022 0005"));
    EXPECT_EQ(test::leftInBuffer(*p.txtCreditCardNo), QString());
    EXPECT_TRUE(f.prompts.done());
}

// The card check is for a booking paid by card: a refused number left in the hidden card box
// after another method was chosen does not hold the booking up, and is neither checked nor stored.
TEST(CardKey, AnotherMethodIsNotHeldUpByANumberLeftInTheCardBox) {
    test::Booking f;
    f.settings.set(core::setting::CreditCardValidation, true);
    f.startOnToday();
    f.jump(2);
    auto& p = *f.view().paymentStep;
    SelectCombo(*p.cboPaymentMethod, QStringLiteral("Credit Card"));
    f.type(p.txtCreditCardNo, QStringLiteral("4111 1111 1111 1112"));
    f.prompts.expect(QStringLiteral("Credit Card number is not valid."));
    f.next();
    ASSERT_EQ(f.step(), 2);
    SelectCombo(*p.cboPaymentMethod, QStringLiteral("Cash"));
    ASSERT_EQ(p.cboPaymentMethod->currentText(), QStringLiteral("Cash"));
    f.next();
    EXPECT_EQ(f.step(), 3);
    EXPECT_EQ(storedCard(f, f.bookingId()), QString());
    EXPECT_TRUE(f.prompts.done());
}

TEST(InvoiceRules, TheTourLineByItsChargeBasis) {
    test::Fixture f;
    store::TourLineSource d;
    d.tourName = QStringLiteral("City Walk");
    d.from = QDateTime(QDate(2005, 3, 14), QTime(9, 0));
    d.to = QDateTime(QDate(2005, 3, 17), QTime(17, 0));
    d.unitPrice = core::Money::fromWhole(40);
    d.chargeForEach = QStringLiteral("Per Person per Tour");
    auto line = charges::tourLine(d, 3, f.regional);
    EXPECT_EQ(line.quantity, 3);
    EXPECT_EQ(line.amount, core::Money::fromWhole(40));
    EXPECT_EQ(line.name, QStringLiteral("City Walk booking from 3/14/2005 to 3/17/2005"));
    d.chargeForEach = QStringLiteral("Per Tour");
    EXPECT_EQ(charges::tourLine(d, 3, f.regional).quantity, 1);
    // Any other basis counts the departure's own nights.
    d.chargeForEach = QStringLiteral("per tour");
    EXPECT_EQ(charges::tourLine(d, 3, f.regional).quantity, 3);
    for (const auto& [text, whole] : std::vector<std::pair<const char*, std::optional<qint64>>>{
             {"2.5", 2}, {"3.5", 4}, {"1", 1}, {"-1.5", -2}, {"abc", std::nullopt}, {"99999999999", std::nullopt}})
        EXPECT_EQ(charges::wholeQuantity(QString::fromLatin1(text), f.regional), whole) << text;
}

}  // namespace
