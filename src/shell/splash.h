#pragma once
// The splash screen: while it is up its short timer loads the main window behind it, and its long
// timer, a key or a click on its frame closes it.

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QTimer>

#include <functional>

namespace shell {

class Splash : public QDialog {
    Q_OBJECT
public:
    // `loadMain` loads the main window; it is called on the first tick of the short timer.
    explicit Splash(std::function<void()> loadMain, QWidget* parent = nullptr);
    ~Splash() override;

    // What the short timer does on each tick: loads the main window.
    void Timer2_Timer();

    QFrame* Frame1;
    QLabel* lblCompanyProduct;
    QLabel* lblProductName;
    QLabel* Label1;
    QLabel* lblPlatform;
    QLabel* Label2;
    QLabel* lblCopyright;
    QLabel* Picture1;
    QLabel* Picture2;
    QTimer* Timer1;
    QTimer* Timer2;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> loadMain_;
    qint16 trapInstanceID = 0;
};

}  // namespace shell
