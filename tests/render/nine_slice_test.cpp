#include "engine/render/nine_slice.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(RenderNineSliceTest, CornersKeepTheirSizeWhileTheCentreStretches) {
    std::array<SlicePiece, 9> pieces;
    // A 100 x 40 target with borders 10 left, 5 bottom, 20 right, 15 top; the source border is a
    // tenth of its width on the left, and so on.
    const std::size_t n =
        NineSlice({0, 0, 100, 40}, {10, 5, 20, 15}, UVRect{0, 1, 1, 0}, {0.1f, 0.05f, 0.2f, 0.15f}, pieces);
    ASSERT_EQ(n, 9u);
    EXPECT_EQ(pieces[0].rect, (Rect{0, 0, 10, 5})) << "bottom-left corner";
    EXPECT_EQ(pieces[2].rect, (Rect{80, 0, 20, 5})) << "bottom-right corner";
    EXPECT_EQ(pieces[8].rect, (Rect{80, 25, 20, 15})) << "top-right corner";
    EXPECT_EQ(pieces[4].rect, (Rect{10, 5, 70, 20})) << "centre";
    // Texture coordinates split at the source border (v runs downwards).
    EXPECT_FLOAT_EQ(pieces[0].uv.u1, 0.1f);
    EXPECT_FLOAT_EQ(pieces[0].uv.v1, 0.95f);
    EXPECT_FLOAT_EQ(pieces[8].uv.u0, 0.8f);
    EXPECT_FLOAT_EQ(pieces[8].uv.v0, 0.15f);
}

TEST(RenderNineSliceTest, BordersThatDoNotFitShrinkInProportion) {
    std::array<SlicePiece, 9> pieces;
    const std::size_t n = NineSlice({0, 0, 30, 100}, {30, 10, 30, 10}, UVRect{}, {0.25f, 0.1f, 0.25f, 0.1f}, pieces);
    ASSERT_EQ(n, 6u) << "the centre column has no width left";
    EXPECT_EQ(pieces[0].rect, (Rect{0, 0, 15, 10}));
    EXPECT_EQ(pieces[1].rect, (Rect{15, 0, 15, 10}));
}

TEST(RenderNineSliceTest, NoBorderGivesOnePiece) {
    std::array<SlicePiece, 9> pieces;
    ASSERT_EQ(NineSlice({1, 2, 3, 4}, {}, UVRect{}, {}, pieces), 1u);
    EXPECT_EQ(pieces[0].rect, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(pieces[0].uv, UVRect{});
}

}  // namespace
}  // namespace eng
