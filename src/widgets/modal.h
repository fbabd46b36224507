#pragma once
// Shows a dialog modally. Windows open their dialogs through it, so that a test can work each
// dialog in turn instead of waiting on it.

class QDialog;

namespace widgets {

class Modal {
public:
    virtual ~Modal() = default;
    // The dialog's result once it has closed.
    virtual int exec(QDialog& dialog) = 0;
};

class ExecModal final : public Modal {
public:
    int exec(QDialog& dialog) override;
};

}  // namespace widgets
