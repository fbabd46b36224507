#include "booking/confirmation_labels.h"

#include "booking/contact_block.h"
#include "charges/booking_totals.h"
#include "charges/card.h"
#include "core/text_helpers.h"
#include "widgets/colours.h"
#include "widgets/layout.h"
#include "widgets/text_columns.h"

namespace booking {

using widgets::plainLabel;

ConfirmationLabels::ConfirmationLabels(std::initializer_list<int> members, QObject* emailFilter) {
    lblConfirmContact = plainLabel({}, QStringLiteral("lblConfirmContact"));
    lblConfirmContact->setWordWrap(true);
    // The "Email" label drawn as a link.
    lblEmail = plainLabel(tr("Email"), QStringLiteral("lblEmail"));
    widgets::showAsLink(lblEmail);
    lblEmail->installEventFilter(emailFilter);
    lblConfirmAdultsChildren = plainLabel({}, QStringLiteral("lblConfirmAdultsChildren"));
    for (int i : members) {
        auto* l = plainLabel({}, QStringLiteral("lblConfirm_%1").arg(i));
        // The money is aligned right, the payment left.
        l->setAlignment((i <= 5 || i >= 10 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        lblConfirm[i] = l;
    }
    lblSalesTaxName_1 = plainLabel(tr("Sales Tax:"), QStringLiteral("lblSalesTaxName_1"));
    lblSalesTaxName2_1 = plainLabel(tr("2nd Sales Tax:"), QStringLiteral("lblSalesTaxName2_1"));
}

QGridLayout* ConfirmationLabels::figures(std::initializer_list<int> order) {
    auto* grid = new QGridLayout;
    int r = 0;
    for (int i : order) {
        QLabel* caption = i == 3 ? lblSalesTaxName_1 : i == 10 ? lblSalesTaxName2_1 : nullptr;
        if (!caption) {
            const char* text = i == 0   ? QT_TR_NOOP("Balance Due:")
                               : i == 2 ? QT_TR_NOOP("Sub Total:")
                               : i == 4 ? QT_TR_NOOP("Total Payable:")
                               : i == 5 ? QT_TR_NOOP("Payments:")
                               : i == 6 ? QT_TR_NOOP("Payment Method:")
                               : i == 7 ? QT_TR_NOOP("Credit Card Type:")
                               : i == 8 ? QT_TR_NOOP("Credit Card No:")
                               : i == 9 ? QT_TR_NOOP("Credit Card Expiry:")
                                        : QT_TR_NOOP("Gratuity:");
            caption = plainLabel(tr(text));
        }
        grid->addWidget(caption, r, 0);
        grid->addWidget(lblConfirm.at(i), r, 1);
        ++r;
    }
    return grid;
}

charges::BookingMoney ConfirmationLabels::showMoney(core::Context& ctx, core::Id booking,
                                                  const store::BookingSummaryRow& row) {
    const auto& regional = ctx.regional;
    const auto m = charges::CalcTotal(ctx, booking);
    const auto show = [this](int i, const QString& text) {
        if (const auto it = lblConfirm.find(i); it != lblConfirm.end()) it->second->setText(text);
    };
    show(2, regional.money(m.subTotal));
    show(3, regional.money(m.tax));
    show(10, regional.money(m.tax2));
    show(11, regional.money(m.tip));
    show(4, regional.money(m.totalPayable));
    show(5, regional.money(m.payments));
    show(0, regional.money(m.balanceDue));
    show(6, core::shownText(row.paymentMethod, regional, widgets::kTextLength));
    show(7, core::shownText(row.creditCardType, regional, widgets::kTextLength));
    show(8, charges::CardNumbers(ctx).shown(row.creditCardNo));
    show(9, core::shownText(row.creditCardExpiry, regional, widgets::kTextLength));
    return m;
}

std::optional<store::Customer> ConfirmationLabels::showContact(core::Context& ctx, core::Id customer) {
    const auto c = customer != 0 ? store::customer(ctx.db(), customer) : std::nullopt;
    if (!c) {
        lblConfirmContact->clear();
        return c;
    }
    store::Customer shown = *c;
    for (QString* field : {&shown.firstName, &shown.lastName, &shown.businessName, &shown.address1, &shown.address2,
                           &shown.city, &shown.state, &shown.postCode, &shown.country, &shown.phone, &shown.homePhone,
                           &shown.mobile, &shown.fax, &shown.email})
        *field = core::shownText(*field, ctx.regional, widgets::kTextLength);
    lblConfirmContact->setText(contactBlock(shown));
    return c;
}

void ConfirmationLabels::openMail(widgets::Ui& ui, const QString& email) {
    const QUrl url = platform::mailMessage(email);
    if (!url.isEmpty()) ui.ctx.open.open(url);
}

}  // namespace booking
