#pragma once
// The route of every printed document: the template read from the program's templates, filled,
// written as a new file in the documents folder and handed to the desktop, which opens it in the
// user's word processor. A failure to read or write is shown and the program goes on.

#include "core/context.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace documents {

enum class Outcome {
    Opened,      // written and handed to the desktop
    NotOpened,   // written; the desktop could not open it, and the user was told
    NotWritten,  // the template could not be read or the document not written; the user was told
};
struct Written {
    Outcome outcome;
    QString file;  // the filled document, when one was written
};

// The template `name` ("BookingConfirmation.rtf") filled by `fill`, written under a new name that
// begins with the first three characters of `prefix` ("Conf" gives "Con", "Rec" "Rec"). A filled document never replaces another: each is made
// afresh, readable by the user alone, in a folder of the user's own.
Written openFilledDocument(core::Context& ctx, const QString& name, const QString& prefix,
                           const std::function<QByteArray(const QByteArray&)>& fill);

// Writes `content` as a new file in the documents folder, named `prefix`, a number and
// `extension`, and hands it to the desktop; the user is told of a failure.
Written writeAndOpen(core::Context& ctx, const QString& prefix, const QString& extension, const QByteArray& content);

// The words for a failure code of a request to open a document. The desktop answers only
// whether it could open the file; a refusal is code 31, no program for the file's kind.
QString shellErrorText(int code);
inline constexpr int kNoAssociation = 31;

// The folder of the templates that the program ships.
QString templatesFolder(const core::Context& ctx);

}  // namespace documents
