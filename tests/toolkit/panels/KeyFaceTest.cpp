// A key's face colour: set apart from the page it stands on, moved towards its caption's
// colour so the caption still reads, on the editions' dark, light and coloured pages.
#include "toolkit/panels/kplGui3dKeyFace.h"

#include "toolkit/core/kplContrast.h"

#include <gtest/gtest.h>

using engine::Color;

namespace {

Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

} // namespace

TEST(KeyFace, StandsApartFromThePageAndCarriesItsCaption) {
    struct Case {
        const char* what;
        Color page, caption;
    } cases[] = {
        {"dark page, white digits", Rgb(32, 32, 32), Color::white()},
        {"near-black page", Rgb(20, 20, 20), Color::white()},
        {"light page, black digits", Rgb(159, 159, 159), Color::black()},
        {"blue page", Rgb(0, 95, 130), Color::white()},
        {"see-through page colour", {0.125f, 0.125f, 0.125f, 0.5f}, Color::white()},
    };
    for (const Case& c : cases) {
        const Color face = kplGui3dKeyFace::On(c.page, c.caption);
        EXPECT_GE(kplContrast::Ratio(face, c.page), kplGui3dKeyFace::kFace) << c.what;
        EXPECT_GE(kplContrast::Ratio(c.caption, face), kplContrast::kText) << c.what;
        EXPECT_EQ(1, face.a) << c.what << ": the face is drawn opaque";
        // towards the caption: a light caption gets a lighter face, a dark one a darker
        const bool lighter = kplContrast::RelativeLuminance(face) > kplContrast::RelativeLuminance(c.page);
        EXPECT_EQ(kplContrast::RelativeLuminance(c.caption) > kplContrast::RelativeLuminance(c.page), lighter)
            << c.what;
        // the smallest such step: no nearer face would show
        EXPECT_LT(kplContrast::Ratio(face, c.page), kplGui3dKeyFace::kFace + 0.1f) << c.what;
    }
}

TEST(KeyFace, ACaptionThatCannotReadOnAnyFaceStillGetsAFaceThatShows) {
    // a mid-grey caption on a dark page reads on no face set apart from the page
    const Color page = Rgb(32, 32, 32), caption = Rgb(90, 90, 90);
    const Color face = kplGui3dKeyFace::On(page, caption);
    EXPECT_GE(kplContrast::Ratio(face, page), kplGui3dKeyFace::kFace);
    EXPECT_NE(caption, face) << "not the caption's own colour, in which it would vanish";
}

TEST(KeyFace, ASwatchCloseToItsPageGetsAnEdgeThatStandsApartFromBoth) {
    struct Case {
        const char* what;
        Color face, page, caption;
        bool edged;
    } cases[] = {
        {"dark grey on the dark page", Rgb(64, 64, 64), Rgb(32, 32, 32), Color::white(), true},
        {"black on the dark page", Rgb(0, 0, 0), Rgb(32, 32, 32), Color::white(), true},
        {"dark red on the dark page", Rgb(80, 20, 20), Rgb(32, 32, 32), Color::white(), true},
        {"light grey on the light page", Rgb(170, 170, 170), Rgb(159, 159, 159), Color::black(), true},
        // set apart by its hue though little by its lightness
        {"blue on the dark page", Rgb(0, 0, 255), Rgb(32, 32, 32), Color::white(), false},
        {"violet on the dark page", Rgb(127, 0, 255), Rgb(32, 32, 32), Color::white(), false},
        {"white on the dark page", Color::white(), Rgb(32, 32, 32), Color::white(), false},
        {"mid grey on the dark page", Rgb(128, 128, 128), Rgb(32, 32, 32), Color::white(), false},
    };
    for (const Case& c : cases) {
        const std::optional<Color> edge = kplGui3dKeyFace::EdgeOf(c.face, c.page, c.caption);
        ASSERT_EQ(c.edged, edge.has_value()) << c.what;
        if (!edge) continue;
        EXPECT_GE(kplContrast::Ratio(*edge, c.page), kplGui3dKeyFace::kFace) << c.what;
        EXPECT_GE(kplContrast::Ratio(*edge, c.face), kplGui3dKeyFace::kFace) << c.what;
        EXPECT_EQ(1, edge->a) << c.what;
    }
}
