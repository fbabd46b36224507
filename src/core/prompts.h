#pragma once
// The questions and messages that the program puts to the user. Windows show them as message
// boxes; tests answer them from a script.

#include <QString>

namespace core {

enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// The program's title, the caption of every message box that gives none of its own.
inline const QString kProgramTitle = QStringLiteral("Quorvel Pellor Reservation");
// Where users are sent for support.
inline const QString kSupportAddress = QStringLiteral("https://pellor.example/support");

class Prompter {
public:
    virtual ~Prompter() = default;
    // Shows `text` as plain text and waits for the answer. An empty title gives the program's.
    virtual Answer ask(const QString& text, Buttons buttons, Icon icon, const QString& title = {}) = 0;

    void tell(const QString& text, Icon icon = Icon::None, const QString& title = {}) {
        ask(text, Buttons::Ok, icon, title);
    }
    bool yes(const QString& text, Buttons buttons = Buttons::YesNo) {
        return ask(text, buttons, Icon::Question) == Answer::Yes;
    }
};

}  // namespace core
