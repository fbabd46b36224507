#include "platform/locked_text.h"

#include "errors/trap.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>

namespace platform {

LockedText::LockedText(qsizetype capacity) : data_(nullptr), capacity_(std::max<qsizetype>(capacity, 0)) {
    const errors::Trap trap{"modCardSeal", NAMED(capacity)};
    if (sodium_init() < 0)
        errors::raise(errors::number::kInternal, QStringLiteral("The sealing library did not start"));
    // At least one character, so that the buffer always exists.
    const size_t bytes = static_cast<size_t>(std::max<qsizetype>(capacity_, 1)) * sizeof(QChar);
    data_ = static_cast<QChar*>(sodium_malloc(bytes));
    if (!data_) errors::raise(errors::number::kOutOfMemory, QStringLiteral("No memory for the text of a card box"));
    sodium_memzero(data_, bytes);
}

// sodium_free overwrites the buffer before it gives it back.
LockedText::~LockedText() {
    sodium_free(data_);
}

qsizetype LockedText::replace(qsizetype from, qsizetype count, QStringView text) {
    from = std::clamp<qsizetype>(from, 0, size_);
    count = std::clamp<qsizetype>(count, 0, size_ - from);
    qsizetype n = std::min(text.size(), capacity_ - (size_ - count));
    if (n > 0 && n < text.size() && text[n - 1].isHighSurrogate()) --n;
    const qsizetype tail = size_ - from - count;
    std::memmove(data_ + from + n, data_ + from + count, static_cast<size_t>(tail) * sizeof(QChar));
    if (n > 0) std::memcpy(data_ + from, text.data(), static_cast<size_t>(n) * sizeof(QChar));
    const qsizetype size = size_ - count + n;
    if (size < size_) sodium_memzero(data_ + size, static_cast<size_t>(size_ - size) * sizeof(QChar));
    size_ = size;
    return n;
}

void LockedText::clear() {
    sodium_memzero(data_, static_cast<size_t>(size_) * sizeof(QChar));
    size_ = 0;
}

}  // namespace platform
