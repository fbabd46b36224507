#pragma once
// Seals card numbers at rest with libsodium's secretbox, under a key kept in a file only the user
// can read. No key is built into the program: a database copied to another machine without its key
// file keeps its card numbers sealed.
//
// A sealed text is "sealed:" + the key's identifier + ":" + base64 of nonce and ciphertext, so
// that a text sealed under another key is told from one that is damaged. Texts of the older form,
// "sealed:" + base64 with no identifier, are still opened.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>

namespace platform {

// What the file named as the card key is.
enum class CardKeyState {
    Missing,  // no file of that name
    NotAKey,  // a file, but not one this program makes: not 32 bytes, not a plain file, or open to others
    Key,
};

class CardSeal {
public:
    explicit CardSeal(QString keyFile);

    // Looks at the key file anew.
    CardKeyState state() const;
    // The identifier of the key in the file: 8 hexadecimal digits of a keyed hash of a fixed text,
    // which tells keys apart and says nothing of the key. Empty without a key.
    QString keyId() const;
    // Makes a new key where no file of the name exists, in folders made for the user alone where
    // they are missing; an existing file is never written and an existing folder keeps its mode.
    // The error's text when it could not be made.
    std::optional<QString> makeKey();
    // The sealed text of a number ("" for ""); none without a key.
    std::optional<QString> seal(const QString& number) const;
    // The number of a sealed text; none when it does not open under the key (no key, another key,
    // or text that was never sealed).
    std::optional<QString> open(const QString& sealed) const;
    // Whether a sealed text opens under the key; the number is not kept.
    bool opens(const QString& sealed) const;
    static bool isSealed(const QString& text);
    // The key identifier that a sealed text names; empty for the older form, which names none.
    static QString keyIdOf(const QString& sealed);
    QString keyFile() const { return keyFile_; }

private:
    std::optional<QByteArray> readKey(CardKeyState* state = nullptr) const;
    QString keyFile_;
};

// Overwrites what a text or a byte array holds, then empties it: for buffers of card digits that
// the program made itself.
void wipe(QString& text);
void wipe(QByteArray& bytes);
void wipe(void* data, std::size_t size);

}  // namespace platform
