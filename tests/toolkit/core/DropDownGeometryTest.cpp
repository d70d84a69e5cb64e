// Where the shared drop-down list opens for a field.
#include "toolkit/core/System.h"

#include <gtest/gtest.h>

using engine::Vector3;
using kpl::Stage::Gui::System;

// Checks the place and size of a drop-down list as pure arithmetic, with no scene or widgets. Each
// row of a table gives a field's scale, size and top-left corner plus the number of items and the
// longest text, and the loop compares the computed list with the expected one. The first test
// covers direction, cuts at the view's edges and width; the second covers the font size, where row
// height and list width follow from the text.
TEST(DropDownGeometryTest, DownwardsUpwardsCutAndWidened) {
    // Positions are top-left corners with y upwards, and the expected cuts put the view's edges at
    // y = -1 and 1. Downwards the list starts at the field's bottom: y 0.5 less height 0.1 gives
    // 0.4. Upwards its bottom is the field's top, so 4 rows of 0.1 above y = -0.3 start at 0.1. A
    // list starting at -0.3 still opens downwards, one starting at -0.4 opens upwards.
    struct Case {
        const char* what;
        Vector3 scale, size, position;
        int count;
        float textLength;
        bool opens, upwards;
        Vector3 listPosition, listSize;
    } cases[] = {
        {"room below: rows as high as the field",
         {1, 1, 1},
         {0.6f, 0.1f, 0},
         {-0.3f, 0.5f, 0},
         4,
         0.2f,
         true,
         false,
         {-0.3f, 0.4f, -10},
         {0.6f, 0.4f, 0}},
        {"scaled field",
         {2, 0.5f, 1},
         {0.6f, 0.2f, 0},
         {0, 0.8f, 0},
         3,
         0.2f,
         true,
         false,
         {0, 0.7f, -10},
         {1.2f, 0.3f, 0}},
        {"cut at the bottom of the view",
         {1, 1, 1},
         {0.6f, 0.1f, 0},
         {0, -0.1f, 0},
         20,
         0.2f,
         true,
         false,
         {0, -0.2f, -10},
         {0.6f, 0.8f, 0}},
        {"cut at the bottom of the view inside a row",
         {1, 1, 1},
         {0.6f, 0.15f, 0},
         {0, 0, 0},
         20,
         0.2f,
         true,
         false,
         {0, -0.15f, -10},
         {0.6f, 0.85f, 0}},
        {"room for less than one row: the room",
         {1, 1, 1},
         {0.6f, 0.8f, 0},
         {0, 0.5f, 0},
         3,
         0.2f,
         true,
         false,
         {0, -0.3f, -10},
         {0.6f, 0.7f, 0}},
        {"upwards, cut at the top of the view inside a row",
         {1, 1, 1},
         {0.6f, 0.15f, 0},
         {0, -0.4f, 0},
         20,
         0.2f,
         true,
         true,
         {0, 1, -10},
         {0.6f, 1.4f, 0}},
        {"starts below -0.3: opens upwards",
         {1, 1, 1},
         {0.6f, 0.1f, 0},
         {0, -0.3f, 0},
         4,
         0.2f,
         true,
         true,
         {0, 0.1f, -10},
         {0.6f, 0.4f, 0}},
        {"upwards, cut at the top of the view",
         {1, 1, 1},
         {0.6f, 0.1f, 0},
         {0, -0.5f, 0},
         30,
         0.2f,
         true,
         true,
         {0, 1, -10},
         {0.6f, 1.5f, 0}},
        {"long texts widen it: longest text + icon + 0.01, from the field's left edge",
         {1, 1, 1},
         {0.3f, 0.1f, 0},
         {0.2f, 0.5f, 0},
         2,
         0.5f,
         true,
         false,
         {0.2f, 0.4f, -10},
         {0.5f + 0.05f + 0.01f, 0.2f, 0}},
        {"scaled field: the longest text in the field's units",
         {2, 1, 1},
         {0.3f, 0.1f, 0},
         {0.2f, 0.5f, 0},
         2,
         0.5f,
         true,
         false,
         {0.2f, 0.4f, -10},
         {2 * 0.5f + 2 * 0.05f + 0.01f, 0.2f, 0}},
        {"short texts keep the field's width",
         {1, 1, 1},
         {0.8f, 0.1f, 0},
         {0, 0.5f, 0},
         2,
         0.5f,
         true,
         false,
         {0, 0.4f, -10},
         {0.8f, 0.2f, 0}},
        {"no items", {1, 1, 1}, {0.6f, 0.1f, 0}, {0, 0.5f, 0}, 0, 0.2f, false, false, {}, {}},
        {"field of no height", {1, 1, 1}, {0.6f, 0, 0}, {0, 0.5f, 0}, 5, 0.2f, false, false, {}, {}},
    };
    for (const auto& c : cases) {
        // The icon width 0.05 is in the field's units and grows with the scale, while the margin
        // of 0.01 does not: at scale 2 a text of 0.5 needs 2 * 0.5 + 2 * 0.05 + 0.01 = 1.11.
        const auto g = System::ComputeDropDownGeometry(c.scale, c.size, c.position, c.count, c.textLength, 0.05f, 2);
        EXPECT_EQ(g.opens, c.opens) << c.what;
        // For a list that does not open only the flag is part of the contract; the empty expected
        // position and size are not compared.
        if (!c.opens) continue;
        EXPECT_EQ(g.upwards, c.upwards) << c.what;
        EXPECT_NEAR(g.position.x, c.listPosition.x, 1e-5f) << c.what;
        EXPECT_NEAR(g.position.y, c.listPosition.y, 1e-5f) << c.what;
        EXPECT_NEAR(g.position.z, c.listPosition.z, 1e-5f) << c.what;
        EXPECT_NEAR(g.size.x, c.listSize.x, 1e-5f) << c.what;
        EXPECT_NEAR(g.size.y, c.listSize.y, 1e-5f) << c.what;
        // The row height stays that of the scaled field even when the list is cut. A field of 0.15
        // at y = 0 leaves 0.85 below it, which is 5 full rows and part of a sixth.
        EXPECT_NEAR(g.rowHeight, c.scale.y * c.size.y, 1e-6f) << c.what;
    }
}

// The field measured its names and a line at the size it draws (its size times its
// scale); the rows draw them at the size asked (at least the smallest), in rows at least
// a line high, in a list wide enough for the names at that size, drawn smaller (not below
// the smallest) only where the view is narrower, and cut only then.
TEST(DropDownGeometryTest, RowsTakeTheSizeAskedAndTheNamesWithIt) {
    // The text values are, in order, the size drawn on the field, the size asked for, the smallest
    // size, the measured line height and the view's width. Lengths scale by new size / drawn size:
    // drawn at 0.025 and asked for at 0.05, names of 0.2 become 0.4 and a line of 0.03 becomes
    // 0.06. A row is the larger of the field's height and 1.2 lines, here 1.2 * 0.06 = 0.072.
    struct Case {
        const char* what;
        float textLength;
        System::DropDownText text;
        float fontSize, rowHeight, width;
    } cases[] = {
        {"as drawn on the field", 0.2f, {0.05f, 0.05f, 0.03f, 0.04f, 2}, 0.05f, 0.05f, 0.2f + 0.05f + 0.01f},
        {"below the smallest: the smallest, the names wider with it",
         0.2f,
         {0.02f, 0.02f, 0.03f, 0.024f, 2},
         0.03f,
         0.05f,
         0.3f + 0.05f + 0.01f},
        {"a field drawn at half its size: the rows at its size, names and line twice as wide and high",
         0.2f,
         {0.025f, 0.05f, 0.03f, 0.03f, 2},
         0.05f,
         0.072f,
         0.4f + 0.072f + 0.01f},
        {"a line higher than the field: the row grows to a line and a fifth, its icon with it",
         0.2f,
         {0.05f, 0.05f, 0.03f, 0.05f, 2},
         0.05f,
         0.06f,
         0.2f + 0.06f + 0.01f},
        {"wider than the view: drawn smaller to fit",
         1.0f,
         {0.05f, 0.05f, 0.02f, 0.04f, 0.8f},
         0.05f * (0.8f - 0.05f - 0.01f),
         0.05f,
         0.8f},
        {"wider than the view at the smallest: the smallest, the list as wide as the view",
         4.0f,
         {0.05f, 0.05f, 0.03f, 0.04f, 0.8f},
         0.03f,
         0.05f,
         0.8f},
    };
    for (const auto& c : cases) {
        // At scale 0.5 the field is 0.2 wide and 0.05 high and its icon 0.05 wide. These are the
        // bases of the expected rows and widths; the icon grows together with the row.
        const auto g = System::ComputeDropDownGeometry({0.5f, 0.5f, 1}, {0.4f, 0.1f, 0}, {-0.4f, 0.5f, 0}, 3,
                                                       c.textLength, 0.1f, 2, c.text);
        ASSERT_TRUE(g.opens) << c.what;
        // When the names are too wide, the size shrinks by the room left beside icon and margin:
        // 0.05 * (0.8 - 0.05 - 0.01) / 1.0 = 0.037. With names of 4.0 that would be 0.00925, so
        // the smallest size, 0.03, holds instead.
        EXPECT_NEAR(g.fontSize, c.fontSize, 1e-5f) << c.what;
        EXPECT_NEAR(g.rowHeight, c.rowHeight, 1e-5f) << c.what;
        EXPECT_NEAR(g.size.x, c.width, 1e-5f) << c.what;
        // The field's bottom is at 0.45, so three rows fit in every case and the height is not
        // cut.
        EXPECT_NEAR(g.size.y, 3 * c.rowHeight, 1e-5f) << c.what;
        EXPECT_NEAR(g.position.y, 0.5f - 0.05f, 1e-5f) << c.what << ": the list starts right under the field";
        // This upper bound holds even where the names do not fit at the smallest size: the list
        // stops at the view's width.
        EXPECT_LE(g.size.x, c.text.viewWidth + 1e-5f) << c.what;
    }
}
