/*
 * Small checks of the drawing and value helpers. BltFast draws nothing for a source rectangle
 * wider than its source or for a null source, skips black in keyed mode, and clips at the
 * destination's edge. DecodeBmp and LoadBmpFile give null for short data or a missing file. Table
 * reads 0 and drops writes outside its bounds. Store rounds half to even, and Store and Add both
 * leave the value unchanged when the result won't fit in int16_t.
 */
#include <gtest/gtest.h>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {
namespace {

TEST(Blit, RectangleOutsideThePictureDrawsNothing) {
    Picture dst(4, 4), src(2, 2);
    FillColour(src, 0xFFFF);
    // The rectangle is 3 wide on a 2-wide source, so BltFast fails and dst stays 0.
    EXPECT_FALSE(BltFast(dst, 0, 0, &src, {0, 0, 3, 2}, BlitMode::Opaque));
    EXPECT_FALSE(BltFast(dst, 0, 0, nullptr, {0, 0, 1, 1}, BlitMode::Opaque));
    EXPECT_EQ(dst.At(0, 0), 0);
}

TEST(Blit, KeyedSkipsBlackAndDestinationIsClipped) {
    Picture dst(4, 4), src(2, 2);
    FillColour(dst, 7);
    src.At(0, 0) = 0;
    src.At(1, 0) = 5;
    src.At(0, 1) = 6;
    src.At(1, 1) = 8;
    EXPECT_TRUE(BltFast(dst, 3, 3, &src, {0, 0, 2, 2}, BlitMode::Keyed));
    EXPECT_EQ(dst.At(3, 3), 7);  // black source pixel is transparent
    // At x = -1 source column 0 falls off the left edge, so dst (0,0) gets src (1,0) = 5 and dst
    // (0,1) gets src (1,1) = 8.
    EXPECT_TRUE(BltFast(dst, -1, 0, &src, {0, 0, 2, 2}, BlitMode::Opaque));
    EXPECT_EQ(dst.At(0, 0), 5);
    EXPECT_EQ(dst.At(0, 1), 8);
}

TEST(Bmp, TruncatedOrForeignDataGivesNoPicture) {
    const uint8_t junk[] = {'B', 'M', 0, 0, 0, 0};
    EXPECT_EQ(DecodeBmp(junk, sizeof junk), nullptr);
    EXPECT_EQ(LoadBmpFile("/nonexistent/file.bmp"), nullptr);
}

TEST(Table, OutOfBoundsReadsZeroAndDropsWrites) {
    // Index 1 is inside; 0 and 4 both fall outside this table's bounds.
    Table<int, 1, 3> t;
    t(1) = 4;
    t(0) = 9;
    t(4) = 9;
    EXPECT_EQ(t(1), 4);
    EXPECT_EQ(t(0), 0);
    EXPECT_EQ(t(4), 0);
}

TEST(Numeric, RoundsHalfToEvenAndKeepsValueOnOverflow) {
    int16_t v = 0;
    // 22.5 goes down to the even 22, while 23.5 goes up to the even 24.
    EXPECT_TRUE(Store(v, 22.5));
    EXPECT_EQ(v, 22);
    EXPECT_TRUE(Store(v, 23.5));
    EXPECT_EQ(v, 24);
    EXPECT_FALSE(Store(v, 40000.0));
    EXPECT_EQ(v, 24);
    v = 32767;
    EXPECT_FALSE(Add(v, 1));
    EXPECT_EQ(v, 32767);
}

}  // namespace
}  // namespace qv
