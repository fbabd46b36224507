#pragma once
// The menu bar of the main window: every item by its name, as the commands reach it.

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace shell {

struct Menus {
    QMenu* mnuFile;
    QAction* mnuFileExportCustomers;
    QAction* mnuFileExportResCSV;
    QAction* mnuFileExportThisMonth;
    QAction* mnuFileExportThisMonthView;
    QAction* mnuFileExportCommissionAccounts;
    QAction* mnuFileSep1;
    QAction* mnuFilePageSetup;
    QAction* mnuFilePrint;
    QAction* mnuFileExit;

    QMenu* mnuEdit;
    QAction* mnuEditUndo;
    QAction* mnuEditCut;
    QAction* mnuEditCopy;
    QAction* mnuEditPaste;
    QAction* mnuEditClear;
    QAction* mnuEditSelectAll;

    QMenu* mnuWeb;
    QAction* mnuWebConfig;
    QAction* mnuWebCreatePage;

    QMenu* mnuReservations;
    QAction* mnuReservationAdd;
    QAction* mnuReservationFind;
    QAction* mnuReports;
    QAction* mnuBookingsFinanceSummary;
    QAction* mnuCalendar;
    QAction* mnuCalendarSimple;
    QAction* mnuBookingsRoomNotes;
    QAction* mnuReservationToday;

    QMenu* mnuCustomers;
    QAction* mnuCustomersView;
    QAction* mnuCustomerFind;
    QAction* mnuCustMailingList;

    QMenu* mnuCommissions;
    QAction* mnuViewAccounts;
    QAction* mnuCommissionPayments;

    QMenu* mnuConfigure;
    QAction* mnuConfigureWizard;
    QAction* mnuConfigureTerminology;
    QAction* mnuConfigureTours;
    QMenu* frmConfigAdvanced;
    QAction* mnuConfigHighLowSeason;
    QAction* mnuConfigChargeableItems;
    QAction* mnuConfigTax;
    QAction* mnuConfigCustomField;
    QAction* mnuConfigPaymentMethods;

    QMenu* mnuHelp;
    QAction* mnuHelpContents;
    QAction* mnuHelpTipOfTheDay;
    QAction* mnuHelpIndex;
    QAction* mnuHelpSearch;
    QAction* mnuHelpOnlineSupport;
    QAction* mnuHelpSendFeedback;
    QAction* mnuAbout;
};

// Fills `bar` with the menus; items hidden at start are hidden.
Menus buildMenus(QMenuBar* bar);

}  // namespace shell
