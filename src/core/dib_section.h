#pragma once
// A 24-bit bitmap whose pixel bits the program reads and writes directly: rows bottom-up, blue,
// green and red bytes, each row padded to a multiple of four bytes. It copies pixels from and
// onto images, puts a copy on the clipboard, fills itself with noise and resamples itself.

#include "core/prompts.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

namespace core {

class DibSection {
public:
    static constexpr std::uint32_t kSrcCopy = 0x00CC0020;

    explicit DibSection(Prompter& prompts);
    ~DibSection();

    bool CopyToClipboard(bool asDib);
    void CreateFromPicture(const QImage& picture);
    bool Create(qint32 width, qint32 height);
    qint32 BytesPerScanLine() const;
    qint32 Width() const { return width_; }
    qint32 Height() const { return height_; }
    // Copies from `source` into the bitmap at its origin; a negative width or height stands for
    // the bitmap's own.
    void LoadPictureBlt(const QImage& source, qint32 srcLeft, qint32 srcTop, qint32 srcWidth, qint32 srcHeight,
                        std::uint32_t rop = kSrcCopy);
    // Copies from the bitmap onto `target`.
    void PaintPicture(QImage& target, qint32 destLeft, qint32 destTop, qint32 destWidth, qint32 destHeight,
                      qint32 srcLeft, qint32 srcTop, std::uint32_t rop = kSrcCopy) const;
    // Not 0 while the object holds a bitmap.
    quintptr hdc() const { return bits_.empty() ? 0 : reinterpret_cast<quintptr>(this); }
    quintptr hDib() const { return bits_.empty() ? 0 : reinterpret_cast<quintptr>(bits_.data()); }
    quintptr DIBSectionBitsPtr() const { return hDib(); }
    std::uint8_t* bits() { return bits_.data(); }
    const std::uint8_t* bits() const { return bits_.data(); }
    void RandomiseBits(bool gray);
    void ClearUp();
    // A copy at the new size, by bilinear interpolation; none when it cannot be made.
    std::unique_ptr<DibSection> Resample(qint32 newHeight, qint32 newWidth) const;

    // The picture the bits hold, top row first.
    QImage toImage() const;
    // The object's variables for the error report.
    QString DumpModuleVariables() const;

private:
    void ResampleDib(DibSection& to) const;
    Prompter& prompts_;
    qint32 width_ = 0;
    qint32 height_ = 0;
    std::vector<std::uint8_t> bits_;
};

}  // namespace core
