#pragma once
// Seals card numbers at rest with libsodium's secretbox, under a key that is made on first use in
// a file only the user can read. No key is built into the program: a database copied to another
// machine without its key file keeps its card numbers sealed.

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

class CardSeal {
public:
    explicit CardSeal(QString keyFile);

    // The sealed text of a number ("" for ""). Makes the key when there is none yet; raises
    // through the trap when the key cannot be made.
    QString seal(const QString& number);
    // The number of a sealed text; none when it does not open under this machine's key (no key,
    // another key, or text that was never sealed).
    std::optional<QString> open(const QString& sealed) const;
    static bool isSealed(const QString& text);
    QString keyFile() const { return keyFile_; }

private:
    std::optional<QByteArray> readKey() const;
    QByteArray key();
    QString keyFile_;
};

}  // namespace platform
