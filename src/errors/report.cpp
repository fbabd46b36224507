#include "errors/report.h"

#include "errors/framework.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>

namespace errors {

namespace {

ErrorPresenter& presenter() {
    static ErrorPresenter p;
    return p;
}
std::function<void()>& programEnd() {
    static std::function<void()> end;
    return end;
}
QString& folderOverride() {
    static QString folder;
    return folder;
}
QString& lastFile() {
    static QString file;
    return file;
}

const QString kBreak = QStringLiteral("\r\n");

// Keeps each report in a file of its own that only the user can read, and shows the message with
// the file's path so that support can be sent it.
class ReportFileLibrary final : public ErrorLibrary {
public:
    explicit ReportFileLibrary(QString folder) : folder_(std::move(folder)) {}

    void ErrorHandler(qint32& number, const QString& application, QString& module, QString& procedure,
                      QString& description, qint32& line, const QString& report,
                      const QString& version) override {
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
        const QString path =
            QDir(folder_).filePath(QStringLiteral("%1-%2.txt").arg(stamp).arg(QCoreApplication::applicationPid()));
        QString text;
        text += QStringLiteral("Number: ") + QString::number(number) + kBreak;
        text += QStringLiteral("Application: ") + application + kBreak;
        text += QStringLiteral("Module: ") + module + kBreak;
        text += QStringLiteral("Procedure: ") + procedure + kBreak;
        text += QStringLiteral("Description: ") + description + kBreak;
        text += QStringLiteral("Line Number: ") + QString::number(line) + kBreak;
        text += QStringLiteral("Version: ") + version + kBreak + kBreak;
        text += report + kBreak;

        QSaveFile file(path);
        bool saved = file.open(QIODevice::WriteOnly);
        if (saved) {
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            const QByteArray bytes = text.toUtf8();
            saved = file.write(bytes) == bytes.size() && file.flush() && file.commit();
            if (!saved) file.cancelWriting();
        }
        QString message = messageText(module, procedure, line, description, number);
        if (saved) {
            lastFile() = path;
            message += kBreak + kBreak + QStringLiteral("The report was saved as ") + path;
        }
        presentError(QStringLiteral("Application Error"), message);
    }
    QString Action() const override { return {}; }

private:
    QString folder_;
};

}  // namespace

void setErrorPresenter(ErrorPresenter p) { presenter() = std::move(p); }

void presentError(const QString& title, const QString& text) {
    if (presenter()) {
        presenter()(title, text);
    } else {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(title), qPrintable(text));
    }
}

void setProgramEnd(std::function<void()> end) { programEnd() = std::move(end); }

void endProgram() {
    if (programEnd()) programEnd()();
    std::fflush(nullptr);
    std::_Exit(1);
}

void setReportFolder(const QString& folder) { folderOverride() = folder; }

QString reportFolder() {
    if (!folderOverride().isEmpty()) return folderOverride();
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state)) state = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir(state).filePath(QStringLiteral("pellor/errors"));
}

QString versionText() { return QStringLiteral(PELLOR_VERSION_TEXT); }

QString messageText(const QString& module, const QString& procedure, qint32 line, const QString& description,
                    qint32 number) {
    return QStringLiteral("Pellor has encountered a problem. We are sorry for the inconvenience.") + kBreak + kBreak +
           QStringLiteral("Module: ") + module + kBreak + QStringLiteral("Procedure: ") + procedure + kBreak +
           QStringLiteral("Line Number: ") + QString::number(line) + kBreak + kBreak + description +
           QStringLiteral(" (") + QString::number(number) + QLatin1Char(')');
}

QString reportText(const QString& localText, const QString& moduleText, const QString& globalText,
                   const QString& parameterText) {
    return QStringLiteral("<Variables>") + kBreak + QStringLiteral("<LocalVariables>") + kBreak + localText +
           QStringLiteral("</LocalVariables>") + kBreak + QStringLiteral("<ModuleVariables>") + kBreak + moduleText +
           QStringLiteral("</ModuleVariables>") + kBreak + QStringLiteral("<GlobalVariables>") + kBreak + globalText +
           QStringLiteral("</GlobalVariables>") + kBreak + QStringLiteral("</Variables>") + kBreak +
           QStringLiteral("<Parameters>") + kBreak + parameterText + QStringLiteral("</Parameters>");
}

std::unique_ptr<ErrorLibrary> createComponent(const QString& identifier) {
    if (identifier == QLatin1String("QuorvelErrorLibrary.Error")) {
        const QString folder = reportFolder();
        if (!QDir().mkpath(folder)) return nullptr;
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return std::make_unique<ReportFileLibrary>(folder);
    }
    return nullptr;
}

QString ReportError(qint32& number, QString& module, QString& procedure, QString& description, qint32& line,
                    QString& localText, QString& moduleText, QString& parameterText) {
    const auto library = createComponent(QStringLiteral("QuorvelErrorLibrary.Error"));
    if (!library) {
        presentError(QStringLiteral("Application Error"), messageText(module, procedure, line, description, number));
        return {};
    }
    const QString report = reportText(localText, moduleText, DumpGlobalVariables(), parameterText);
    library->ErrorHandler(number, QStringLiteral("Pellor"), module, procedure, description, line, report,
                          versionText());
    return library->Action();
}

QString lastReportFile() { return lastFile(); }

void reportAndEnd(Report r) {
    ReportError(r.number, r.module, r.procedure, r.description, r.line, r.localText, r.moduleText, r.parameterText);
    endProgram();
}

}  // namespace errors
