#include "support/fixture.h"

#include "errors/guard.h"
#include "platform/database_lock.h"
#include "store/schema.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

QString leftInBuffer(const widgets::CardNumberBox& box) {
    QString left;
    for (const QChar c : box.storage().mid(box.text().size()))
        if (!c.isNull()) left += c;
    return left;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size()) << path.toStdString();
}

QDateTime agePast(const QString& path) {
    const QDateTime past(QDate(2001, 2, 3), QTime(4, 5, 6));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(past, QFileDevice::FileModificationTime))
        << path.toStdString();
    return past;
}

OtherProgram::OtherProgram(const QString& databaseFile) {
    // Everything but the lock itself is made before the child parts from this process.
    platform::DatabaseLock lock(databaseFile);
    int ready[2];
    if (::pipe(ready) != 0) {
        ADD_FAILURE() << "no pipe for the other program";
        return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        const char taken = lock.take() == platform::DatabaseLock::Outcome::Taken ? 'y' : 'n';
        (void)!::write(ready[1], &taken, 1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char taken = 'n';
    EXPECT_EQ(::read(ready[0], &taken, 1), 1) << "the other program did not start";
    ::close(ready[0]);
    holds_ = taken == 'y';
}

void OtherProgram::kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    holds_ = false;
}

QByteArray fingerprint(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) return "<missing>";
    if (S_ISLNK(st.st_mode)) return "link to " + QFile::encodeName(QFile::symLinkTarget(path));
    if (S_ISREG(st.st_mode)) return readAll(path);
    return "kind " + QByteArray::number(st.st_mode) + " changed " + QByteArray::number(qint64(st.st_mtim.tv_sec)) +
           "." + QByteArray::number(qint64(st.st_mtim.tv_nsec));
}

bool endsTheRun(Fixture& f, const std::function<void()>& work) {
    f.ended = false;
    errors::guarded(work);
    return f.ended;
}

}  // namespace test
