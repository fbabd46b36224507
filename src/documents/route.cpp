#include "documents/route.h"

#include "errors/trap.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QUrl>

namespace documents {

namespace {

// The message of a route that could not go on: the cause and its number.
void tellFailure(core::Context& ctx, const QString& description, int number) {
    ctx.prompts.tell(QStringLiteral("An error has occured, please contact ") + core::kSupportAddress +
                         QStringLiteral(" for support.\r\n") + description + QStringLiteral("\r\n") +
                         QString::number(number),
                     core::Icon::Critical);
}

// A new file in `folder` whose name begins with `prefix`, made by this call alone.
bool createNew(const QString& folder, const QString& prefix, const QString& extension, QFile& file) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = prefix + QString::number(QRandomGenerator::global()->bounded(0x10000000u) + 0x10000000u, 16)
                                          .toUpper() +
                             extension;
        file.setFileName(QDir(folder).filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return true;
        if (file.error() != QFileDevice::OpenError || !QFile::exists(file.fileName())) return false;
    }
    return false;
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
    QFile source(QDir(templatesFolder(ctx)).filePath(name));
    if (!source.open(QIODevice::ReadOnly)) {
        tellFailure(ctx, QStringLiteral("File not found: ") + QDir::toNativeSeparators(source.fileName()), 53);
        return {Outcome::NotWritten, {}};
    }
    const QByteArray text = fill(source.readAll()) + "\r\n";
    source.close();
    // The name takes the first three characters of the prefix: "Con…", "Rec…".
    return writeAndOpen(ctx, prefix.left(3), QStringLiteral(".rtf"), text);
}

Written writeAndOpen(core::Context& ctx, const QString& prefix, const QString& extension, const QByteArray& content) {
    const errors::Trap trap{"modMain", NAMED(prefix, extension)};
    const QString folder = ctx.paths.documentsFolder;
    QFile out;
    if (!platform::makePrivateFolder(folder) || !createNew(folder, prefix, extension, out)) {
        tellFailure(ctx,
                    QStringLiteral("Path/File access error: ") + QDir::toNativeSeparators(folder) + QStringLiteral(": ") +
                        out.errorString(),
                    75);
        return {Outcome::NotWritten, {}};
    }
    const QString file = out.fileName();
    // Each step is checked: a full disk shows in the write or the flush, not at the close.
    const bool written = out.write(content) == content.size() && out.flush();
    const QString why = out.errorString();
    out.close();
    if (!written || out.error() != QFileDevice::NoError) {
        QFile::remove(file);
        tellFailure(ctx, QStringLiteral("Path/File access error: ") + QDir::toNativeSeparators(file) + QStringLiteral(": ") + why,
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
