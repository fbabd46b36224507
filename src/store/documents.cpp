#include "store/documents.h"

namespace store {

using core::Money;
using platform::Row;

std::optional<BookingDocument> bookingDocument(platform::Database& db, Id booking) {
    std::optional<BookingDocument> d;
    db.each("SELECT CustomerID, COALESCE(PickupPoint, ''), NoAdults, COALESCE(PaymentMethod, ''), Tip, AmountPayed, "
            "COALESCE(Notes, '') FROM Booking WHERE ID = ?",
            {booking}, [&d](const Row& r) {
                d = BookingDocument{r.integer(0), r.text(1), r.integer(2), r.text(3), Money::fromUnits(r.integer(4)),
                                    Money::fromUnits(r.integer(5)), r.text(6)};
            });
    return d;
}

std::optional<ManifestDeparture> manifestDeparture(platform::Database& db, Id departure) {
    std::optional<ManifestDeparture> d;
    db.each("SELECT COALESCE(t.Name, ''), ti.FromDate, ti.ToDate, "
            "(SELECT COALESCE(SUM(b.NoAdults), 0) FROM BookingTourInstance bti JOIN Booking b ON b.ID = bti.BookingID "
            " WHERE bti.TourInstanceID = ti.ID) "
            "FROM TourInstance ti JOIN Tour t ON t.ID = ti.TourID WHERE ti.ID = ?",
            {departure}, [&d](const Row& r) {
                d = ManifestDeparture{r.text(0), r.dateTime(1), r.dateTime(2), r.integer(3)};
            });
    return d;
}

std::vector<ManifestBooking> manifestBookings(platform::Database& db, Id departure) {
    std::vector<ManifestBooking> rows;
    db.each("SELECT b.ID, COALESCE(c.ID, 0), COALESCE(c.FirstName, ''), COALESCE(c.LastName, ''), "
            "COALESCE(c.BusinessName, ''), COALESCE(c.Address1, ''), COALESCE(c.Address2, ''), COALESCE(c.City, ''), "
            "COALESCE(c.State, ''), COALESCE(c.PostCode, ''), COALESCE(c.Country, ''), COALESCE(c.Phone, ''), "
            "COALESCE(c.HomePhone, ''), COALESCE(c.Mobile, ''), COALESCE(c.Fax, ''), COALESCE(c.Email, ''), "
            "b.CustomerID, COALESCE(b.PickupPoint, ''), b.NoAdults, COALESCE(b.PaymentMethod, ''), b.Tip, "
            "b.AmountPayed, COALESCE(b.Notes, ''), "
            "COALESCE((SELECT d.Data FROM CustomerUDFData d WHERE d.CustomerUDFID = 1 AND d.CustomerID = c.ID "
            "          ORDER BY d.ID LIMIT 1), '') "
            "FROM BookingTourInstance bti JOIN Booking b ON b.ID = bti.BookingID "
            "LEFT JOIN Customer c ON c.ID = b.CustomerID "
            "WHERE bti.TourInstanceID = ? ORDER BY c.LastName, c.FirstName, bti.ID",
            {departure}, [&rows](const Row& r) {
                ManifestBooking m;
                m.booking = r.integer(0);
                m.customer = Customer{r.integer(1), r.text(2),  r.text(3),  r.text(4),  r.text(5),
                                      r.text(6),    r.text(7),  r.text(8),  r.text(9),  r.text(10),
                                      r.text(11),   r.text(12), r.text(13), r.text(14), r.text(15)};
                m.document = BookingDocument{r.integer(16), r.text(17), r.integer(18), r.text(19),
                                             Money::fromUnits(r.integer(20)), Money::fromUnits(r.integer(21)),
                                             r.text(22)};
                m.customField1 = r.text(23);
                rows.push_back(std::move(m));
            });
    return rows;
}

std::vector<ManifestLine> manifestLines(platform::Database& db, Id departure) {
    std::vector<ManifestLine> lines;
    db.each("SELECT l.BookingID, l.Quantity, l.Amount, l.TaxRatePercentage FROM InvoiceLine l "
            "WHERE l.BookingID IN (SELECT BookingID FROM BookingTourInstance WHERE TourInstanceID = ?)",
            {departure}, [&lines](const Row& r) {
                lines.push_back({r.integer(0), r.integer(1), Money::fromUnits(r.integer(2)),
                                 core::Percentage::fromDouble(r.real(3))});
            });
    return lines;
}

std::optional<CheckoutRow> checkoutRow(platform::Database& db, Id booking) {
    std::optional<CheckoutRow> c;
    db.each("SELECT CustomerID, NoAdults, NoKids, FromDate, ToDate, CostPerNight, COALESCE(PaymentMethod, ''), "
            "OtherCharges, SalesTax, SalesTax2, Tip, TotalPayable, AmountPayed FROM Booking WHERE ID = ?",
            {booking}, [&c](const Row& r) {
                c = CheckoutRow{r.integer(0),
                                r.integer(1),
                                r.integer(2),
                                r.dateTime(3),
                                r.dateTime(4),
                                Money::fromUnits(r.integer(5)),
                                r.text(6),
                                Money::fromUnits(r.integer(7)),
                                Money::fromUnits(r.integer(8)),
                                Money::fromUnits(r.integer(9)),
                                Money::fromUnits(r.integer(10)),
                                Money::fromUnits(r.integer(11)),
                                Money::fromUnits(r.integer(12))};
            });
    return c;
}

QStringList bookingRoomNames(platform::Database& db, Id booking) {
    QStringList names;
    db.each("SELECT COALESCE(r.Name, '') FROM bookingroom br JOIN room r ON r.ID = br.roomid WHERE br.BookingID = ? "
            "ORDER BY br.ID",
            {booking}, [&names](const Row& r) { names << r.text(0); });
    return names;
}

}  // namespace store
