#pragma once
// What the remote-control panel's tests share: a builder of remote-control models (no
// scene graph: devices with or without navigation pad, key pad, second key pad or list,
// and empty entries), the app's widget factory on the widgets' GUI system, and scripted
// pointer input on the fake clock.
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/World.h"
#include "services/KeyPadModel.h"
#include "services/ListViewModel.h"
#include "services/MultimediaDeviceModel.h"
#include "services/NavigationPadModel.h"
#include "services/RemoteControllerModel.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/remote/kplGui3dTavRemoteControlProController.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace remote_test {

// The picture of a named icon of the skin's general icon sheet, white, with the sheet's
// cell as its rectangle; `selected` adds the same cell of the selected sheet as the
// selected look. A plain record without a skin.
inline IconModel Icon(const std::string& name, bool selected = false) {
    IconModel icon;
    const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    if (!skin || !skin->icons()) return icon;
    const engine::Vector4 cell = skin->icons()->Get(name);
    icon.set_Icon(skin->icons()->texture());
    icon.set_IconTextureSize({cell.x, cell.y, 0});
    icon.set_IconTextureOffset({cell.z, cell.w, 0});
    icon.set_IconTextureColor({255, 255, 255, 255});
    if (selected && skin->iconsSelected()) {
        icon.set_IconSelected(skin->iconsSelected()->texture());
        icon.set_IconSelectedTextureSize({cell.x, cell.y, 0});
        icon.set_IconSelectedTextureOffset({cell.z, cell.w, 0});
        icon.set_IconSelectedTextureColor({255, 200, 0, 255});
    }
    return icon;
}

// The names of the key pictures, key i taking name i modulo their count.
inline const std::vector<std::string>& KeyNames() {
    static const std::vector<std::string> names{"play",    "pause",      "stop",       "previous",
                                                "next",    "max_volume", "min_volume", "mute",
                                                "shuffle", "repeat",     "repeat_one", "menu"};
    return names;
}

// One device of a fixture.
struct DeviceSpec {
    enum class EMore { None, KeyPad, List };
    std::string title = "TV";
    // the source's picture: a named icon of the general sheet
    std::string icon = "player_device";
    bool navigator = true;
    // The navigation-pad entries present (command numbers 0 to 14); all by default.
    std::set<int> entries{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    // Keys of the device's key pad; none: no key pad.
    std::optional<int> keys;
    EMore more = EMore::None;
    // Keys of the second key pad, or entries of the list.
    int moreCount = 0;
    // Keys without a picture (an empty entry of the node's key list), on both pads.
    std::set<int> blankKeys;
    // The navigation-pad entries that are switches.
    std::set<int> switches;
    float repeatTime = -1;
};

inline std::shared_ptr<KeyPadModel> Pad(const IconModel& icon, int keys, const std::set<int>& blank) {
    auto pad = std::make_shared<KeyPadModel>(icon);
    for (int i = 0; i < keys; ++i) {
        const IconModel k = blank.count(i) ? IconModel{} : Icon(KeyNames()[static_cast<std::size_t>(i) % 12]);
        pad->AddKey(k.Icon(), k.IconTextureSize(), k.IconTextureOffset(), k.IconTextureColor(), k.IconSelected(),
                    k.IconSelectedTextureSize(), k.IconSelectedTextureOffset(), k.IconSelectedTextureColor(), "", false,
                    false);
    }
    return pad;
}

inline MultimediaDeviceModel Device(const DeviceSpec& spec) {
    std::shared_ptr<NavigationPadModel> nav;
    if (spec.navigator) {
        nav = std::make_shared<NavigationPadModel>();
        static const char* const names[15] = {"arrow_up", "arrow_down", "arrow_left", "arrow_right", "starred",
                                              "play",     "pause",      "stop",       "previous",    "next",
                                              "mute",     "max_volume", "min_volume", "shuffle",     "add"};
        std::optional<IconModel> e[15];
        for (int i = 0; i < 15; ++i)
            if (spec.entries.count(i)) {
                e[i] = Icon(names[i], i >= 4 && i <= 13);
                e[i]->set_repeattime(spec.repeatTime);
                e[i]->set_isSwitch(spec.switches.count(i) != 0);
            }
        nav->Init(e[0], e[1], e[2], e[3], e[14], e[4], e[5], e[6], e[7], e[8], e[9], e[10], e[11], e[12], e[13],
                  Icon("navigator"));
    }
    std::shared_ptr<KeyPadModel> keyPad;
    if (spec.keys) keyPad = Pad(Icon("more"), *spec.keys, spec.blankKeys);
    std::shared_ptr<BaseModel> more;
    if (spec.more == DeviceSpec::EMore::KeyPad) {
        IconModel icon = Icon("player_device");
        icon.set_text("keyPadRight");
        more = Pad(icon, spec.moreCount, spec.blankKeys);
    } else if (spec.more == DeviceSpec::EMore::List) {
        IconModel icon = Icon("search");
        icon.set_text("Channels");
        auto list = std::make_shared<ListViewModel>(icon);
        for (int i = 0; i < spec.moreCount; ++i) {
            list->AddComponent(nullptr, {1, 1, 1}, {}, {}, nullptr, {1, 1, 1}, {}, {}, "entry " + std::to_string(i),
                               false, false);
            list->AddComponentSceneGraph(nullptr);
        }
        more = list;
    }
    return MultimediaDeviceModel(nav, keyPad, spec.title, Icon(spec.icon), more);
}

inline RemoteControllerModel Model(const std::vector<DeviceSpec>& specs) {
    RemoteControllerModel model;
    for (const DeviceSpec& s : specs) model.AddMultimediaDevice(Device(s));
    return model;
}

class RemoteTest : public widgets_test::WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        vnFactoryCreators::Install();
        StartPanels(true, 0);
        vnScreen::SetAppWidth(2.f * 1080 / 1920, false);
        vnScreen::SetAppHeight(2, false);
    }
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsTest::TearDown();
    }
    kplGui3dTavRemoteControlProController& NewPanel(const std::vector<DeviceSpec>& specs) {
        auto* p =
            dynamic_cast<kplGui3dTavRemoteControlProController*>(vnFactory::CreateRemoteControl(Model(specs)).get());
        EXPECT_NE(p, nullptr);
        return *p;
    }
    std::string At(int n = 1) const { return std::to_string(static_cast<long>(world->time().frameCount) + n); }
    // A click on the middle of an item, played over the next frames.
    void Tap(const kplIGui3dItem* item) {
        ASSERT_NE(item, nullptr);
        Frames(1);
        Script(At() + " click " + Px(*item) + "\n");
        Frames(3);
    }
};

} // namespace remote_test
