#include "core/dib_section.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(DibSection, ScanLinesAndSizes) {
    test::ScriptedPrompter prompts;
    core::DibSection dib(prompts);
    for (auto [width, line] : {std::pair{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {640, 1920}}) {
        ASSERT_TRUE(dib.Create(width, 1));
        EXPECT_EQ(dib.BytesPerScanLine(), line) << width;
    }
    ASSERT_TRUE(dib.Create(200, 100));
    dib.ClearUp();
    EXPECT_EQ(dib.Width(), 200);
    EXPECT_EQ(dib.Height(), 100);
    EXPECT_EQ(dib.hdc(), 0u);
    EXPECT_EQ(dib.hDib(), 0u);
    try {
        dib.Create(715827882, 1);
        FAIL() << "no overflow";
    } catch (const errors::TrappedError& e) {
        EXPECT_EQ(e.report().number, 6);
        EXPECT_EQ(e.report().module, QStringLiteral("cDIBSection"));
        EXPECT_TRUE(e.report().moduleText.endsWith(QStringLiteral("<m_tBI>{BITMAPINFO}</m_tBI>")));
    }
}

TEST(DibSection, ResamplesBilinearly) {
    test::ScriptedPrompter prompts;
    core::DibSection source(prompts);
    ASSERT_TRUE(source.Create(2, 2));
    // Left pixel 0, right pixel 255 in both rows: halfway between them gives 128.
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 3; ++k) source.bits()[row * 8 + 3 + k] = 255;
    const auto wide = source.Resample(2, 3);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->Width(), 3);
    EXPECT_EQ(wide->bits()[0], 0);
    // xScale = (2 - 1) / 3: target pixel 1 samples at 1/3, target pixel 2 at 2/3.
    EXPECT_EQ(wide->bits()[3], 85);
    EXPECT_EQ(wide->bits()[6], 170);

    const auto same = source.Resample(2, 2);
    ASSERT_TRUE(same);
    EXPECT_TRUE(std::equal(same->bits(), same->bits() + 16, source.bits()));
}

TEST(DibSection, ARowOfOnePixelResamplesWithoutReadingPastIt) {
    test::ScriptedPrompter prompts;
    core::DibSection source(prompts);
    ASSERT_TRUE(source.Create(1, 1));
    source.bits()[0] = source.bits()[1] = source.bits()[2] = 200;
    const auto big = source.Resample(4, 4);
    ASSERT_TRUE(big);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(big->bits()[i], 200);
}

TEST(DibSection, NoiseAndTheClipboard) {
    test::ScriptedPrompter prompts;
    core::DibSection dib(prompts);
    ASSERT_TRUE(dib.Create(5, 3));
    dib.RandomiseBits(false);
    for (int row = 0; row < 3; ++row)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(dib.bits()[row * 16 + 3 * x], 0);
    dib.RandomiseBits(true);
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(dib.bits()[3 * x], dib.bits()[3 * x + 1]);
        EXPECT_EQ(dib.bits()[3 * x], dib.bits()[3 * x + 2]);
    }
    prompts.expect(QStringLiteral("I don't know how to put a DIB on the clipboard!"));
    EXPECT_FALSE(dib.CopyToClipboard(true));
    EXPECT_TRUE(dib.CopyToClipboard(false));
}

}  // namespace
