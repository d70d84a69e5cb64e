// The app's PIN keypad and the scene's PIN pad made by the widget factory, tapped key by
// key: the indicators, save and its check through vnPinStore (the salted form, and the
// older MD5 form accepted once and rewritten), delete and close, a background tap, the
// layout and the keys' pressed looks; the scene pad's code length and its typed digits.
// Neither lets a digit, a digest or a stored form reach the log.
#include "tests/app/factory/EntryTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnPinStore.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplIGui3dTavButtonMatrixProController.h"
#include "toolkit/panels/kplIGui3dTavButtonPresetProController.h"
#include "widgets/entry/kplGui3dTavPinButtonMatrixProController.h"
#include "widgets/entry/kplGui3dTavPinPadProController.h"

#include <cmath>
#include <string>
#include <vector>

using namespace entry_test;
using engine::Vector3;
using Strings = std::vector<std::string>;
using KeyState = kplGui3dTavButtonPresetProControllerEGfxState;

namespace {

// The older stored form of "1234": its MD5 in upper-case hex.
constexpr const char* kOlder1234 = "81DC9BDB52D04DC20036DBD8313ED055";

// The makers wire a pad's events to handlers that append a line to the shared events list, so a
// test can compare which events came, in what order and with which digits. Keys are pressed by
// real taps. Tests that make several pads in a loop clear the list and destroy the old pad between
// rounds.
class PinKeypadTest : public EntryTest {
protected:
    void SetUp() override {
        EntryTest::SetUp();
        Begin();
    }
    kplGui3dTavPinButtonMatrixProController& NewKeypad(bool autoHide = false) {
        m_keypad = vnFactory::CreatePin("_pin");
        auto* keypad = dynamic_cast<kplGui3dTavPinButtonMatrixProController*>(m_keypad.get());
        keypad->set_autoHide(autoHide);
        keypad->onSavePressed() += [this](auto*) { events.push_back("save"); };
        keypad->onCorrectInsertPin() += [this](auto*) { events.push_back("correct"); };
        // getPin is read inside the handler, so the line records what an owner would see at that
        // moment: "delete 37" means that the digits were still there when the event was raised.
        keypad->onDeletePressed() += [this](auto* k) { events.push_back("delete " + k->getPin()); };
        keypad->onClose() += [this](auto* k) { events.push_back("close " + k->getPin()); };
        Frames(1);
        return *keypad;
    }
    kplGui3dTavPinPadProController& NewPad() {
        m_pad = vnFactory::CreatePinPad("_pinPadPopUp");
        auto* pad = dynamic_cast<kplGui3dTavPinPadProController*>(m_pad.get());
        // The scene pad gets its size from here: the full app width, and the app height less one
        // row. The sizes expected of its indicators are worked out from this width, so it is set
        // before Update and the first frame.
        pad->item()->set_size({vnScreen::AppWidth(), vnScreen::AppHeight() - RowH(), 0});
        pad->item()->AlignToScreen(vnScreen::AlignmentMode());
        pad->Update();
        pad->onSavePressed() += [this](auto* p) { events.push_back("save " + p->getPin()); };
        pad->onCorrectInsertPin() += [this](auto*) { events.push_back("correct"); };
        Frames(1);
        return *pad;
    }
    // Each character is used as a key ID and the key found is dereferenced unchecked, so the
    // string may hold only digits the body has keys for.
    void Type(kplGui3dTavPinKeypadBody& body, const std::string& keys) {
        for (char c : keys) Tap(*body.Key(std::string(1, c))->item());
    }
    void Press(kplGui3dTavPinKeypadBody& body, const char* id) { Tap(*body.Key(id)->item()); }
    // Which indicators show filled ("x") or empty ("o").
    // The skin's filled disc: the middle of the list-icon sheet's "circle" cell.
    static bool IsDisc(const kplGui3dMesh& mesh) {
        // The cell holds its size in x and y and its offset in z and w. The mark's texture window
        // must lie strictly inside it: with a cell from 0.25 to 0.5, a window from 0.3 to 0.45
        // passes, while one covering the whole cell fails. The test on cell.x rejects a cell
        // without width.
        const engine::Vector4 cell = Skin().tavIcons()->Get("circle");
        const engine::Vector2 o = mesh.textureOffset(), z = mesh.textureSize();
        return mesh.texture() == Skin().tavIcons()->texture() && cell.x > 0 && o.x > cell.z && o.y > cell.w &&
               o.x + z.x < cell.z + cell.x && o.y + z.y < cell.w + cell.y;
    }
    // Any texture other than the empty ring counts as "x", so this tells filled from empty but not
    // what the filling looks like; IsDisc checks that.
    static std::string Marks(const kplGui3dTavPinKeypadBody& body) {
        std::string marks;
        for (int i = 0; i < body.indicators(); ++i)
            marks += body.indicator(i)->texture() == Skin().tavCircleEmptyBackground() ? 'o' : 'x';
        return marks;
    }

    kplControllerRef<kplIGui3dTavPinButtonMatrixProController> m_keypad;
    kplControllerRef<kplIGui3dTavPinPadProController> m_pad;
    Strings events;
};

} // namespace

TEST_F(PinKeypadTest, FourDigitsFillTheIndicatorsLeftToRightAndAFifthChangesNothing) {
    auto& keypad = NewKeypad();
    kplGui3dTavPinKeypadBody& body = keypad.body();
    EXPECT_EQ("oooo", Marks(body));
    // One entry for each key of "90517": the fourth and fifth are equal because the 7 finds four
    // digits typed and is dropped.
    const char* marks[] = {"xooo", "xxoo", "xxxo", "xxxx", "xxxx"};
    const std::string keys = "90517";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Type(body, keys.substr(i, 1));
        EXPECT_EQ(marks[i], Marks(body)) << "after " << i + 1 << " digits";
    }
    EXPECT_EQ("9051", keypad.getPin());
    EXPECT_TRUE(IsDisc(*body.indicator(0))) << "the filled mark is the skin's disc";
    EXPECT_TRUE(events.empty());
    Press(body, "delete");
    // The disc is a small window on a sheet of icons. If emptying changed the texture but kept
    // that window, only a piece of the ring would show.
    EXPECT_EQ(engine::Vector2(1, 1), body.indicator(0)->textureSize()) << "an emptied mark is the whole ring again";
}

TEST_F(PinKeypadTest, SaveRewritesTheOlderFormAtTheFirstCorrectEntryAndChecksAgainEachTime) {
    engine::Preferences::SetString("pin", kOlder1234);
    // Capturing starts before the keypad exists, so its creation and the hand-over of the stored
    // form are covered as well as the typing.
    tavtest::LogCapture log;
    auto& keypad = NewKeypad();
    // setPin takes the stored form to compare with, whereas getPin returns the digits typed so
    // far; the two are not a pair.
    keypad.setPin(engine::Preferences::GetString("pin"));
    Type(keypad.body(), "123");
    Press(keypad.body(), "save");
    EXPECT_TRUE(events.empty()) << "three digits: save does nothing";

    Type(keypad.body(), "4");
    Press(keypad.body(), "save");
    EXPECT_EQ((Strings{"save", "correct"}), events);
    const std::string stored = engine::Preferences::GetString("pin");
    // rfind with position 0 can match only at the start, so a result of 0 means that the string
    // begins with this prefix.
    EXPECT_EQ(0u, stored.rfind("pbkdf2-sha256$", 0)) << "rewritten in the salted form";
    EXPECT_TRUE(vnPinStore::Verify(stored, "1234"));

    events.clear();
    // The keypad was handed the older form, and the preference has since been rewritten, so this
    // second save shows that the rewrite does not spoil later checks.
    Press(keypad.body(), "save");
    EXPECT_EQ((Strings{"save", "correct"}), events) << "the digits stay typed and are checked again";
    EXPECT_EQ("1234", keypad.getPin());

    // The short lower-case entry is the start of the same digest, which covers a digest logged in
    // the other letter case.
    for (const std::string& secret : {std::string("1234"), std::string(kOlder1234), std::string("81dc9bdb"), stored})
        EXPECT_FALSE(log.Contains(secret)) << secret;
}

TEST_F(PinKeypadTest, TheSaltedFormOpensWithTheRightDigitsOnlyAndAWrongPinRaisesSaveAlone) {
    // An assertion that stops the test, because every case below compares with the form stored
    // here.
    ASSERT_TRUE(vnPinStore::Store("2468"));
    const std::string stored = engine::Preferences::GetString("pin");
    tavtest::LogCapture log;
    struct Case {
        const char* typed;
        bool reference;
        Strings events;
    };
    // 2469 differs from the stored code in its last digit alone, and 8642 has the right digits in
    // reverse, so neither a partial match nor one that disregards order would pass.
    const Case cases[] = {
        {"2468", true, {"save", "correct"}},
        {"2469", true, {"save"}},
        {"8642", true, {"save"}},
        {"2468", false, {"save"}}, // no stored form given: nothing to compare with
    };
    for (const Case& c : cases) {
        events.clear();
        auto& keypad = NewKeypad();
        if (c.reference) keypad.setPin(stored);
        Type(keypad.body(), c.typed);
        Press(keypad.body(), "save");
        EXPECT_EQ(c.events, events) << c.typed;
        EXPECT_EQ(c.typed, keypad.getPin()) << "the digits stay for the owner to clear";
        EXPECT_EQ("xxxx", Marks(keypad.body()));
        // A salted form made anew from the same digits would differ in its salt, so an equal
        // string shows that nothing was rewritten.
        EXPECT_EQ(stored, engine::Preferences::GetString("pin")) << "a salted form is kept as it is";
        keypad.item()->gameObject()->Destroy();
        Frames(1);
    }
    for (const char* secret : {"2468", "2469", "8642"}) EXPECT_FALSE(log.Contains(secret)) << secret;
    EXPECT_FALSE(log.Contains(stored));
}

TEST_F(PinKeypadTest, DeleteReportsWithTheTypedDigitsThenClearsThemAndCloseNeedsAutoHide) {
    struct Case {
        bool autoHide;
        const char* typed;
        const char* event;
    };
    // The delete key has two meanings. It closes only when auto-hide is on and nothing is typed;
    // with "37" typed it reports a delete in either mode. The space at the end of "delete " and
    // "close " is followed by an empty pin.
    const Case cases[] = {
        {false, "37", "delete 37"},
        {true, "37", "delete 37"},
        {false, "", "delete "},
        {true, "", "close "},
    };
    for (const Case& c : cases) {
        events.clear();
        auto& keypad = NewKeypad(c.autoHide);
        Type(keypad.body(), c.typed);
        Press(keypad.body(), "delete");
        EXPECT_EQ((Strings{c.event}), events) << c.autoHide << " '" << c.typed << "'";
        // The event carried the digits, and here they are gone: clearing comes after the handlers
        // have run, and an owner that needs the digits must read them in the handler.
        EXPECT_EQ("", keypad.getPin());
        EXPECT_EQ("oooo", Marks(keypad.body()));
        keypad.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(PinKeypadTest, ATapOnTheBackgroundRaisesNothingAndTheKeypadStays) {
    // Auto-hide with nothing typed is the state in which the delete key closes the keypad, so a
    // background tap wrongly treated as a close would show up here.
    auto& keypad = NewKeypad(true);
    const engine::Bounds b = keypad.item()->bounds();
    // the top band, left of the indicators
    TapAt({b.min().x + 0.25f * RowH(), b.max().y - 0.25f * RowH(), b.center().z});
    // The matrix starts half a row in from the left edge, so a tenth of a row at mid-height lands
    // in the margin beside the keys.
    TapAt({b.min().x + 0.1f * RowH(), b.center().y, b.center().z});
    EXPECT_TRUE(events.empty());
    // Looks for a destroy request as well as an event, since a keypad could go away without
    // raising anything.
    EXPECT_FALSE(keypad.item()->gameObject()->isDestroyRequested());
}

TEST_F(PinKeypadTest, TheBandTheIndicatorsAndTheMatrixAndTheSaveKeysConfirmPicture) {
    auto& keypad = NewKeypad();
    const float R = RowH();
    const Vector3 size = keypad.item()->size();
    EXPECT_FLOAT_EQ(vnScreen::AppWidth(), size.x);
    kplIGui3dItem* matrix = keypad.body().numPad()->item();
    EXPECT_EQ("_numPad", matrix->name());
    // The matrix leaves half a row free on the left and right and two rows above it for the
    // indicators, and it reaches the keypad's lower edge. Local y is negative because positions
    // run down from the top-left corner.
    EXPECT_NEAR(size.x - R, matrix->size().x, 1e-5);
    EXPECT_NEAR(size.y - 2 * R, matrix->size().y, 1e-5);
    const Vector3 at = matrix->transform()->localPosition();
    EXPECT_NEAR(R / 2, at.x, 1e-5);
    EXPECT_NEAR(-2 * R, at.y, 1e-5);
    {
        // a wide low screen gives the matrix the same share of the keypad
        const Vector3 wide{size.y * 16 / 9, size.y * 9 / 16, 0};
        keypad.item()->set_size(wide);
        // Layout is called by hand after each change of size, so that the matrix has its new place
        // before it is measured.
        keypad.body().Layout();
        EXPECT_NEAR(wide.x - R, matrix->size().x, 1e-5);
        EXPECT_NEAR(wide.y - 2 * R, matrix->size().y, 1e-5);
        EXPECT_NEAR(R / 2, matrix->transform()->localPosition().x, 1e-5);
        EXPECT_NEAR(-2 * R, matrix->transform()->localPosition().y, 1e-5);
        // The indicator checks below are worked out from the first size, so it has to be put back
        // and laid out again.
        keypad.item()->set_size(size);
        keypad.body().Layout();
    }
    for (int i = 0; i < 4; ++i) {
        kplGui3dMesh* mark = keypad.body().indicator(i);
        EXPECT_EQ("_button" + std::to_string(i), mark->gameObject()->name());
        EXPECT_NEAR(R, mark->size().x, 1e-5);
        EXPECT_NEAR(R, mark->size().y, 1e-5);
        const Vector3 p = mark->gameObject()->transform().localPosition();
        // The marks are one row wide and start at two rows left of the middle, then one row left,
        // the middle, and one row right. The last ends two rows right of it, which centres the
        // group.
        EXPECT_NEAR(size.x / 2 + (static_cast<float>(i) - 2) * R, p.x, 1e-5) << i;
        EXPECT_NEAR(-R / 2, p.y, 1e-5) << i;
        EXPECT_NEAR(0.5f, mark->scale().x, 1e-5);
    }
    // Indices run from 0 to 3; one past the end gives null and not the last mark.
    EXPECT_EQ(nullptr, keypad.body().indicator(4));

    // the keys read 1 2 3 / 4 5 6 / 7 8 9 / delete 0 save
    Strings ids;
    for (kplIGui3dTavButtonPresetProController* key : keypad.body().numPad()->buttons()) ids.push_back(key->ID());
    EXPECT_EQ((Strings{"1", "2", "3", "4", "5", "6", "7", "8", "9", "delete", "0", "save"}), ids);
    kplIGui3dTavButtonPresetProController* save = keypad.body().Key("save");
    // Without this check, a skin with no confirm picture and a key with no picture would compare
    // as equal nulls on the next line.
    ASSERT_NE(nullptr, Skin().tavConfirmTexture()) << "the skin draws its confirm picture";
    EXPECT_EQ(Skin().tavConfirmTexture(), save->secondImage()->texture());
    EXPECT_EQ(Skin().trashTexture(), keypad.body().Key("delete")->secondImage()->texture());
    const Vector3 half = vnUtility::CalculateScale(save->item()->size(), 0.5f);
    EXPECT_NEAR(half.x, save->secondImage()->scale().x, 1e-5);
    EXPECT_NEAR(half.y, save->secondImage()->scale().y, 1e-5);
}

TEST_F(PinKeypadTest, HeldKeysShowTheirLookOnlyWhereTheKeyWouldAct) {
    auto& keypad = NewKeypad();
    kplGui3dTavPinKeypadBody& body = keypad.body();
    // Calls the key's state callback directly, so the look changes without the key being tapped
    // and no digit is typed or event raised.
    auto held = [](kplIGui3dTavButtonPresetProController* key) {
        key->onGfxStateCallback()(key, KeyState::Selected);
        return key->secondImage()->color();
    };
    const engine::Color text = Skin().textColor();
    EXPECT_EQ(text, held(body.Key("save"))) << "fewer than four digits: save keeps its look";
    // Delete shows its held look even with nothing typed, because it acts then too: it still
    // raises its event.
    EXPECT_EQ(engine::Color(1, 0, 0, 1), held(body.Key("delete")));
    Type(body, "1234");
    EXPECT_EQ(Skin().tavSelectionColor(), held(body.Key("save")));
    kplIGui3dTavButtonPresetProController* five = body.Key("5");
    // With four digits typed another digit would be dropped, so the key keeps its ring. After
    // delete the same call shows the disc.
    five->onGfxStateCallback()(five, KeyState::Selected);
    EXPECT_EQ(Skin().tavCircleEmptyBackground(), five->secondImage()->texture()) << "four typed: no pressed look";
    Press(body, "delete");
    five->onGfxStateCallback()(five, KeyState::Selected);
    EXPECT_TRUE(IsDisc(*five->secondImage()));
    // The caption takes the text colour with each channel subtracted from 1, so 0.9 becomes 0.1,
    // and its alpha comes from the selection colour.
    EXPECT_EQ((engine::Color{1 - text.r, 1 - text.g, 1 - text.b, Skin().tavSelectionColor().a}), five->text()->color());
}

// Only a key's picture and caption show: the keys' own meshes are clear. The app keypad
// draws its delete and save icons at half the key, the scene pad's fill the key. Held, the
// scene pad's inverted caption (dark on the dark page) stands on a disc in the caption's
// colour, and the disc goes again when the key is let go.
TEST_F(PinKeypadTest, KeysShowOnlyTheirPicturesAndCaptionsAndAHeldDigitReads) {
    auto& keypad = NewKeypad();
    // Both pads are in the scene at once, which is fine here because keys are driven through their
    // callbacks and never by taps that could land on the wrong pad.
    auto& pad = NewPad();
    const engine::Color page = keypad.item()->mesh()->color();
    EXPECT_EQ(page, pad.item()->mesh()->color()) << "both pads stand on the same page";
    struct Case {
        kplGui3dTavPinKeypadBody& body;
        const char* name;
        bool halfIcons;
    };
    for (const Case& c : {Case{keypad.body(), "app keypad", true}, Case{pad.body(), "scene pad", false}}) {
        for (kplIGui3dTavButtonPresetProController* key : c.body.numPad()->buttons()) {
            const std::string id = key->ID();
            const kplIGui3dMesh* mesh = key->item()->mesh();
            ASSERT_NE(nullptr, mesh);
            EXPECT_EQ(nullptr, mesh->texture()) << c.name << " " << id;
            EXPECT_EQ(0, mesh->color().a) << c.name << " " << id;
            // Digit keys have one-character IDs and stop here; only "delete" and "save" have an
            // icon whose scale is compared.
            if (id.size() == 1) continue;
            const Vector3 half = vnUtility::CalculateScale(key->item()->size(), 0.5f);
            // The comparison works both ways: the app keypad's icon scale must match half the key,
            // and the scene pad's must not.
            EXPECT_EQ(c.halfIcons, std::fabs(half.x - key->secondImage()->scale().x) < 1e-5f) << c.name << " " << id;
        }
        kplIGui3dTavButtonPresetProController* five = c.body.Key("5");
        five->onGfxStateCallback()(five, KeyState::Selected);
        EXPECT_TRUE(IsDisc(*five->secondImage())) << c.name;
        EXPECT_GE(kplContrast::Ratio(five->text()->color(), five->secondImage()->color()), kplContrast::kText)
            << c.name;
        five->onGfxStateCallback()(five, KeyState::NotSelected);
        EXPECT_EQ(Skin().textColor(), five->text()->color()) << c.name;
        // At rest a digit of the app keypad stands in a ring, so only the scene pad's digit must
        // lose its picture altogether.
        if (!c.halfIcons) {
            EXPECT_EQ(nullptr, five->secondImage()->texture()) << c.name << ": a plain digit again";
            EXPECT_EQ(0, five->secondImage()->color().a) << c.name;
        }
    }
}

// ---- the scene's PIN pad

TEST_F(PinKeypadTest, ThePadsCodeLengthSetsItsIndicatorsAndOtherLengthsAreIgnored) {
    auto& pad = NewPad();
    kplGui3dTavPinKeypadBody& body = pad.body();
    EXPECT_EQ(6, pad.PinDigit());
    const float W = pad.item()->size().x;
    for (int n : {4, 5, 6}) {
        pad.set_PinDigit(n);
        EXPECT_EQ(n, pad.PinDigit());
        for (int i = 0; i < 6; ++i) {
            kplGui3dMesh* mark = body.indicator(i);
            EXPECT_EQ(i < n, mark->gameObject()->active()) << n << " digits, indicator " << i;
            // The row of marks fills the middle half of the pad whatever the length. With a width
            // of 1 and four digits, each mark is 0.125 wide and they start at 0.25, 0.375, 0.5 and
            // 0.625, ending at 0.75. Marks beyond the length are inactive but are still sized and
            // placed by the same rule.
            EXPECT_NEAR(W / (2 * n), mark->size().x, 1e-5) << n;
            EXPECT_NEAR(2 * RowH(), mark->size().y, 1e-5) << n;
            const Vector3 p = mark->gameObject()->transform().localPosition();
            EXPECT_NEAR(W / 4 + static_cast<float>(i) * W / (2 * n), p.x, 1e-5) << n << " " << i;
            EXPECT_NEAR(0, p.y, 1e-5);
        }
    }
    // out of range: kept, and not laid out again
    pad.set_PinDigit(5);
    // A size that no layout would give serves as a marker: if a refused length still ran the
    // layout, it would be overwritten.
    body.indicator(0)->set_size({9, 9, 0});
    // 3 and 7 sit just outside the accepted range of 4 to 6; 0 and 8 lie further out.
    for (int n : {3, 7, 0, 8}) {
        pad.set_PinDigit(n);
        EXPECT_EQ(5, pad.PinDigit()) << n;
        EXPECT_EQ((Vector3{9, 9, 0}), body.indicator(0)->size()) << n;
    }
}

TEST_F(PinKeypadTest, ThePadHandsOutTheSixDigitsAsTypedAndLogsNoneOfThem) {
    tavtest::LogCapture log;
    auto& pad = NewPad();
    kplGui3dTavPinKeypadBody& body = pad.body();
    Type(body, "90715");
    Press(body, "save");
    EXPECT_TRUE(events.empty()) << "five of six digits: save does nothing";
    EXPECT_EQ("xxxxxo", Marks(body));
    Type(body, "3");
    Press(body, "save");
    // The handler for a correct pin is attached too, so this exact list shows that the scene pad
    // only reports the save and leaves judging the digits to its owner.
    EXPECT_EQ((Strings{"save 907153"}), events);
    Type(body, "8");
    EXPECT_EQ("907153", pad.getPin()) << "a seventh digit changes nothing";
    EXPECT_EQ("xxxxxx", Marks(body));

    // the keys' picture set-up: plain digits, the delete and save icons filling the key
    EXPECT_EQ(nullptr, body.Key("5")->secondImage()->texture());
    EXPECT_EQ(Skin().tavConfirmTexture(), body.Key("save")->secondImage()->texture());

    // nothing names an object after the code
    std::vector<engine::Transform*> open{pad.item()->transform()};
    while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        EXPECT_EQ(std::string::npos, t->sceneObject().name().find("9071")) << t->sceneObject().name();
        for (std::size_t i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i));
    }
    Press(body, "delete");
    EXPECT_EQ("", pad.getPin());
    // Checked last, so that typing, both saves and the delete are all in the captured log. The
    // shorter strings catch a code logged while it was still being typed.
    for (const char* secret : {"907153", "90715", "9071"}) EXPECT_FALSE(log.Contains(secret)) << secret;
}
