#include "core/dib_section.h"

#include "errors/trap.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTime>

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace core {

namespace {

[[noreturn]] void overflow(int line = __builtin_LINE()) {
    errors::raise(errors::number::kOverflow, QStringLiteral("Overflow"), QStringLiteral("cDIBSection"), line);
}

qint32 scanLine(qint32 width) {
    qint32 times3;
    qint32 padded;
    if (__builtin_mul_overflow(width, 3, &times3) || __builtin_add_overflow(times3, 3, &padded)) overflow();
    return padded & ~3;
}

// Round to the nearest whole number, a half to even.
double roundEven(double v) { return std::nearbyint(v); }

}  // namespace

DibSection::DibSection(Prompter& prompts) : prompts_(prompts) {}

QString DibSection::DumpModuleVariables() const {
    using errors::dumpValue;
    using errors::FormatVariable;
    const qint64 section = static_cast<qint64>(hDib());
    return FormatVariable(QStringLiteral("m_hDIb"), dumpValue(section)) +
           FormatVariable(QStringLiteral("m_hBmpOld"), dumpValue(qint64{0})) +
           FormatVariable(QStringLiteral("m_hDC"), dumpValue(static_cast<qint64>(hdc()))) +
           FormatVariable(QStringLiteral("m_lPtr"), dumpValue(section)) + QStringLiteral("<m_tBI>{BITMAPINFO}</m_tBI>");
}
DibSection::~DibSection() { ClearUp(); }

qint32 DibSection::BytesPerScanLine() const {
    const errors::Trap trap{"cDIBSection"};
    trap.moduleVariables([this] { return DumpModuleVariables(); });
    return scanLine(width_);
}

bool DibSection::Create(qint32 width, qint32 height) {
    const errors::Trap trap{"cDIBSection", NAMED(width, height)};
    trap.moduleVariables([this] { return DumpModuleVariables(); });
    ClearUp();
    width_ = width;
    height_ = height;
    const qint32 line = scanLine(width);
    qint32 size;
    if (__builtin_mul_overflow(line, height, &size)) overflow();
    if (width <= 0 || height <= 0) return false;
    bits_.assign(static_cast<size_t>(size), 0);
    return true;
}

void DibSection::CreateFromPicture(const QImage& picture) {
    const errors::Trap trap{"cDIBSection"};
    trap.moduleVariables([this] { return DumpModuleVariables(); });
    if (!Create(picture.width(), picture.height())) return;
    LoadPictureBlt(picture, 0, 0, -1, -1, kSrcCopy);
}

void DibSection::LoadPictureBlt(const QImage& source, qint32 srcLeft, qint32 srcTop, qint32 srcWidth,
                                qint32 srcHeight, std::uint32_t rop) {
    const errors::Trap trap{"cDIBSection", NAMED(srcLeft, srcTop, srcWidth, srcHeight)};
    trap.moduleVariables([this] { return DumpModuleVariables(); });
    (void)rop;
    if (srcWidth < 0) srcWidth = width_;
    if (srcHeight < 0) srcHeight = height_;
    if (bits_.empty()) return;
    const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
    const qint32 line = BytesPerScanLine();
    for (qint32 y = 0; y < std::min(srcHeight, height_); ++y) {
        const qint32 sy = srcTop + y;
        if (sy < 0 || sy >= rgb.height()) continue;
        const uchar* from = rgb.constScanLine(sy);
        std::uint8_t* to = bits_.data() + static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(line);
        for (qint32 x = 0; x < std::min(srcWidth, width_); ++x) {
            const qint32 sx = srcLeft + x;
            if (sx < 0 || sx >= rgb.width()) continue;
            to[3 * x] = from[3 * sx + 2];
            to[3 * x + 1] = from[3 * sx + 1];
            to[3 * x + 2] = from[3 * sx];
        }
    }
}

void DibSection::PaintPicture(QImage& target, qint32 destLeft, qint32 destTop, qint32 destWidth, qint32 destHeight,
                              qint32 srcLeft, qint32 srcTop, std::uint32_t rop) const {
    const errors::Trap trap{"cDIBSection", NAMED(destLeft, destTop, destWidth, destHeight, srcLeft, srcTop)};
    trap.moduleVariables([this] { return DumpModuleVariables(); });
    (void)rop;
    if (destWidth < 0) destWidth = width_;
    if (destHeight < 0) destHeight = height_;
    if (bits_.empty() || target.isNull()) return;
    const qint32 line = scanLine(width_);
    for (qint32 y = 0; y < destHeight; ++y) {
        const qint32 sy = srcTop + y, ty = destTop + y;
        if (sy < 0 || sy >= height_ || ty < 0 || ty >= target.height()) continue;
        const std::uint8_t* from = bits_.data() + static_cast<size_t>(height_ - 1 - sy) * static_cast<size_t>(line);
        for (qint32 x = 0; x < destWidth; ++x) {
            const qint32 sx = srcLeft + x, tx = destLeft + x;
            if (sx < 0 || sx >= width_ || tx < 0 || tx >= target.width()) continue;
            target.setPixel(tx, ty, qRgb(from[3 * sx + 2], from[3 * sx + 1], from[3 * sx]));
        }
    }
}

QImage DibSection::toImage() const {
    QImage image(std::max(width_, 0), std::max(height_, 0), QImage::Format_RGB32);
    if (!image.isNull()) PaintPicture(image, 0, 0, -1, -1, 0, 0);
    return image;
}

bool DibSection::CopyToClipboard(bool asDib) {
    const errors::Trap trap{"cDIBSection", NAMED(asDib)};
    trap.moduleVariables([this] { return DumpModuleVariables(); });
    if (asDib) {
        prompts_.tell(QStringLiteral("I don't know how to put a DIB on the clipboard! Copy as bitmap instead!!!"));
        return false;
    }
    auto* clipboard = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                                  : nullptr;
    if (!clipboard || bits_.empty()) return false;
    clipboard->setImage(toImage());
    return true;
}

void DibSection::RandomiseBits(bool gray) {
    const errors::Trap trap{"cDIBSection", NAMED(gray)};
    trap.moduleVariables([this] { return DumpModuleVariables(); });
    if (bits_.empty()) return;
    QRandomGenerator random(static_cast<quint32>(QTime::currentTime().msecsSinceStartOfDay() / 1000));
    const qint32 line = BytesPerScanLine();
    const qint32 xEnd = (width_ - 1) * 3;
    const auto at = [&](qint32 column, qint32 row) -> std::uint8_t& {
        return bits_[static_cast<size_t>(row) * static_cast<size_t>(line) + static_cast<size_t>(column)];
    };
    if (gray) {
        for (qint32 y = 0; y < height_; ++y)
            for (qint32 x = 0; x <= xEnd; x += 3) {
                const auto v = static_cast<std::uint8_t>(roundEven(random.generateDouble() * 255));
                at(x, y) = at(x + 1, y) = at(x + 2, y) = v;
            }
    } else {
        for (qint32 x = 0; x <= xEnd; x += 3)
            for (qint32 y = 0; y < height_; ++y) {
                at(x, y) = 0;
                at(x + 1, y) = static_cast<std::uint8_t>(roundEven(random.generateDouble() * 255));
                at(x + 2, y) = static_cast<std::uint8_t>(roundEven(random.generateDouble() * 255));
            }
    }
}

void DibSection::ClearUp() {
    bits_.clear();
    bits_.shrink_to_fit();
}

std::unique_ptr<DibSection> DibSection::Resample(qint32 newHeight, qint32 newWidth) const {
    const errors::Trap trap{"cDIBSection", NAMED(newHeight, newWidth)};
    trap.moduleVariables([this] { return DumpModuleVariables(); });
    auto copy = std::make_unique<DibSection>(prompts_);
    if (!copy->Create(newWidth, newHeight)) return nullptr;
    if (newWidth == width_ && newHeight == height_) {
        copy->bits_ = bits_;
    } else if (!bits_.empty()) {
        ResampleDib(*copy);
    }
    return copy;
}

void DibSection::ResampleDib(DibSection& to) const {
    const errors::Trap trap{"cDIBSection"};
    trap.moduleVariables([this] { return DumpModuleVariables(); });
    const qint32 w = width_, h = height_, w2 = to.width_, h2 = to.height_;
    const qint32 fromLine = scanLine(w), toLine = scanLine(w2);
    const auto xScale = static_cast<float>(static_cast<double>(w - 1) / w2);
    const auto yScale = static_cast<float>(static_cast<double>(h - 1) / h2);
    // A source one pixel wide or high has no next column or row: the last one stands in for it.
    const auto source = [&](qint32 column, qint32 row) -> double {
        const qint32 pixel = std::min(column / 3, w - 1);
        const qint32 r = std::clamp(row, 0, h - 1);
        return bits_[static_cast<size_t>(r) * static_cast<size_t>(fromLine) + static_cast<size_t>(3 * pixel + column % 3)];
    };
    for (qint32 y = 0; y < h2; ++y) {
        const float fY = yScale * static_cast<float>(y);
        const auto ifY = static_cast<qint32>(std::floor(fY));
        const float dy = fY - static_cast<float>(ifY);
        for (qint32 x = 0; x < w2; ++x) {
            const float fX = xScale * static_cast<float>(x);
            const auto ifX = static_cast<qint32>(std::floor(fX));
            const float dX = fX - static_cast<float>(ifX);
            for (qint32 k = 0; k < 3; ++k) {
                const double a1 = source(3 * ifX + k, ifY), a2 = source(3 * ifX + 3 + k, ifY);
                const double a3 = source(3 * ifX + k, ifY + 1), a4 = source(3 * ifX + 3 + k, ifY + 1);
                const double i1 = roundEven((1.0 - dy) * a1 + dy * a3);
                const double i2 = roundEven((1.0 - dy) * a2 + dy * a4);
                const double v = std::clamp(roundEven((1.0 - dX) * i1 + dX * i2), 0.0, 255.0);
                to.bits_[static_cast<size_t>(y) * static_cast<size_t>(toLine) + static_cast<size_t>(3 * x + k)] =
                    static_cast<std::uint8_t>(v);
            }
        }
    }
}

}  // namespace core
