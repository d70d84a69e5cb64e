// The chronothermostat row's component with a stand-in controller: the controller exists
// with its own defaults before its onAwake runs, kplController gives it, and destroying
// the object ends it once.
#include "tests/widgets/WidgetsTestSupport.h"

#include "engine/SceneObject.h"
#include "widgets/values/kplGui3dTavChronothermostatRowPro.h"

using namespace widgets_test;

namespace {

// Records what its component did to it.
class StandInChronothermostatController {
public:
    using Shell =
        kplGui3dTavChronothermostatRowPro<StandInChronothermostatController, StandInChronothermostatController>;

    void onAwake(engine::Component* behaviour) {
        ++awakes;
        auto* shell = dynamic_cast<Shell*>(behaviour);
        givenBeforeAwake = shell && shell->kplController() == this;
        defaultsAtAwake = label == "constructed" && awakes == 1 && destroys == 0;
    }
    void onDestroy() { ++*destroys_seen; }

    std::string label = "constructed";
    int awakes = 0;
    int destroys = 0;
    bool givenBeforeAwake = false;
    bool defaultsAtAwake = false;
    // Outlives the controller, which goes with its component.
    int* destroys_seen = &destroys;
};

using Shell = StandInChronothermostatController::Shell;

class ChronothermostatRowComponentTest : public WidgetsTest {};

} // namespace

TEST_F(ChronothermostatRowComponentTest, TheControllerIsThereBeforeItsAwakeAndEndsOnceWithTheObject) {
    StartPanels();
    auto* obj = engine::SceneObject::Create("chronothermostat");
    auto* shell = obj->AddComponent<Shell>();
    StandInChronothermostatController& c = shell->controller();
    EXPECT_EQ(1, c.awakes);
    EXPECT_TRUE(c.givenBeforeAwake);
    EXPECT_TRUE(c.defaultsAtAwake);

    int destroyed = 0;
    c.destroys_seen = &destroyed;
    obj->Destroy();
    Frames(2);
    EXPECT_EQ(1, destroyed);
}
