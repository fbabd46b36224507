#include "shell/menus.h"

namespace shell {

namespace {

QMenu* menu(QMenuBar* bar, const QString& title, const QString& name) {
    QMenu* m = bar->addMenu(title);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}

QAction* item(QMenu* m, const QString& caption, const QString& name, const QKeySequence& shortcut = {},
              bool shown = true) {
    QAction* a = m->addAction(caption);
    a->setObjectName(name);
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    a->setVisible(shown);
    return a;
}

QAction* separator(QMenu* m, bool shown = true) {
    QAction* a = m->addSeparator();
    a->setVisible(shown);
    return a;
}

}  // namespace

Menus buildMenus(QMenuBar* bar) {
    Menus m{};
    const auto tr = [](const char* text) { return QMenuBar::tr(text); };

    m.mnuFile = menu(bar, tr("&File"), QStringLiteral("mnuFile"));
    m.mnuFileExportCustomers = item(m.mnuFile, tr("Export &Customers..."), QStringLiteral("mnuFileExportCustomers"));
    m.mnuFileExportResCSV = item(m.mnuFile, tr("Export &Reservations..."), QStringLiteral("mnuFileExportResCSV"));
    m.mnuFileExportThisMonth = item(m.mnuFile, tr("Export This &Month's Reservations..."),
                                    QStringLiteral("mnuFileExportThisMonth"), {}, false);
    m.mnuFileExportThisMonthView = item(m.mnuFile, tr("Export Reservation Quick &View..."),
                                        QStringLiteral("mnuFileExportThisMonthView"), {}, false);
    m.mnuFileExportCommissionAccounts = item(m.mnuFile, tr("Export Commission &Accounts..."),
                                             QStringLiteral("mnuFileExportCommissionAccounts"), {}, false);
    m.mnuFileSep1 = separator(m.mnuFile, false);
    m.mnuFilePageSetup = item(m.mnuFile, tr("Page &Setup..."), QStringLiteral("mnuFilePageSetup"), {}, false);
    m.mnuFilePrint = item(m.mnuFile, tr("&Print..."), QStringLiteral("mnuFilePrint"), QKeySequence(QStringLiteral("Ctrl+P")),
                          false);
    separator(m.mnuFile);
    m.mnuFileExit = item(m.mnuFile, tr("E&xit"), QStringLiteral("mnuFileExit"));

    m.mnuEdit = menu(bar, tr("&Edit"), QStringLiteral("mnuEdit"));
    m.mnuEditUndo = item(m.mnuEdit, tr("&Undo"), QStringLiteral("mnuEditUndo"));
    separator(m.mnuEdit);
    m.mnuEditCut = item(m.mnuEdit, tr("Cu&t"), QStringLiteral("mnuEditCut"));
    m.mnuEditCopy = item(m.mnuEdit, tr("&Copy"), QStringLiteral("mnuEditCopy"));
    m.mnuEditPaste = item(m.mnuEdit, tr("&Paste"), QStringLiteral("mnuEditPaste"));
    separator(m.mnuEdit);
    m.mnuEditClear = item(m.mnuEdit, tr("Cle&ar"), QStringLiteral("mnuEditClear"));
    m.mnuEditSelectAll = item(m.mnuEdit, tr("Select &All"), QStringLiteral("mnuEditSelectAll"));

    m.mnuWeb = menu(bar, tr("&Web Bookings"), QStringLiteral("mnuWeb"));
    m.mnuWebConfig = item(m.mnuWeb, tr("&Configure Web Bookings..."), QStringLiteral("mnuWebConfig"));
    separator(m.mnuWeb)->setObjectName(QStringLiteral("mnuWebSep1"));
    m.mnuWebCreatePage = item(m.mnuWeb, tr("Create Web Bookings &Page..."), QStringLiteral("mnuWebCreatePage"));
    m.mnuWeb->menuAction()->setVisible(false);

    m.mnuReservations = menu(bar, tr("&Bookings"), QStringLiteral("mnuReservations"));
    m.mnuReservationAdd = item(m.mnuReservations, tr("&Add Booking"), QStringLiteral("mnuReservationAdd"),
                               QKeySequence(QStringLiteral("Ctrl+B")));
    m.mnuReservationFind = item(m.mnuReservations, tr("&Find Booking..."), QStringLiteral("mnuReservationFind"),
                                QKeySequence(QStringLiteral("Ctrl+F")), false);
    m.mnuReports = item(m.mnuReservations, tr("View &Reports"), QStringLiteral("mnuReports"));
    m.mnuBookingsFinanceSummary = item(m.mnuReservations, tr("View F&inance Summary..."),
                                       QStringLiteral("mnuBookingsFinanceSummary"));
    separator(m.mnuReservations);
    m.mnuCalendar = item(m.mnuReservations, tr("View Ad&vanced Calendar"), QStringLiteral("mnuCalendar"),
                         QKeySequence(QStringLiteral("Ctrl+D")));
    m.mnuCalendarSimple = item(m.mnuReservations, tr("View &Simple Calendar"), QStringLiteral("mnuCalendarSimple"),
                               QKeySequence(QStringLiteral("Ctrl+S")));
    separator(m.mnuReservations);
    m.mnuBookingsRoomNotes = item(m.mnuReservations, tr("Room &Notes..."), QStringLiteral("mnuBookingsRoomNotes"));
    separator(m.mnuReservations);
    m.mnuReservationToday = item(m.mnuReservations, tr("Jump to &Today..."), QStringLiteral("mnuReservationToday"),
                                 QKeySequence(QStringLiteral("Ctrl+T")));

    m.mnuCustomers = menu(bar, tr("&Customers"), QStringLiteral("mnuCustomers"));
    m.mnuCustomersView = item(m.mnuCustomers, tr("&View Customers"), QStringLiteral("mnuCustomersView"),
                              QKeySequence(QStringLiteral("Ctrl+O")));
    m.mnuCustomerFind = item(m.mnuCustomers, tr("&Find Customer..."), QStringLiteral("mnuCustomerFind"),
                             QKeySequence(QStringLiteral("Ctrl+M")));
    separator(m.mnuCustomers);
    m.mnuCustMailingList = item(m.mnuCustomers, tr("Email Mailing List Wizard..."), QStringLiteral("mnuCustMailingList"));

    m.mnuCommissions = menu(bar, tr("C&ommissions"), QStringLiteral("mnuCommissions"));
    m.mnuViewAccounts = item(m.mnuCommissions, tr("&View Accounts..."), QStringLiteral("mnuViewAccounts"));
    m.mnuCommissionPayments = item(m.mnuCommissions, tr("&Payments..."), QStringLiteral("mnuCommissionPayments"));
    m.mnuCommissions->menuAction()->setVisible(false);

    m.mnuConfigure = menu(bar, tr("Config&ure"), QStringLiteral("mnuConfigure"));
    m.mnuConfigureWizard = item(m.mnuConfigure, tr("&Configuration Wizard..."), QStringLiteral("mnuConfigureWizard"));
    separator(m.mnuConfigure);
    m.mnuConfigureTerminology = item(m.mnuConfigure, tr("&Settings..."), QStringLiteral("mnuConfigureTerminology"));
    m.mnuConfigureTours = item(m.mnuConfigure, tr("&Tours..."), QStringLiteral("mnuConfigureTours"));
    separator(m.mnuConfigure);
    m.frmConfigAdvanced = m.mnuConfigure->addMenu(tr("&Advanced"));
    m.frmConfigAdvanced->setObjectName(QStringLiteral("frmConfigAdvanced"));
    m.frmConfigAdvanced->menuAction()->setObjectName(QStringLiteral("frmConfigAdvanced"));
    m.mnuConfigHighLowSeason = item(m.frmConfigAdvanced, tr("&High Low Season..."),
                                    QStringLiteral("mnuConfigHighLowSeason"), {}, false);
    m.mnuConfigChargeableItems = item(m.frmConfigAdvanced, tr("Chargeable &Items..."),
                                      QStringLiteral("mnuConfigChargeableItems"));
    m.mnuConfigTax = item(m.frmConfigAdvanced, tr("&Tax..."), QStringLiteral("mnuConfigTax"));
    m.mnuConfigCustomField = item(m.frmConfigAdvanced, tr("&Custom Field..."), QStringLiteral("mnuConfigCustomField"));
    m.mnuConfigPaymentMethods = item(m.frmConfigAdvanced, tr("&Payment Methods..."),
                                     QStringLiteral("mnuConfigPaymentMethods"));

    m.mnuHelp = menu(bar, tr("&Help"), QStringLiteral("mnuHelp"));
    m.mnuHelpContents = item(m.mnuHelp, tr("&Contents..."), QStringLiteral("mnuHelpContents"));
    m.mnuHelpTipOfTheDay = item(m.mnuHelp, tr("Tip of the &Day..."), QStringLiteral("mnuHelpTipOfTheDay"));
    m.mnuHelpIndex = item(m.mnuHelp, tr("&Index..."), QStringLiteral("mnuHelpIndex"));
    m.mnuHelpSearch = item(m.mnuHelp, tr("&Search..."), QStringLiteral("mnuHelpSearch"));
    separator(m.mnuHelp);
    m.mnuHelpOnlineSupport = item(m.mnuHelp, tr("&Online Support"), QStringLiteral("mnuHelpOnlineSupport"));
    m.mnuHelpSendFeedback = item(m.mnuHelp, tr("Send &Feedback"), QStringLiteral("mnuHelpSendFeedback"));
    separator(m.mnuHelp);
    m.mnuAbout = item(m.mnuHelp, tr("&About..."), QStringLiteral("mnuAbout"));
    return m;
}

}  // namespace shell
