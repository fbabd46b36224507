#include "support/fixture.h"

#include "errors/guard.h"
#include "store/schema.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace test {

void ScriptedPrompter::expect(const QString& text, core::Answer answer) { expected_.push_back({text, answer, {}}); }

void ScriptedPrompter::expect(const QString& text, std::function<core::Answer()> answer) {
    expected_.push_back({text, core::Answer::Cancel, std::move(answer)});
}

core::Answer ScriptedPrompter::ask(const QString& text, core::Buttons, core::Icon icon, const QString&) {
    asked.push_back(text);
    icons.push_back(icon);
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected message: " << text.toStdString();
        return core::Answer::Cancel;
    }
    const Expected next = expected_.front();
    expected_.pop_front();
    EXPECT_TRUE(text.contains(next.text)) << "expected a message with \"" << next.text.toStdString()
                                          << "\", got \"" << text.toStdString() << "\"";
    return next.work ? next.work() : next.answer;
}

void ScriptedModal::expect(const QString& objectName, Step step) { expected_.emplace_back(objectName, std::move(step)); }

int ScriptedModal::exec(QDialog& dialog) {
    shown.push_back(dialog.objectName());
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected dialog: " << dialog.objectName().toStdString();
        return QDialog::Rejected;
    }
    auto [name, step] = std::move(expected_.front());
    expected_.pop_front();
    EXPECT_EQ(dialog.objectName(), name);
    return step(dialog);
}

namespace {
platform::Paths testPaths(const QString& root) {
    platform::Paths p;
    p.programFolder = QStringLiteral(PELLOR_SOURCE_DIR) + QStringLiteral("/data");
    p.dataFolder = root + QStringLiteral("/data");
    p.documentsFolder = root + QStringLiteral("/data/documents");
    p.configFolder = root + QStringLiteral("/config");
    return p;
}
}  // namespace

Fixture::Fixture()
    : paths(testPaths(dir.path())),
      store(paths.configFolder),
      settings(store, QStringLiteral("pellor")),
      regional(QLocale(QLocale::English, QLocale::UnitedStates)),
      ctx(settings, state, clock, regional, open, paths, prompts) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    errors::setReportFolder(dir.path() + QStringLiteral("/errors"));
    errors::setErrorPresenter([this](const QString& title, const QString& text) {
        errorTitles.push_back(title);
        errorTexts.push_back(text);
    });
    errors::setProgramEnd([this] {
        ended = true;
        throw errors::ProgramEnded{};
    });
}

Fixture::~Fixture() {
    EXPECT_TRUE(prompts.done()) << "a message that the test expected was not shown";
    EXPECT_TRUE(modal.done()) << "a dialog that the test expected was not shown";
    errors::setErrorPresenter({});
    errors::setProgramEnd({});
    errors::setReportFolder({});
}

QString Fixture::databaseFile() const { return QDir(paths.dataFolder).filePath(QStringLiteral("db.sqlite")); }

platform::Database& Fixture::newDatabase() {
    QDir().mkpath(paths.dataFolder);
    store::createDatabase(databaseFile(), paths.programFolder + QStringLiteral("/schema.sql"));
    ctx.setDatabase(platform::Database::open(databaseFile()));
    return ctx.db();
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size()) << path.toStdString();
}

bool endsTheRun(Fixture& f, const std::function<void()>& work) {
    f.ended = false;
    errors::guarded(work);
    return f.ended;
}

}  // namespace test
