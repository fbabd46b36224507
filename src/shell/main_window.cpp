#include "shell/main_window.h"

#include "errors/framework.h"
#include "errors/guard.h"
#include "errors/report.h"
#include "charges/tax_rates.h"
#include "shell/about_dialog.h"
#include "shell/help_viewer.h"
#include "shell/tip_dialog.h"
#include "store/payment_methods.h"
#include "store/schema.h"
#include "widgets/access_keys.h"
#include "widgets/file_dialogs.h"
#include "widgets/grid_layout.h"
#include "widgets/layout.h"
#include "widgets/view_frame.h"
#include "widgets/svg_icon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QTimer>
#include <QWindow>

#include <SQLiteCpp/Exception.h>

#include <algorithm>

namespace shell {

using errors::on;

MainWindow::MainWindow(widgets::Ui& ui) : ui_(ui) {
    ui_.views = this;
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(core::kProgramTitle);
    setWindowIcon(widgets::svgIcon(QStringLiteral(":/icons/pellor.svg")));
    menus = buildMenus(menuBar());
    toolbar = SetupToolbar(this);
    addToolBar(Qt::TopToolBarArea, toolbar.bar);

    picBack = new QStackedWidget;
    picBack->setObjectName(QStringLiteral("picBack"));
    arrivals = addView(new calendar::ArrivalsView(ui));
    showView(arrivals);
    setCentralWidget(picBack);
    // Alt and a letter of a control on the view in front works that control, before the menus.
    new widgets::ScreenAccessKeys(*this, [this] { return currentView(); });
    // The window may be made as small as its menus and toolbar shown whole; a view larger than
    // what is left scrolls. Its least size is never more than the screen holds with the frame.
    constexpr int kLeastHeight = 480;
    const QSize room = screen()->availableGeometry().size() -
                       QSize(16, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 16);
    setMinimumSize(QSize(std::max(toolbar.bar->sizeHint().width(), menuBar()->sizeHint().width()), kLeastHeight)
                       .boundedTo(room));

    arrivals->Label1_8->installEventFilter(this);
    for (QAction* a : {toolbar.addReservation, toolbar.calendar, toolbar.viewCustomers, toolbar.reports, toolbar.find})
        if (QWidget* w = toolbar.bar->widgetForAction(a)) w->installEventFilter(this);
    connectCommands();
}

MainWindow::~MainWindow() { ui_.views = nullptr; }

void MainWindow::addPage(QWidget* view) { picBack->addWidget(widgets::scrolled(view)); }

calendar::CalendarView* MainWindow::makeCalendarView() {
    auto* view = addView(new calendar::CalendarView(ui_));
    view->Label1_16->installEventFilter(this);
    connectCalendarDocuments(*view);
    return view;
}

void MainWindow::prepareCalendarView() {
    if (!loaded_) return;
    auto* cal = calendarView->MainCalendar;
    cal->Setup();
    cal->InitHeaders();
    cal->Refresh();
    cal->bIncludeEndDate = ui_.ctx.settings.get(core::setting::IncludeEndDate);
    showCommodityWords();
}

booking::BookingView* MainWindow::makeBookingView() {
    auto* view = addView(new booking::BookingView(ui_));
    view->Label1_14->installEventFilter(this);
    connectBookingView(*view);
    return view;
}

void MainWindow::prepareBookingView() {
    if (!loaded_) return;
    auto& view = *bookingView;
    view.setInvoiceHeadings();
    view.picBookingCommission->setVisible(commissionShown_);
    for (auto* back : view.cmdBack) back->setEnabled(false);
    view.cboPaymentMethod->clear();
    for (const QString& method : store::paymentMethodNames(ui_.ctx.db())) view.cboPaymentMethod->addEntry(method);
    applyTaxLabels();
    showCommodityWords();
}

customers::CustomersView* MainWindow::makeCustomersView() {
    auto* view = addView(new customers::CustomersView(ui_));
    connectCustomersView(*view);
    return view;
}

void MainWindow::prepareCustomersView() {
    if (!loaded_) return;
    customersView->InitCustomerHeader();
    customersView->cboCustView->select(0);
    if (customerWidthsLoaded_) widgets::LoadGridLayout(*customersView->gcust, ui_.ctx.settings);
}

void MainWindow::restoreCustomerWidths() {
    customerWidthsLoaded_ = true;
    if (customersView.built()) widgets::LoadGridLayout(*customersView->gcust, ui_.ctx.settings);
}

reports::ReportsView* MainWindow::makeReportsView() { return addView(new reports::ReportsView(ui_)); }

// The report's choices are set quietly: the figures and the chart are worked out when the view
// is brought to the front.
void MainWindow::prepareReportsView() {
    if (!loaded_) return;
    auto& view = *reportsView;
    for (int n = 0; n < 7; ++n) view.lblLabels[52 + n]->setText(ui_.ctx.regional.dayName(n + 1));
    const QSignalBlocker style(view.cboGraphStyle);
    const QSignalBlocker type(view.cboGraphType);
    const QSignalBlocker day(view.dtReport);
    view.cboGraphStyle->setCurrentIndex(0);
    view.cboGraphType->setCurrentIndex(0);
    view.dtReport->setValue(ui_.ctx.clock.today());
}

void MainWindow::connectCommands() {
    const auto command = [this](QAction* action, void (MainWindow::*handler)()) {
        on(action, &QAction::triggered, this, handler);
    };
    command(menus.mnuFileExit, &MainWindow::mnuFileExit_Click);
    command(menus.mnuFilePageSetup, &MainWindow::DoPageSetup);
    command(menus.mnuFilePrint, &MainWindow::DoPrint);
    command(menus.mnuCalendarSimple, &MainWindow::mnuCalendarSimple_Click);
    command(menus.mnuReservationToday, &MainWindow::mnuReservationToday_Click);
    command(menus.mnuHelpContents, &MainWindow::mnuHelpContents_Click);
    command(menus.mnuHelpIndex, &MainWindow::mnuHelpIndex_Click);
    command(menus.mnuHelpSearch, &MainWindow::mnuHelpSearch_Click);
    command(menus.mnuHelpTipOfTheDay, &MainWindow::mnuHelpTipOfTheDay_Click);
    command(menus.mnuHelpOnlineSupport, &MainWindow::mnuHelpOnlineSupport_Click);
    command(menus.mnuHelpSendFeedback, &MainWindow::mnuHelpSendFeedback_Click);
    command(menus.mnuAbout, &MainWindow::mnuAbout_Click);

    struct Key {
        QAction* action;
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Key& k : {Key{menus.mnuEditUndo, Qt::Key_Z, Qt::ControlModifier},
                         Key{menus.mnuEditCut, Qt::Key_X, Qt::ControlModifier},
                         Key{menus.mnuEditCopy, Qt::Key_C, Qt::ControlModifier},
                         Key{menus.mnuEditPaste, Qt::Key_V, Qt::ControlModifier},
                         Key{menus.mnuEditClear, Qt::Key_Delete, Qt::NoModifier},
                         Key{menus.mnuEditSelectAll, Qt::Key_A, Qt::ControlModifier}}) {
        on(k.action, &QAction::triggered, this, [this, k] { sendKey(k.key, k.modifiers); });
    }

    on(toolbar.calendar, &QAction::triggered, this, &MainWindow::mnuCalendarSimple_Click);
    on(arrivals, &calendar::ArrivalsView::dayChosen, this, &MainWindow::ShowArrivals);
    on(arrivals, &calendar::ArrivalsView::sortChosen, this, &MainWindow::ShowArrivals);
    connectBookingCommands();
    connectTourCommands();
    connectCustomerCommands();
    connectDocumentCommands();
    connectLaterCommands();
    // The Find button opens its menu while either of its entries works.
    toolbar.find->setEnabled(toolbar.findCustomer->isEnabled() || toolbar.findReservation->isEnabled());
}

void MainWindow::openDatabase() {
    const errors::Trap trap{"frmMain", {}, "Form_Load"};
    errors::Recordset rs;
    int i = 0;
    int n = 0;
    int iCol = 0;
    qint32 lWidth = 0;
    auto& settings = ui_.ctx.settings;
    const QString defaultFolder = ui_.ctx.paths.dataFolder + QLatin1Char('/');
    QString folder = settings.get(core::setting::DBPath);
    if (folder.isEmpty()) folder = defaultFolder;
    // Written back with its closing separator once the database has opened: a refused start
    // leaves the settings as they were.
    const bool closed = folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'));
    if (!closed) folder += QLatin1Char('/');
    // The folder is the setting's text that the load works with first.
    trap.locals(errors::Watches("rs, i, n, iCol, lWidth, t", rs, i, n, iCol, lWidth, folder));

    QString directory = folder;
    while (directory.size() > 1 && (directory.endsWith(QLatin1Char('/')) || directory.endsWith(QLatin1Char('\\'))))
        directory.chop(1);
    const QString file = QDir(directory).filePath(QStringLiteral("db.sqlite"));
    const QString schema = QDir(ui_.ctx.paths.programFolder).filePath(QStringLiteral("schema.sql"));
    auto& prompts = ui_.ctx.prompts;
    // A place or file that cannot be worked on is named and left as it is, before anything is typed.
    const auto refuse = [&](store::FileState state, const QStringList& missing = {}) {
        prompts.tell(store::fileStateMessage(state, file, missing), core::Icon::Critical);
        errors::endProgram();
    };
    if (QDir::cleanPath(directory) == QDir::cleanPath(ui_.ctx.paths.dataFolder) && !QFileInfo::exists(directory))
        platform::makePrivateFolder(directory);
    // Only names are looked at before the lock: nothing is opened that could hold the start up.
    const auto place = store::checkDatabasePlace(file);
    if (place != store::FileState::Missing && place != store::FileState::Usable) refuse(place);

    // One program at a time works on a database, whatever way its path is written.
    auto lock = std::make_unique<platform::DatabaseLock>(file);
    const auto outcome = lock->take();
    const auto cannotLock = [&](const QString& reason) {
        prompts.tell(tr("The database file\n\n%1\n\ncannot be locked against a second program: %2. Nothing was "
                        "changed.\n\nMend what the system reports (free some space on the disk, or ask for write "
                        "access to the folder), then start the program again.")
                         .arg(QDir::toNativeSeparators(file), reason),
                     core::Icon::Critical);
        errors::endProgram();
    };
    if (outcome == platform::DatabaseLock::Outcome::Held) {
        prompts.tell(tr("The database\n\n%1\n\nis open in another window of this program. Use that window, or close "
                        "it and start the program again.")
                         .arg(QDir::toNativeSeparators(file)),
                     core::Icon::Exclamation);
        errors::endProgram();
    }
    if (outcome == platform::DatabaseLock::Outcome::Failed) cannotLock(lock->reason());

    const bool made = lock->building();
    if (made) {
        if (const auto failure = store::buildDatabase(lock->buildingFile(), schema)) {
            QFile::remove(lock->buildingFile());
            prompts.tell(tr("The database file\n\n%1\n\ncannot be made: %2. Nothing was changed.\n\nFree some "
                            "space on the disk, or set another database folder, then start the program again.")
                             .arg(QDir::toNativeSeparators(file), *failure),
                         core::Icon::Critical);
            errors::endProgram();
        }
        if (!lock->install()) cannotLock(lock->reason());
    } else {
        QStringList missing;
        const auto state = store::checkDatabaseFile(lock->file(), schema, &missing);
        if (state != store::FileState::Usable) refuse(state, missing);
        // Another program (a database tool) that keeps SQLite's own lock is met now.
        const auto locked = store::checkDatabaseInUse(lock->file(), platform::kBusyTimeoutMs);
        if (locked != store::FileState::Usable) refuse(locked);
    }
    const QString canonical = lock->file();
    ui_.ctx.holdLock(std::move(lock));
    ui_.ctx.setDatabase(platform::Database::open(canonical));
    if (!made) checkPagesAside(file);

    rs.open = true;
    const auto version = store::databaseVersion(ui_.ctx.db());
    // Only the whole number 1 is this program's version: 1.5 or "1a" is another.
    const bool one = version && version->toText() == QLatin1String("1");
    if (version && !version->isNull() && !one) {
        ui_.ctx.prompts.tell(tr("Unable to open database file - expecting version 1, but found version ") +
                                 version->toText(),
                             core::Icon::Critical);
        errors::endProgram();
    }
    if (!closed) settings.set(core::setting::DBPath, folder);
}

// Reading every page takes 0.3 s on a ten-year ledger: too long to keep the start waiting. It
// starts once the window is drawn, so that it slows neither the load nor the first picture, or
// at the first change if that comes before.
void MainWindow::checkPagesAside(const QString& file) {
    databaseFile_ = file;
    pagesPending_ = true;
    ui_.ctx.db().beforeFirstWrite([this] {
        readPagesAside();
        pagesVerdict();
    });
}

void MainWindow::readPagesAside() {
    if (!pagesPending_) return;
    pagesPending_ = false;
    pagesSound_ = std::async(std::launch::async, [this, reader = ui_.ctx.db().reader()] {
        const bool sound = store::pagesAreSound(*reader);
        QMetaObject::invokeMethod(this, [this] { errors::guarded([this] { pagesVerdict(); }); }, Qt::QueuedConnection);
        return sound;
    });
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (pagesPending_)
        QTimer::singleShot(0, this, [this] { errors::guarded([this] { readPagesAside(); }); });
}

void MainWindow::pagesVerdict() {
    if (!pagesSound_.valid()) return;
    bool sound = true;
    try {
        sound = pagesSound_.get();
    } catch (const SQLite::Exception&) {
        // A reading that failed otherwise (another program's lock) says nothing of the pages; the
        // program's own connection meets the same failure and reports it.
    }
    if (sound) return;
    ui_.ctx.prompts.tell(store::fileStateMessage(store::FileState::Damaged, databaseFile_), core::Icon::Critical);
    errors::endProgram();
}

void MainWindow::load() {
    if (loaded_) return;
    loaded_ = true;
    errors::loadNotice("frmMain", errors::kKindWindow, trapInstanceID);
    const errors::Trap trap{"frmMain", {}, "Form_Load"};
    errors::Recordset rs;
    int i = 0;
    int n = 0;
    int iCol = 0;
    qint32 lWidth = 0;
    QString t;
    trap.locals(NAMED(rs, i, n, iCol, lWidth, t));
    auto& ctx = ui_.ctx;
    auto& state = ctx.state;
    setWindowState(windowState() | Qt::WindowMaximized);
    openDatabase();
    charges::copyTaxRatesToSettings(ctx);

    arrivals->setHeadings();
    menus.mnuCommissions->menuAction()->setVisible(false);
    state.WizConfig_ShowWelcome = state.WizOConfig_ShowWelcome = state.WizMailList_ShowWelcome = true;
    arrivals->dtCalendar->setSelectedDateQuietly(ctx.clock.today());
    rs.open = true;
    // The labels follow the settings screens' changes.
    ctx.settings.onChange([this](const QString&) { applyTaxLabels(); });
    // Lists today's arrivals once, in the first order of the commodity's sort list.
    UpdateCommodityNameInGUI();

    // A view that something reached before the load is given now what the load gives.
    if (calendarView.built()) prepareCalendarView();
    if (bookingView.built()) prepareBookingView();
    if (customersView.built()) prepareCustomersView();
    if (reportsView.built()) prepareReportsView();
}

void MainWindow::applyTaxLabels() {
    if (!bookingView.built()) return;
    auto& ctx = ui_.ctx;
    const QString tax2 = ctx.settings.get(core::setting::SalesTaxName2);
    for (auto* label : bookingView->lblSalesTaxName2) label->setText(tax2);
    const QString tax = ctx.settings.get(core::setting::SalesTaxName);
    for (auto* label : bookingView->lblSalesTaxName) label->setText(tax);
    bookingView->lblPostCode_0->setText(ctx.settings.get(core::setting::PostCode));
    bookingView->showSalesTax2(ctx.settings.get(core::setting::EnabledSalesTax2));
}

void MainWindow::showView(QWidget* view) {
    picBack->setCurrentWidget(widgets::areaOf(view));
}

void MainWindow::bringToFront(widgets::View view) {
    switch (view) {
        case widgets::View::Arrivals: showView(arrivals); break;
        case widgets::View::Calendar: showView(calendarView); break;
        case widgets::View::Booking: showView(bookingView); break;
        case widgets::View::Customers: showView(customersView); break;
        case widgets::View::Reports: showView(reportsView); break;
    }
}

void MainWindow::ShowArrivals() {
    const errors::Trap trap{"modMain"};
    arrivals->refill();
    showView(arrivals);
}

void MainWindow::showChangedDepartures() {
    ShowArrivals();
    if (!calendarView.built()) return;
    auto* cal = calendarView->MainCalendar;
    cal->SaveCalendarGridLayout();
    cal->InitHeaders();
    cal->Refresh();
}

void MainWindow::UpdateCommodityNameInGUI() {
    const errors::Trap trap{"modMain"};
    const auto [singular, plural] = core::commodityWords(ui_.ctx.settings);
    menus.mnuBookingsRoomNotes->setText(widgets::literal(singular) + tr(" Notes..."));
    showCommodityWords();
    auto* sort = arrivals->cboSimpleCalSort;
    sort->clear();
    sort->addEntry(tr("Time"));
    sort->addEntry(tr("Name"));
    sort->addEntry(singular);
    // Choosing the first order lists the day's arrivals afresh.
    sort->select(0);
}

// The commodity's words on the views built so far.
void MainWindow::showCommodityWords() {
    const auto plural = core::commodityWords(ui_.ctx.settings).plural;
    if (calendarView.built()) calendarView->MainCalendar->CommodityName = plural;
    if (bookingView.built()) {
        bookingView->Label1_3->setText(tr("Select the ") + plural + tr(" for this booking."));
        bookingView->Label1_5->setText(widgets::literal(plural) + QLatin1Char(':'));
    }
}

void MainWindow::mnuReservationsArrivals_Click() {
    const errors::Trap trap{"frmMain"};
    showView(arrivals);
    arrivals->setFocus();
}

void MainWindow::mnuReservationToday_Click() {
    const errors::Trap trap{"frmMain"};
    arrivals->dtCalendar->setSelectedDateQuietly(ui_.ctx.clock.today());
    mnuReservationsArrivals_Click();
    ShowArrivals();
}

void MainWindow::FirstRun() {
    const errors::Trap trap{"frmMain"};
    auto& prompts = ui_.ctx.prompts;
    const auto answer = prompts.ask(
        tr("We've noticed that this is the first time you have launched Quorvel Pellor Reservation. You may find it "
           "useful to follow the getting started tutorial. Would you like to view it now?"),
        core::Buttons::YesNoCancel, core::Icon::Question);
    if (answer == core::Answer::Yes) {
        HelpViewer& help = helpViewer();
        help.showTopic(kGettingStartedTopic);
        // The wizard's first page takes the focus and brings the main window up with it; the
        // tutorial then comes in front of both, once, and stays usable beside the wizard.
        const QPointer<QObject> raised = new QObject(&help);
        on(qApp, &QGuiApplication::focusWindowChanged, raised.data(), [&help, once = raised.data()](QWindow* focused) {
            if (!focused || focused == help.windowHandle() || focused->modality() == Qt::NonModal) return;
            help.raise();
            once->deleteLater();
        });
        mnuConfigureWizard_Click();
        delete raised;
        return;
    }
    if (prompts.ask(tr("Would you like to run the 'Configuration Wizard' now?"), core::Buttons::YesNoCancel,
                    core::Icon::Question) == core::Answer::Yes)
        mnuConfigureWizard_Click();
}

TipDialog& MainWindow::tipDialog() {
    if (!tip_) tip_ = std::make_unique<TipDialog>(ui_.ctx, this);
    return *tip_;
}

HelpViewer& MainWindow::helpViewer() {
    if (!help_) help_ = std::make_unique<HelpViewer>(QDir(ui_.ctx.paths.programFolder).filePath(QStringLiteral("help")));
    return *help_;
}

void MainWindow::mnuHelpContents_Click() { helpViewer().showTopic(kContentsTopic); }
void MainWindow::mnuHelpIndex_Click() { helpViewer().showIndex(); }
void MainWindow::mnuHelpSearch_Click() { helpViewer().showSearch(); }

void MainWindow::mnuHelpTipOfTheDay_Click() {
    const errors::Trap trap{"frmMain"};
    ui_.modal.exec(tipDialog().prepare());
}

QString MainWindow::supportAddress(const core::Settings&) { return core::kSupportAddress; }
QString MainWindow::feedbackAddress(const core::Settings&) { return QStringLiteral("feedback@pellor.example"); }

void MainWindow::mnuHelpOnlineSupport_Click() {
    ui_.ctx.open.open(platform::webAddress(supportAddress(ui_.ctx.settings)));
}

void MainWindow::mnuHelpSendFeedback_Click() {
    ui_.ctx.open.open(platform::mailAddress(feedbackAddress(ui_.ctx.settings)));
}

void MainWindow::mnuAbout_Click() {
    const errors::Trap trap{"frmMain"};
    AboutDialog about(ui_.ctx, this);
    ui_.modal.exec(about);
}

void MainWindow::DoPageSetup() {
    const errors::Trap trap{"frmMain"};
    QMarginsF margins;
    widgets::PageSetup(this, printer_, margins);
}

void MainWindow::sendKey(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, modifiers));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    errors::guarded([this] {
        const errors::Trap trap{"frmMain", {}, "Form_Unload"};
        // The three grids' widths are one write; a view never built leaves its widths as they are.
        if (loaded_)
            ui_.ctx.settings.batch([this] {
                if (calendarView.built()) calendarView->MainCalendar->SaveCalendarGridLayout();
                if (customersView.built()) widgets::SaveGridLayout(*customersView->gcust, ui_.ctx.settings);
                widgets::SaveGridLayout(*arrivals->gArrivals, ui_.ctx.settings);
            });
        if (help_) help_->close();
        if (loaded_) bookingView->closing();
        errors::NotifyObjectUnload("frmMain", trapInstanceID);
    });
    event->accept();
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    QMainWindow::mousePressEvent(event);
    // Only the bare window moves it: a press that a label or a panel let pass comes up here too.
    if (childAt(event->position().toPoint())) return;
    errors::guarded([this] { widgets::StartMove(this); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && qobject_cast<QLabel*>(watched)) {
        errors::guarded([this] { widgets::StartMove(this); });
        return false;
    }
    // Only "Advanced Calendar" of the toolbar shows a tip.
    if (event->type() == QEvent::ToolTip && qobject_cast<QToolButton*>(watched)) return true;
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace shell
