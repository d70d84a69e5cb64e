// Favourites mode on the pulse, seeker, lock and combo controllers: a node already among
// the favourites shows its confirm bar on entering the mode, and a tap adds it at most
// once (the scene controller keeps the list) and shows the bar.
#include "tests/controllers/actuators/ActuatorTestSupport.h"

#include "controllers/actuators/comboMVController.h"
#include "controllers/actuators/lockMVController.h"
#include "controllers/actuators/pulseMVController.h"
#include "controllers/actuators/seekerMVController.h"
#include "widgets/rows/kplGui3dTavRowLockPro.h"
#include "widgets/rows/kplGui3dTavRowPulsePro.h"
#include "widgets/values/kplGui3dTavRowDropDownPro.h"
#include "widgets/values/kplGui3dTavRowSeekerPro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace controllers_test;

namespace {

// Adds a node only when the list does not hold it yet, as the scene controller does.
class ListingSceneController final : public vnISceneController {
public:
    // The controllers read the list through this pointer, so the test has to point it at a live
    // Favorites before it switches to Favorites mode.
    SG::Favorites* currentFavoriteNode() const override { return favorites; }
    void AddFavoriteToCurrentNode(SG::Base* node) override {
        // Counted before the duplicate check, so two taps on one node give calls == 2 while the
        // list holds one entry. The test can then tell a controller that drops a tap from a list
        // that refuses a duplicate.
        ++calls;
        auto& list = favorites->favoriteList;
        if (std::find(list.begin(), list.end(), node) == list.end()) list.push_back(node);
    }
    void RefreshCurrentNode() override {}
    SG::Favorites* favorites = nullptr;
    int calls = 0;
};

// Runs one scenario over four controller types. Nodes and the listing scene controller are fixture
// members because the controllers receive raw pointers to them.
class FavoritesModeTest : public ActuatorTest {
protected:
    // Hides the concrete node, row and controller types behind std::function, so the test body
    // stays the same for each kind. The four functions of an entry belong together: make and tap
    // cast to the types that the node and row of the same entry produce.
    struct Kind {
        const char* name;
        std::function<SG::Base*()> node;
        std::function<kplIGui3dBaseController*()> row;
        std::function<std::unique_ptr<IBaseMVController>(SG::Base*, kplIGui3dBaseController*)> make;
        std::function<void(IBaseMVController&)> tap;
    };
    // options() is reached through the concrete class. The static_cast is unchecked, so C must be
    // the type that make built in the same entry.
    template <class C>
    static void TapOf(IBaseMVController& c) {
        static_cast<C&>(c).options().onBuildOptions();
    }
    // The lambdas capture the fixture, so the entries must not outlive it. Rows are built only
    // when row() is called, one per round of the loop.
    std::vector<Kind> Kinds() {
        return {
            {"pulse", [this] { return &pulse; }, [this] { return NewRowOf<kplGui3dTavRowPulsePro>("p"); },
             [this](SG::Base* n, kplIGui3dBaseController* r) -> std::unique_ptr<IBaseMVController> {
                 return std::make_unique<pulseMVController>(
                     static_cast<SG::Pulse*>(n), &tav, dynamic_cast<kplIGui3dTavRowPulseProController*>(r), &listing);
             },
             TapOf<pulseMVController>},
            {"seeker", [this] { return &seeker; }, [this] { return NewRowOf<kplGui3dTavRowSeekerPro>("s"); },
             [this](SG::Base* n, kplIGui3dBaseController* r) -> std::unique_ptr<IBaseMVController> {
                 return std::make_unique<seekerMVController>(
                     static_cast<SG::Seeker*>(n), &tav, dynamic_cast<kplIGui3dTavRowSeekerProController*>(r), &listing);
             },
             TapOf<seekerMVController>},
            {"lock", [this] { return &lock; }, [this] { return NewRowOf<kplGui3dTavRowLockPro>("l"); },
             [this](SG::Base* n, kplIGui3dBaseController* r) -> std::unique_ptr<IBaseMVController> {
                 return std::make_unique<lockMVController>(
                     static_cast<SG::Lock*>(n), &tav, dynamic_cast<kplIGui3dTavRowLockProController*>(r), &listing);
             },
             TapOf<lockMVController>},
            {"combo", [this] { return &combo; }, [this] { return NewRowOf<kplGui3dTavRowDropDownPro>("c"); },
             [this](SG::Base* n, kplIGui3dBaseController* r) -> std::unique_ptr<IBaseMVController> {
                 // The combo constructor takes one more argument ahead of the scene controller; it
                 // is null here, and listing has to stay last.
                 return std::make_unique<comboMVController>(static_cast<SG::Combo*>(n), &tav,
                                                            dynamic_cast<kplIGui3dTavRowDropDownProController*>(r),
                                                            nullptr, &listing);
             },
             TapOf<comboMVController>},
        };
    }
    // The common row type is narrowed to each of the four row interfaces in turn to reach
    // baseItemRow(). A row of another type gives null, so a new kind needs its own line here.
    static kplGui3dTavRowProController* BaseOf(kplIGui3dBaseController* row) {
        if (auto* r = dynamic_cast<kplIGui3dTavRowPulseProController*>(row)) return r->baseItemRow();
        if (auto* r = dynamic_cast<kplIGui3dTavRowSeekerProController*>(row)) return r->baseItemRow();
        if (auto* r = dynamic_cast<kplIGui3dTavRowLockProController*>(row)) return r->baseItemRow();
        if (auto* r = dynamic_cast<kplIGui3dTavRowDropDownProController*>(row)) return r->baseItemRow();
        return nullptr;
    }

    SG::Pulse pulse{&scene};
    SG::Seeker seeker{&scene};
    SG::Lock lock{&scene};
    SG::Combo combo{&scene};
    ListingSceneController listing;
};

} // namespace

TEST_F(FavoritesModeTest, AListedNodeShowsItsBarOnEnteringTheModeAndATapAddsItOnce) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        // The edit mode is shared state that outlives a round: the previous kind ended in
        // Favorites. Going back to Normal before the controller is built makes the later switch a
        // real mode change.
        vnUtility::set_editMode(EEditMode::Normal);
        SG::Base* node = kind.node();
        node->reference = "40";
        // A fresh list for each kind, so the node added in one round is not already listed in the
        // next.
        SG::Favorites favorites(&scene);
        listing.favorites = &favorites;
        listing.calls = 0;
        kplIGui3dBaseController* row = kind.row();
        kplGui3dTavRowProController* base = BaseOf(row);
        ASSERT_NE(base, nullptr);
        std::unique_ptr<IBaseMVController> controller = kind.make(node, row);

        // Not listed yet: no bar; two taps add it once and show the bar.
        vnUtility::set_editMode(EEditMode::Favorites);
        EXPECT_FALSE(base->isConfirmActionBarVisible());
        kind.tap(*controller);
        kind.tap(*controller);
        EXPECT_EQ(listing.calls, 2);
        EXPECT_EQ(favorites.favoriteList, (std::vector<SG::Base*>{node}));
        EXPECT_TRUE(base->isConfirmActionBarVisible());

        // Listed (here by another node with the same reference): the bar shows at once.
        vnUtility::set_editMode(EEditMode::Normal);
        // Leaving the mode hides the bar although the node is still in the list.
        EXPECT_FALSE(base->isConfirmActionBarVisible());
        // A different object of a different type that shares only the reference "40", so the bar
        // below can appear only if the match goes by reference and not by address.
        SG::Group other(&scene);
        other.reference = "40";
        favorites.favoriteList = {&other};
        vnUtility::set_editMode(EEditMode::Favorites);
        EXPECT_TRUE(base->isConfirmActionBarVisible());
        // Destroy runs while the list and the other node still exist. The other node is declared
        // after the controller, so it would go first at the end of the round.
        controller->Destroy();
        listing.favorites = nullptr;
    }
}
