#include "platform/card_seal.h"

#include "errors/trap.h"
#include "platform/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sodium.h>

namespace platform {

namespace {
const QString kPrefix = QStringLiteral("sealed:");

void ensureSodium() {
    if (sodium_init() < 0) errors::raise(errors::number::kInternal, QStringLiteral("The sealing library did not start"));
}
}  // namespace

CardSeal::CardSeal(QString keyFile) : keyFile_(std::move(keyFile)) {}

bool CardSeal::isSealed(const QString& text) { return text.startsWith(kPrefix); }

std::optional<QByteArray> CardSeal::readKey() const {
    QFile file(keyFile_);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.size() != crypto_secretbox_KEYBYTES) return std::nullopt;
    return bytes;
}

QByteArray CardSeal::key() {
    if (auto existing = readKey()) return *existing;
    const errors::Trap trap{"modCardSeal", NAMED(keyFile_)};
    ensureSodium();
    makePrivateFolder(QFileInfo(keyFile_).absolutePath());
    QByteArray bytes(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(bytes.data(), static_cast<size_t>(bytes.size()));
    QSaveFile file(keyFile_);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        errors::raise(75, QStringLiteral("Path/File access error: ") + keyFile_);
    sodium_memzero(bytes.data(), static_cast<size_t>(bytes.size()));
    auto written = readKey();
    if (!written) errors::raise(75, QStringLiteral("Path/File access error: ") + keyFile_);
    return *written;
}

QString CardSeal::seal(const QString& number) {
    if (number.isEmpty()) return {};
    ensureSodium();
    QByteArray k = key();
    const QByteArray plain = number.toUtf8();
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.constData()),
                          static_cast<unsigned long long>(plain.size()), nonce,
                          reinterpret_cast<const unsigned char*>(k.constData()));
    sodium_memzero(k.data(), static_cast<size_t>(k.size()));
    return kPrefix + QString::fromLatin1(box.toBase64());
}

std::optional<QString> CardSeal::open(const QString& sealed) const {
    if (!isSealed(sealed)) return std::nullopt;
    const QByteArray box = QByteArray::fromBase64(sealed.mid(kPrefix.size()).toLatin1());
    if (box.size() < static_cast<qsizetype>(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return std::nullopt;
    auto k = readKey();
    if (!k) return std::nullopt;
    ensureSodium();
    const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
    const qsizetype cipherSize = box.size() - crypto_secretbox_NONCEBYTES;
    QByteArray plain(cipherSize - crypto_secretbox_MACBYTES, '\0');
    const int failed = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                                  nonce + crypto_secretbox_NONCEBYTES,
                                                  static_cast<unsigned long long>(cipherSize), nonce,
                                                  reinterpret_cast<const unsigned char*>(k->constData()));
    sodium_memzero(k->data(), static_cast<size_t>(k->size()));
    if (failed != 0) return std::nullopt;
    return QString::fromUtf8(plain);
}

}  // namespace platform
