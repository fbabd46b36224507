#include "documents/route.h"

#include "errors/trap.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace documents {

namespace {

// The message of a route that could not go on: the cause and its number.
void tellFailure(core::Context& ctx, const QString& description, int number) {
    ctx.prompts.tell(QStringLiteral("An error has occured, please contact ") + core::kSupportAddress +
                         QStringLiteral(" for support.\r\n") + description + QStringLiteral("\r\n") +
                         QString::number(number),
                     core::Icon::Critical);
}

// A new name for a document: `prefix`, a number and `extension`.
QString documentName(const QString& prefix, const QString& extension) {
    return prefix + QString::number(QRandomGenerator::global()->bounded(0x10000000u) + 0x10000000u, 16).toUpper() +
           extension;
}

// The template's text, or what keeps it from being one: a template is a regular file of at most
// `kTemplateLimit` bytes, so that a device or a pipe in its place never holds the program.
constexpr qint64 kTemplateLimit = 16 * 1024 * 1024;
std::optional<QByteArray> readTemplate(const QString& path, QString& why, int& number) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = QStringLiteral("File not found: ") + QDir::toNativeSeparators(path);
        number = 53;
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = QStringLiteral("Bad file mode: ") + QDir::toNativeSeparators(path) + QStringLiteral(" is not a file but ") +
              platform::kindOfFile(path);
        number = 54;
        return std::nullopt;
    }
    if (st.st_size > kTemplateLimit) {
        ::close(fd);
        why = QStringLiteral("Bad file mode: ") + QDir::toNativeSeparators(path) +
              QStringLiteral(" is larger than a template can be (16 MB)");
        number = 54;
        return std::nullopt;
    }
    QFile source;
    // The file takes the descriptor over and closes it.
    if (!source.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        why = QStringLiteral("Path/File access error: ") + QDir::toNativeSeparators(path);
        number = 75;
        return std::nullopt;
    }
    // Read to the bound at most, should the file grow meanwhile.
    QByteArray text = source.read(kTemplateLimit + 1);
    if (text.size() > kTemplateLimit || source.error() != QFileDevice::NoError) {
        why = QStringLiteral("Path/File access error: ") + QDir::toNativeSeparators(path);
        number = 75;
        return std::nullopt;
    }
    return text;
}

}  // namespace

QString shellErrorText(int code) {
    switch (code) {
        case 2: return QStringLiteral("File not found");
        case 3: return QStringLiteral("Path not found");
        case 5: return QStringLiteral("Access denied");
        case 8: return QStringLiteral("Out of memory");
        case 11: return QStringLiteral("Invalid EXE file or error in EXE image");
        case 26: return QStringLiteral("A sharing violation occurred");
        case 27: return QStringLiteral("Incomplete or invalid file association");
        case 28: return QStringLiteral("DDE Time out");
        case 29: return QStringLiteral("DDE transaction failed");
        case 30: return QStringLiteral("DDE busy");
        case 31: return QStringLiteral("No association for file extension");
        case 32: return QStringLiteral("DLL not found");
        default: return QStringLiteral("Unknown error");
    }
}

QString templatesFolder(const core::Context& ctx) { return QDir(ctx.paths.programFolder).filePath(QStringLiteral("templates")); }

Written openFilledDocument(core::Context& ctx, const QString& name, const QString& prefix,
                           const std::function<QByteArray(const QByteArray&)>& fill) {
    const errors::Trap trap{"modMain", NAMED(name, prefix), "OpenFilledDocument"};
    QString why;
    int number = 0;
    const auto source = readTemplate(QDir(templatesFolder(ctx)).filePath(name), why, number);
    if (!source) {
        tellFailure(ctx, why, number);
        return {Outcome::NotWritten, {}};
    }
    const QByteArray text = fill(*source) + "\r\n";
    // The name takes the first three characters of the prefix: "Con…", "Rec…".
    return writeAndOpen(ctx, prefix.left(3), QStringLiteral(".rtf"), text);
}

Written writeAndOpen(core::Context& ctx, const QString& prefix, const QString& extension, const QByteArray& content) {
    const errors::Trap trap{"modMain", NAMED(prefix, extension)};
    const QString folder = ctx.paths.documentsFolder;
    QString why;
    const QString file = platform::makePrivateFolder(folder)
                             ? platform::writeNewFile(folder, [&] { return documentName(prefix, extension); }, content, why)
                             : QString();
    if (file.isEmpty()) {
        if (why.isEmpty()) why = QObject::tr("the folder cannot be made");
        tellFailure(ctx,
                    QStringLiteral("Path/File access error: ") + QDir::toNativeSeparators(folder) + QStringLiteral(": ") +
                        why,
                    75);
        return {Outcome::NotWritten, {}};
    }
    if (!ctx.open.open(QUrl::fromLocalFile(file))) {
        ctx.prompts.tell(shellErrorText(kNoAssociation) + QStringLiteral("\r\n") + QDir::toNativeSeparators(file),
                         core::Icon::Critical);
        return {Outcome::NotOpened, file};
    }
    return {Outcome::Opened, file};
}

}  // namespace documents
