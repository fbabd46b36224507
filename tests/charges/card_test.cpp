#include "charges/card.h"
#include "charges/invoice.h"
#include "platform/card_seal.h"
#include "support/fixture.h"

#include <QFile>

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

TEST(CardSeal, ANumberIsSealedUnderAKeyOfTheUsersOwn) {
    test::Fixture f;
    const QString keyFile = f.folder() + QStringLiteral("/config/card.key");
    platform::CardSeal seal(keyFile);
    EXPECT_EQ(seal.open(QStringLiteral("sealed:AAAA")), std::nullopt);
    const QString sealed = seal.seal(QStringLiteral("4111111111111111"));
    EXPECT_TRUE(QFile::exists(keyFile));
    EXPECT_EQ(QFile(keyFile).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    EXPECT_FALSE(sealed.contains(QStringLiteral("4111")));
    EXPECT_NE(sealed, seal.seal(QStringLiteral("4111111111111111")));  // a fresh nonce each time
    EXPECT_EQ(seal.open(sealed), QStringLiteral("4111111111111111"));
    EXPECT_EQ(seal.seal(QString()), QString());
    // Another key (another machine) cannot open it.
    platform::CardSeal other(f.folder() + QStringLiteral("/other.key"));
    other.seal(QStringLiteral("1"));
    EXPECT_EQ(other.open(sealed), std::nullopt);
    EXPECT_EQ(seal.open(QStringLiteral("4111111111111111")), std::nullopt);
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
