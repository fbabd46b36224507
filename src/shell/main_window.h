#pragma once
// The main window: the toolbar and menus over the five views, one of them in front at a time.
// It composes the views and wires their commands; the views do their own work.

#include "booking/booking_view.h"
#include "errors/trap.h"
#include "calendar/arrivals_view.h"
#include "calendar/calendar_view.h"
#include "config/setup_record.h"
#include "customers/customers_view.h"
#include "reports/mailing.h"
#include "reports/reports_view.h"
#include "reports/web_booking.h"
#include "shell/menus.h"
#include "shell/toolbar.h"
#include "shell/view_later.h"
#include "tours/add_tour_record.h"
#include "widgets/list_dialog.h"
#include "widgets/ui.h"
#include "widgets/view_frame.h"

#include <QMainWindow>
#include <QPrinter>
#include <QStackedWidget>

#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace shell {

class HelpViewer;
class TipDialog;

class MainWindow : public QMainWindow, public widgets::Views {
    Q_OBJECT
public:
    explicit MainWindow(widgets::Ui& ui);
    ~MainWindow() override;

    // Opens the database, sets up the views and reads the settings. Runs once; later calls do
    // nothing.
    void load();
    bool isLoaded() const { return loaded_; }

    // Offers the getting-started tutorial and the set-up wizard on a user's first start.
    void FirstRun();

    // Lists the arrivals of the chosen day and brings the arrivals view to the front.
    void ShowArrivals() override;
    // After tours, departures or their words changed: the arrivals listed again in front, and the
    // calendar, where it is built, with its headings and days afresh.
    void showChangedDepartures();
    void bringToFront(widgets::View view) override;
    void UpdateCommodityNameInGUI();
    // The tax names, the post-code label and the second tax's controls, from the settings.
    void applyTaxLabels();

    // Commands
    void mnuReservationsArrivals_Click();
    void mnuCalendarSimple_Click() { mnuReservationsArrivals_Click(); }
    void mnuReservationToday_Click();
    void mnuFileExit_Click() { close(); }
    void mnuHelpContents_Click();
    void mnuHelpIndex_Click();
    void mnuHelpSearch_Click();
    void mnuHelpTipOfTheDay_Click();
    void mnuHelpOnlineSupport_Click();
    void mnuHelpSendFeedback_Click();
    void mnuAbout_Click();
    void DoPageSetup();
    void DoPrint() {}
    void sendKey(int key, Qt::KeyboardModifiers modifiers);

    QWidget* currentView() const { return widgets::viewIn(picBack->currentWidget()); }

    // The set-up wizard, from its menu item and the first run; the main window follows what it saved.
    void mnuConfigureWizard_Click();
    // The settings dialog; the main window and the booking on screen follow what OK saved.
    void mnuConfigureTerminology_Click();
    // The record of the set-up wizard, kept until the program ends.
    config::SetUpRecord setUp;

    widgets::Ui& ui() { return ui_; }

    // The commands of each part of the program, wired in a file of their own.
    void connectBookingCommands();
    void connectTourCommands();
    void connectCustomerCommands();
    void connectLaterCommands();
    void connectDocumentCommands();
    // The commands that hang on a view's own controls, wired when the view is built.
    void connectBookingView(booking::BookingView& view);
    void connectCustomersView(customers::CustomersView& view);
    void connectCalendarDocuments(calendar::CalendarView& view);
    // The manifest of a departure, and what its answer asks for: a booking opened for editing, or
    // a new booking on the departure.
    void showManifest(core::Id departure);
    void cmdManifest_Click();

    // Booking screens
    void mnuReservationAdd_Click();
    void mnuReservationFind_Click();
    // Reopens a stored booking at its first step.
    void DoEditBooking(core::Id booking);
    // Removes a booking with its lines and links; the caller asks first and refreshes after.
    void DoCancel(core::Id booking);

    // Tour and calendar screens
    void mnuCalendar_Click();
    void mnuConfigureTours_Click();
    void mnuBookingsRoomNotes_Click();
    // The add-tour wizard, for the screens that offer it; the new tour when it finished. Its
    // charges page shows the rates among `offered` as given there.
    std::optional<core::Id> AddTourWizard(const std::vector<store::TaxRate>& offered = {});
    // The add-tour wizard's record, which the tour screens share.
    tours::AddTourRecord addTourRecord;

    // Brings the reports view to the front and works out its figures and chart afresh.
    void mnuReports_Click();

    // Customer and charges screens
    void mnuCustomersView_Click();
    void mnuCustomerFind_Click();
    // Shows a list-and-edit dialog of the charges.
    void showList(widgets::ListDescription description, errors::Procedure procedure);

    Menus menus;
    Toolbar toolbar;
    QStackedWidget* picBack;
    // The arrivals view is in front from the start; each other view is built when first reached.
    calendar::ArrivalsView* arrivals;
    ViewLater<calendar::CalendarView> calendarView{[this] { return makeCalendarView(); },
                                                   [this] { prepareCalendarView(); }};
    ViewLater<booking::BookingView> bookingView{[this] { return makeBookingView(); },
                                                [this] { prepareBookingView(); }};
    ViewLater<customers::CustomersView> customersView{[this] { return makeCustomersView(); },
                                                      [this] { prepareCustomersView(); }};
    ViewLater<reports::ReportsView> reportsView{[this] { return makeReportsView(); },
                                                [this] { prepareReportsView(); }};
    // The start-up's column widths of the customer list, given to the list now or when it is built.
    void restoreCustomerWidths();
    TipDialog& tipDialog();
    HelpViewer& helpViewer();

    // The help topics the commands open.
    static constexpr int kContentsTopic = 1;
    static constexpr int kGettingStartedTopic = 3;

    // Where the support commands lead; the settings may name others.
    static QString supportAddress(const core::Settings& settings);
    static QString feedbackAddress(const core::Settings& settings);

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void connectCommands();
    void openDatabase();
    // Reads every page of the database on a connection and thread of its own; a damaged file is
    // told, and the run ended, when the reading ends or before the first change, whichever
    // comes first.
    void checkPagesAside(const QString& file);
    // Starts that reading, once.
    void readPagesAside();
    void pagesVerdict();
    void showView(QWidget* view);
    // Each view built late: `make` builds it and wires its commands; `prepare` gives it what the
    // load gives it, once the window is loaded (at the load for a view built before it).
    calendar::CalendarView* makeCalendarView();
    booking::BookingView* makeBookingView();
    customers::CustomersView* makeCustomersView();
    reports::ReportsView* makeReportsView();
    void prepareCalendarView();
    void prepareBookingView();
    void prepareCustomersView();
    void prepareReportsView();
    // Puts a view on a page of its own and gives it back.
    template <class View>
    View* addView(View* view) {
        addPage(view);
        return view;
    }
    void addPage(QWidget* view);
    void showCommodityWords();
    // The booking view's booking for the screens that delete bookings; a view not yet built takes none.
    class BookingIfBuilt : public booking::BookingInProgress {
    public:
        explicit BookingIfBuilt(const ViewLater<booking::BookingView>& view) : view_(view) {}
        core::Id bookingId() const override { return view_.built() ? view_->bookingId() : 0; }
        void bookingsDeleted(const std::vector<core::Id>& deleted) override {
            if (view_.built()) view_->bookingsDeleted(deleted);
        }

    private:
        const ViewLater<booking::BookingView>& view_;
    };
    BookingIfBuilt inProgress_{bookingView};
    bool commissionShown_ = false;    // the booking commission's controls, from the settings dialog
    bool customerWidthsLoaded_ = false;
    widgets::Ui& ui_;
    bool loaded_ = false;
    qint16 trapInstanceID = 0;
    std::unique_ptr<TipDialog> tip_;
    std::unique_ptr<HelpViewer> help_;
    QPrinter printer_;
    reports::MailingListRecord mailingList_;  // the mailing list's file name, kept until the program ends
    reports::WebBookingRecord webBooking_;    // the web-booking wizard's values, read afresh at each run
    QString databaseFile_;
    bool pagesPending_ = false;     // the reading of every page is still to start
    std::future<bool> pagesSound_;  // waited for when the window goes
};

}  // namespace shell
