// Where the shared drop-down list opens for a field.
#include "toolkit/core/System.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using engine::Vector3;
using kpl::Stage::Gui::System;

TEST(DropDownGeometryTest, DownwardsUpwardsCutAndWidened) {
    struct Case {
        const char* what;
        Vector3 scale, size, position;
        int count;
        float textLength;
        bool opens, upwards;
        Vector3 listPosition, listSize;
        float viewMaxX = std::numeric_limits<float>::infinity();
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
        {"cut at the bottom: only the rows that fit whole",
         {1, 1, 1},
         {0.6f, 0.15f, 0},
         {0, 0, 0},
         20,
         0.2f,
         true,
         false,
         {0, -0.15f, -10},
         {0.6f, 0.75f, 0}},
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
        {"upwards, cut at the top: only the rows that fit whole",
         {1, 1, 1},
         {0.6f, 0.15f, 0},
         {0, -0.4f, 0},
         20,
         0.2f,
         true,
         true,
         {0, 0.95f, -10},
         {0.6f, 1.35f, 0}},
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
        {"long texts widen it: longest text + icon + a quarter of the icon",
         {1, 1, 1},
         {0.3f, 0.1f, 0},
         {0, 0.5f, 0},
         2,
         0.5f,
         true,
         false,
         {0, 0.4f, -10},
         {0.5f + 0.05f + 0.0125f, 0.2f, 0}},
        {"widened past the view's right edge: it ends at the field's right edge",
         {1, 1, 1},
         {0.3f, 0.1f, 0},
         {0.2f, 0.5f, 0},
         2,
         0.5f,
         true,
         false,
         {0.5f - 0.5625f, 0.4f, -10},
         {0.5625f, 0.2f, 0},
         0.6f},
        {"widened and inside the view: it starts at the field's left edge",
         {1, 1, 1},
         {0.3f, 0.1f, 0},
         {0.2f, 0.5f, 0},
         2,
         0.5f,
         true,
         false,
         {0.2f, 0.4f, -10},
         {0.5625f, 0.2f, 0},
         0.8f},
        {"as wide as its field: left where it is, past the edge or not",
         {1, 1, 1},
         {0.8f, 0.1f, 0},
         {0.2f, 0.5f, 0},
         2,
         0.5f,
         true,
         false,
         {0.2f, 0.4f, -10},
         {0.8f, 0.2f, 0},
         0.6f},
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
        const auto g =
            System::ComputeDropDownGeometry(c.scale, c.size, c.position, c.count, c.textLength, 0.05f, 2, c.viewMaxX);
        EXPECT_EQ(g.opens, c.opens) << c.what;
        if (!c.opens) continue;
        EXPECT_EQ(g.upwards, c.upwards) << c.what;
        EXPECT_NEAR(g.position.x, c.listPosition.x, 1e-5f) << c.what;
        EXPECT_NEAR(g.position.y, c.listPosition.y, 1e-5f) << c.what;
        EXPECT_NEAR(g.position.z, c.listPosition.z, 1e-5f) << c.what;
        EXPECT_NEAR(g.size.x, c.listSize.x, 1e-5f) << c.what;
        EXPECT_NEAR(g.size.y, c.listSize.y, 1e-5f) << c.what;
        EXPECT_NEAR(g.rowHeight, c.scale.y * c.size.y, 1e-6f) << c.what;
    }
}

// A field on a scaled tile measured its names at its size times its scale: the rows draw
// them at that size (at least the smallest), in rows at least a line high, in a list wide
// enough for the names at that size, drawn smaller (not below the smallest) only where
// the view is narrower, and cut only then.
TEST(DropDownGeometryTest, RowsTakeTheFieldsDrawnSize) {
    struct Case {
        const char* what;
        float textLength;
        System::DropDownText text;
        float fontSize, rowHeight, width;
    } cases[] = {
        {"as drawn on the field", 0.2f, {0.05f, 0.05f, 0.03f, 0.04f, 2}, 0.05f, 0.05f, 0.2f + 0.05f + 0.0125f},
        {"below the smallest: the smallest, the names wider with it",
         0.2f,
         {0.02f, 0.02f, 0.03f, 0.024f, 2},
         0.03f,
         0.05f,
         0.3f + 0.05f + 0.0125f},
        {"a line higher than the field: the row grows to a line and a fifth, its icon with it",
         0.2f,
         {0.05f, 0.05f, 0.03f, 0.05f, 2},
         0.05f,
         0.06f,
         0.2f + 0.06f + 0.015f},
        {"wider than the view: drawn smaller to fit",
         1.0f,
         {0.05f, 0.05f, 0.02f, 0.04f, 0.8f},
         0.05f * (0.8f - 0.05f - 0.0125f),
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
        const auto g = System::ComputeDropDownGeometry({0.5f, 0.5f, 1}, {0.4f, 0.1f, 0}, {-0.4f, 0.5f, 0}, 3,
                                                       c.textLength, 0.1f, 2, 0.4f, c.text);
        ASSERT_TRUE(g.opens) << c.what;
        EXPECT_NEAR(g.fontSize, c.fontSize, 1e-5f) << c.what;
        EXPECT_NEAR(g.rowHeight, c.rowHeight, 1e-5f) << c.what;
        EXPECT_NEAR(g.size.x, c.width, 1e-5f) << c.what;
        EXPECT_NEAR(g.size.y, 3 * c.rowHeight, 1e-5f) << c.what;
        EXPECT_NEAR(g.position.y, 0.5f - 0.05f, 1e-5f) << c.what << ": the list starts right under the field";
        EXPECT_LE(g.size.x, c.text.viewWidth + 1e-5f) << c.what;
    }
}

// A list wider than its field that would pass the view's right edge ends at the field's
// right edge; where it would lie there over its row's caption it starts a margin after the
// caption's end instead, in the room up to a margin before the view's edge, its names
// drawn smaller only where they do not fit that room and never below the smallest size.
TEST(DropDownGeometryTest, AListKeepsClearOfItsRowsCaptionWhereTheViewLeavesRoom) {
    // the field: x 0.15 to 0.35, y 0.5 to 0.45 (or -0.35 to -0.4); the view ends at x 0.4;
    // icon 0.05 and margin 0.0125 beside the names
    using engine::Bounds;
    const Bounds twoLines({-0.2f, 0.45f, 0}, {0.6f, 0.1f, 0});       // x to 0.1, y 0.5 to 0.4
    const Bounds shortTwoLines({-0.25f, 0.45f, 0}, {0.5f, 0.1f, 0}); // x to 0, y 0.5 to 0.4
    struct Case {
        const char* what;
        std::optional<Bounds> caption;
        float textLength;
        float fieldY;
        float x, width, fontSize;
        bool measured = true;
    } cases[] = {
        {"no caption: at the field's right edge", std::nullopt, 0.3f, 0.5f, -0.0125f, 0.3625f, 0.05f},
        {"a caption on the field's own line only: nothing of it under the list",
         Bounds({-0.2f, 0.48f, 0}, {0.6f, 0.04f, 0}), 0.3f, 0.5f, -0.0125f, 0.3625f, 0.05f},
        {"its second line under the field and room for the list: after the caption", shortTwoLines, 0.3f, 0.5f, 0.0125f,
         0.3625f, 0.05f},
        {"less room: the names smaller, the list from the caption to a margin before the view's edge", twoLines, 0.3f,
         0.5f, 0.1125f, 0.275f, 0.05f * 0.2125f / 0.3f},
        {"room only for names below the smallest: over the caption as before", twoLines, 0.4f, 0.5f, 0.35f - 0.4625f,
         0.4625f, 0.05f},
        {"opened upwards over a line of the caption above the field", Bounds({-0.25f, -0.3f, 0}, {0.5f, 0.1f, 0}), 0.3f,
         -0.35f, 0.0125f, 0.3625f, 0.05f},
        {"the field's own font: moved", shortTwoLines, 0.3f, 0.5f, 0.0125f, 0.3625f, 0, false},
        {"the field's own font: never drawn smaller", twoLines, 0.3f, 0.5f, -0.0125f, 0.3625f, 0, false},
    };
    for (const auto& c : cases) {
        System::DropDownText text{0.05f, 0.05f, 0.03f, 0.04f, 2};
        if (!c.measured) text = {};
        text.caption = c.caption;
        // unmeasured names are in the field's units
        const float textLength = c.measured ? c.textLength : c.textLength / 0.5f;
        const auto g = System::ComputeDropDownGeometry({0.5f, 0.5f, 1}, {0.4f, 0.1f, 0}, {0.15f, c.fieldY, 0}, 3,
                                                       textLength, 0.1f, 2, 0.4f, text);
        ASSERT_TRUE(g.opens) << c.what;
        EXPECT_NEAR(g.position.x, c.x, 1e-5f) << c.what;
        EXPECT_NEAR(g.size.x, c.width, 1e-5f) << c.what;
        EXPECT_NEAR(g.fontSize, c.fontSize, 1e-5f) << c.what;
        EXPECT_LE(g.position.x + g.size.x, 0.4f + 1e-5f) << c.what << ": inside the view";
    }
}
