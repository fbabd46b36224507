#pragma once
// The test fixture: a real database file in a temporary folder, a fixed clock and locale, and
// scripts that answer message boxes and dialogs in the order a test expects them. Anything that
// was not expected fails the test.

#include "core/context.h"
#include "support/qt_print.h"
#include "errors/report.h"
#include "platform/clock.h"
#include "platform/open_request.h"
#include "platform/settings_store.h"
#include "widgets/card_number_box.h"
#include "widgets/modal.h"
#include "widgets/ui.h"

#include <QDialog>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>

namespace test {

class ScriptedPrompter final : public core::Prompter {
public:
    // The next message must contain `text`; it is answered with `answer`.
    void expect(const QString& text, core::Answer answer = core::Answer::Ok);
    // The next message must contain `text`; `answer` gives the answer while the message is asked.
    void expect(const QString& text, std::function<core::Answer()> answer);
    core::Answer ask(const QString& text, core::Buttons buttons, core::Icon icon, const QString& title) override;
    bool done() const { return expected_.empty(); }
    std::vector<QString> asked;
    std::vector<core::Icon> icons;

private:
    struct Expected {
        QString text;
        core::Answer answer;
        std::function<core::Answer()> work;
    };
    std::deque<Expected> expected_;
};

class ScriptedModal final : public widgets::Modal {
public:
    using Step = std::function<int(QDialog&)>;
    // The next dialog must have `objectName`; `step` works it and gives its result.
    void expect(const QString& objectName, Step step);
    int exec(QDialog& dialog) override;
    bool done() const { return expected_.empty(); }
    std::vector<QString> shown;

private:
    std::deque<std::pair<QString, Step>> expected_;
};

// Dates and money of the tests are those of a fixed day in the United States.
inline const QDateTime kNow{QDate(2026, 12, 29), QTime(9, 30)};

class Fixture {
public:
    Fixture();
    ~Fixture();

    // A new database made from the shipped schema, open in the context.
    platform::Database& newDatabase();
    QString folder() const { return dir.path(); }
    QString databaseFile() const;

    // The reports that the error trap showed, and whether the run was ended.
    std::vector<QString> errorTitles;
    std::vector<QString> errorTexts;
    bool ended = false;

    QTemporaryDir dir;
    platform::Paths paths;
    platform::SettingsStore store;
    core::Settings settings;
    core::Regional regional;
    core::ModuleState state;
    platform::FixedClock clock{kNow};
    platform::RecordingOpenRequest open;
    ScriptedPrompter prompts;
    core::Context ctx;
    ScriptedModal modal;
    widgets::Ui ui{ctx, modal};
};

// The bytes of a file, or "<missing>" when it cannot be read.
QByteArray readAll(const QString& path);
// Makes or replaces a file with these bytes; a failure fails the test.
void writeFile(const QString& path, const QByteArray& bytes);

// Gives a file the modification time of a day long past, so that a write of it, however soon,
// shows in its time; gives that time.
QDateTime agePast(const QString& path);

// Another program on a database file: a child process that holds the database's lock until it is
// killed, as a program that dies is.
class OtherProgram {
public:
    explicit OtherProgram(const QString& databaseFile);
    ~OtherProgram() { kill(); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    // Whether the child took the lock.
    bool holdsLock() const { return holds_; }
    // Kills the child and waits for its end.
    void kill();

private:
    int pid_ = -1;
    bool holds_ = false;
};

// What a path names, for telling that it was not changed: the bytes of a file, the target of a
// link, the kind and time of anything else. Nothing is opened but a regular file.
QByteArray fingerprint(const QString& path);

// What a card box's buffer holds besides its text: every character past the text that is not zero.
// Empty where every change has overwritten what it freed.
QString leftInBuffer(const widgets::CardNumberBox& box);

// Runs `work` as a Qt handler would, and tells whether it ended the run.
bool endsTheRun(Fixture& f, const std::function<void()>& work);

}  // namespace test
