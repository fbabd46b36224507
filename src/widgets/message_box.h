#pragma once
// Message boxes: the program's questions and messages as the user sees them.

#include "core/prompts.h"

class QWidget;

namespace widgets {

class MessageBoxPrompter final : public core::Prompter {
public:
    // The message boxes stand over `parent`'s window, or over the active window when there is
    // none or it is not shown yet.
    explicit MessageBoxPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    core::Answer ask(const QString& text, core::Buttons buttons, core::Icon icon, const QString& title) override;
    void setParent(QWidget* parent) { parent_ = parent; }

private:
    QWidget* parent_;
};

}  // namespace widgets
