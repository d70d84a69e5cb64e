#pragma once
// Floor-plan widgets on their own: a classic host button on a scene object, the widget
// added, then the look, the links and the icon looks filled and the host sized in the
// order the component factory follows; frames reach the links and looks through a
// floor-plan scene controller that only routes (nothing built).
#include "tests/floorplan/FakeRuvoClient.h"
#include "tests/floorplan/FloorPlanTestSupport.h"

#include "engine/SceneObject.h"
#include "floorplan/client/kplRuvoScenePlantController.h"
#include "floorplan/widgets/kplRuvoWidgetFrame.h"
#include "protocol/Frame.h"
#include "scene/kplIRecorder.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace floorplan_test {

using Scope = kpl::EProtocolDataFrameScope;
using ViewMode = kplERuvoConponentGuiViewMode;
using HideMode = kplERuvoComponentGuiHideMode;
using InteractiveMode = kplERuvoComponentGuiInteractiveMode;

// A frame of `id` carrying `value` in the value's own type.
inline kpl::Ruvo::IFramePtr ValueFrame(std::uint32_t id, const kpl::Value& value, Scope scope = Scope::Response) {
    auto f = std::make_shared<kpl::Ruvo::Frame>();
    f->SetFrameScope(scope);
    f->SetParameterID(id);
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, bool>) {
                f->SetTypeValue(kpl::EValue::Bool);
                f->SetAsBool(x);
            } else if constexpr (std::is_same_v<T, std::uint8_t>) {
                f->SetTypeValue(kpl::EValue::UChar);
                f->SetAsUChar(x);
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                f->SetTypeValue(kpl::EValue::Int);
                f->SetAsInt(x);
            } else if constexpr (std::is_same_v<T, float>) {
                f->SetTypeValue(kpl::EValue::Float);
                f->SetAsFloat(x);
            } else if constexpr (std::is_same_v<T, double>) {
                f->SetTypeValue(kpl::EValue::Double);
                f->SetAsDouble(x);
            } else if constexpr (std::is_same_v<T, std::string>) {
                f->SetTypeValue(kpl::EValue::CharString);
                f->SetAsString(x);
            } else {
                ADD_FAILURE() << "no frame for this value type";
            }
        },
        value);
    return f;
}
inline kpl::Ruvo::IFramePtr ByteFrame(std::uint32_t id, std::uint8_t v, Scope scope = Scope::Response) {
    return ValueFrame(id, kpl::Value(v), scope);
}

// One icon look as the factory saves it: the mesh tinted by the icon's colour when
// the icon is coloured (white otherwise), the text in the same tint, and the text of a
// component that saves text looks.
struct Icon {
    engine::Color color{1, 1, 1, 1};
    bool colored = false;
    std::string text;
};

// What the factory puts into one placement.
struct Placement {
    ViewMode viewMode = ViewMode::Classic;
    bool readOnly = false;
    bool circle = true;
    HideMode hide = HideMode::Never;
    std::uint32_t hideId = 0;
    kpl::Value hideValue;
    InteractiveMode interactive = InteractiveMode::Always;
    std::uint32_t interactiveId = 0;
    kpl::Value interactiveValue;
    std::vector<Icon> icons{Icon{}};
    bool textLooks = false; // the text's look saved beside each icon look
    std::string text;       // the host text before the icons
    std::uint32_t uid = 100;
    std::vector<kplRuvoConponentGuiTextFormat> formats;
};

template <class W>
concept HasLink = requires(W w) {
    w.kplIRuvoParameterController();
};

class WidgetTest : public FloorPlanTest {
protected:
    void SetUp() override {
        FloorPlanTest::SetUp();
        BeforeSharedResources();
        kplGui3dSystem::BuildSharedResources();
        client.SetReady(true);
    }

    // A fixture's own creators for the shared resources (the time controls, say).
    virtual void BeforeSharedResources() {}

    // The widget `W` on a new host, filled from `p` in the factory's order; the first
    // frame (and with it the first refresh) has not run yet.
    template <class W>
    W& Add(const Placement& p) {
        kplGui3dSystem::Widget made = kplGui3dSystem::Create3dButton();
        auto* button = dynamic_cast<kplIGui3dButtonController*>(made.controller);
        EXPECT_NE(button, nullptr);
        button->item()->set_name("widget");
        const int n = m_placed++; // side by side, so a tap finds the widget it means
        button->item()->transform()->set_localPosition({-0.5f + 0.35f * (n % 4), 0.8f - 0.35f * (n / 4), 0});
        button->text()->set_text(p.text);
        W& w = *button->item()->gameObject()->template AddComponent<W>();
        kplRuvoConponentGui& look = w.componentGui();
        look.set_viewMode(p.viewMode);
        look.set_readOnly(p.readOnly);
        look.set_enableCircle(p.circle);
        look.SetHideMode(p.hide, p.hideId, p.hideValue);
        look.SetInteractiveMode(p.interactive, p.interactiveId, p.interactiveValue);
        dispatch.scene_add_ruvo_view_logic(p.hideId, p.interactiveId, &look);
        look.textFormats() = p.formats;
        if constexpr (HasLink<W>) {
            ::kplIRuvoParameterController* link = w.kplIRuvoParameterController();
            link->set_uid(p.uid);
            link->set_ruvoDriver(&client);
            dispatch.scene_add_ruvo_controller_to_map(link);
        }
        for (std::size_t i = 0; i < p.icons.size(); ++i) {
            const Icon& icon = p.icons[i];
            const engine::Color tint = icon.colored ? icon.color : engine::Color{1, 1, 1, 1};
            kplIGui3dMesh* mesh = button->item()->mesh();
            mesh->set_color(tint);
            mesh->set_isColored(icon.colored);
            button->text()->set_color(tint);
            if (p.textLooks) {
                button->text()->set_text(icon.text);
                button->text()->SaveCurrentGraphicStateAs(static_cast<int>(i));
            }
            mesh->SaveCurrentGraphicStateAs(static_cast<int>(i));
        }
        button->item()->set_size({0.3f, 0.3f, 0});
        return w;
    }
    // Destroys a widget made by Add, its link taken out of the routing first (the scene
    // would otherwise route the next frame of its id to it).
    template <class W>
    void Destroy(W& w) {
        if constexpr (HasLink<W>) dispatch.scene_forget_ruvo_controller(w.kplIRuvoParameterController());
        w.sceneObject()->Destroy();
    }
    // Add, then the first frame.
    template <class W>
    W& Show(const Placement& p) {
        W& w = Add<W>(p);
        Frames(1);
        return w;
    }

    void Send(std::uint32_t id, const kpl::Value& v, Scope scope = Scope::Response) {
        dispatch.DispatchData(*ValueFrame(id, v, scope));
    }

    static kplIGui3dMesh& Mesh(kplRuvoWidgetFrame& w) { return *w.button()->item()->mesh(); }
    static kplIGui3dMeshText& Text(kplRuvoWidgetFrame& w) { return *w.button()->text(); }
    static kplIGui3dItem& Item(kplRuvoWidgetFrame& w) { return *w.button()->item(); }
    static bool CircleShown(kplRuvoWidgetFrame& w) {
        return w.circle() && w.circle()->item()->isActive() && !w.circle()->item()->mesh()->isTrasparent();
    }
    static engine::Color CircleColor(kplRuvoWidgetFrame& w) { return w.circle()->item()->mesh()->color(); }
    static engine::Color Disabled() { return kplGui3dSystem::skin()->textDisabledColor(); }
    static engine::Color ItemBackground() { return kplGui3dSystem::skin()->itemBackgroundColor(); }

    FakeRuvoClient client;
    kplRuvoScenePlantController dispatch; // routes frames only: nothing is built

private:
    int m_placed = 0;
};

inline void ExpectColor(const engine::Color& a, const engine::Color& b, const std::string& what = {}) {
    EXPECT_NEAR(a.r, b.r, 1e-4) << what;
    EXPECT_NEAR(a.g, b.g, 1e-4) << what;
    EXPECT_NEAR(a.b, b.b, 1e-4) << what;
    EXPECT_NEAR(a.a, b.a, 1e-4) << what;
}

// A recorder that is recording and notes every Add, as a widget makes it.
struct NotingRecorder final : kpl::kplIRecorder {
    bool recording = true;
    std::vector<std::pair<std::uint32_t, std::string>> notes;
    bool isRecording() const override { return recording; }
    std::uint32_t pid() const override { return 77; }
    void Start(std::uint32_t) override {}
    void Stop() override {}
    void Add(std::uint32_t uid, const std::string& v) override { notes.emplace_back(uid, v); }
    std::string ToLogicString() const override { return {}; }
};

} // namespace floorplan_test
