#pragma once
// The wizards of the program: one loop that shows the page whose number the wizard's record
// holds until the record's cancel flag is set or the number reaches its end, and one page base.
// A page loads its fields from the record when it is shown, stores them on Next only, moves the
// page number and closes; the driver saves the record once the loop ends without cancel.

#include "widgets/ui.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <memory>

namespace widgets {

// The page number and cancel flag of a wizard's record.
struct WizardFlow {
    qint64& screen;
    bool& cancel;
};

class WizardPage : public QDialog {
    Q_OBJECT
public:
    WizardPage(Ui& ui, WizardFlow flow, const QString& objectName, const QString& caption, QWidget* parent = nullptr);
    ~WizardPage() override;

    QLabel* lblMessage;
    QLabel* picWizard;
    QPushButton* cmdBack;
    QPushButton* cmdNext;
    QPushButton* cmdCancel;

    void cmdNext_Click();
    void cmdBack_Click();
    void cmdCancel_Click();
    // Fills the fields from the record; the loop calls it before the page is shown.
    virtual void load() {}

protected:
    // Lays out the picture, the message and the page's own fields above the three buttons.
    void build(const QString& message, QLayout* fields, bool heading = false);
    // Checks the fields and copies them into the record; false leaves the page open.
    virtual bool store() { return true; }
    // How far Back goes.
    virtual int backStep() const { return 1; }
    // No page button answers Escape: it neither ends the wizard nor closes the page.
    void keyPressEvent(QKeyEvent* event) override;

    Ui& ui_;
    WizardFlow flow_;

private:
    QByteArray name_;
    qint16 trapInstanceID = 0;
};

// The page for a page number, or none where the driver does that step itself (it may move the
// page number then). Runs until the cancel flag is set or the number reaches `end`. True when the
// wizard finished, false when it was cancelled.
bool runWizard(Ui& ui, WizardFlow flow, qint64 end,
               const std::function<std::unique_ptr<WizardPage>(qint64 screen)>& pageFor);

// The welcome page that opens a wizard, with its "Display this welcome screen at startup." box:
// clearing the box and pressing Next clears `showWelcome`.
class WelcomePage : public WizardPage {
    Q_OBJECT
public:
    WelcomePage(Ui& ui, WizardFlow flow, bool& showWelcome, const QString& objectName, const QString& caption,
                const QString& heading, const QString& text, QWidget* parent = nullptr);
    QCheckBox* chkDisplayNext;

protected:
    bool store() override;

private:
    bool& showWelcome_;
};

// The closing page of a wizard: "Finished", with Next read as "&Finish".
class CompletePage : public WizardPage {
    Q_OBJECT
public:
    CompletePage(Ui& ui, WizardFlow flow, const QString& objectName, QWidget* parent = nullptr);
};

}  // namespace widgets
