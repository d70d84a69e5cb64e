/*
 * Builds twelve preset nodes for each test, keeps them in m_presets and lists them in the scene by
 * plain pointer. Tests play the server by passing frames to a node's SetValue, with the parameter
 * number taken from the node's reference. What the controllers send back is read from the
 * recording client's nodeValues and from tunnel messages. A derived fixture has to call this SetUp
 * before it uses presets or rows, and must drop its controllers before calling this TearDown,
 * which empties the scene's preset list.
 */
#pragma once
// The colour-light and HUE controller tests' fixture: the set-point fixture's scene,
// tunnel and recording client with the twelve colour presets a parsed scene gets
// ("Global Color Preset 1" to 12, references from 900001), the factory's own colour
// rows, pop-up and colour picker, and readers of what the controllers wrote.
#include "tests/controllers/setpoints/SetPointTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "scene/SceneGraphAll.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/entry/kplIGui3dTavRGBProController.h"
#include "widgets/values/kplIGui3dTavRowHUEProController.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"

#include <memory>
#include <string>
#include <vector>

namespace controllers_test {

class ColorLightTest : public SetPointTest {
protected:
    void SetUp() override {
        SetPointTest::SetUp();
        for (int i = 1; i <= 12; ++i) {
            auto preset = std::make_unique<SG::ColorPreset>(&scene);
            preset->Init();
            preset->name = "Global Color Preset " + std::to_string(i);
            preset->reference = std::to_string(900000 + i);
            // The plain pointer is taken before the move below, after which `preset` is null. The
            // scene's list does not own the node.
            scene.colorPresets().push_back(preset.get());
            m_presets.push_back(std::move(preset));
        }
    }
    void TearDown() override {
        // The presets are members of this class and are destroyed before the base's scene, so the
        // list is emptied first and cannot be left with dangling pointers.
        scene.colorPresets().clear();
        SetPointTest::TearDown();
        kpl::Stage::Gui::System::HideLayerPopUp();
    }

    // Counts from 0, so Preset(0) is "Global Color Preset 1" with reference 900001. An index
    // outside 0 to 11 throws.
    SG::ColorPreset& Preset(int i) { return *m_presets.at(static_cast<std::size_t>(i)); }
    // Sums the subscribers over all presets, including those a test has added itself.
    std::size_t PresetHandlers() const {
        std::size_t n = 0;
        for (const auto& p : m_presets) n += p->onValueChangeCallback().Count();
        return n;
    }

    // The scope defaults to Response, so unless told otherwise the frame looks like an answer from
    // the server.
    static kpl::Ruvo::Frame UIntFrame(std::uint32_t parameter, std::uint32_t value, Scope scope = Scope::Response) {
        kpl::Ruvo::Frame f;
        f.SetFrameScope(scope);
        f.SetParameterID(parameter);
        f.SetAsUInt(value);
        return f;
    }
    static kpl::Ruvo::Frame ByteFrame(std::uint32_t parameter, std::uint8_t value, Scope scope = Scope::Response) {
        kpl::Ruvo::Frame f;
        f.SetFrameScope(scope);
        f.SetParameterID(parameter);
        f.SetAsUChar(value);
        return f;
    }
    // A server value for a node whose reference is a number.
    static void ServerUInt(SG::Base& node, std::uint32_t value) {
        // stoul throws if the reference does not start with a number, so these helpers need nodes
        // with numeric references.
        node.SetValue(UIntFrame(static_cast<std::uint32_t>(std::stoul(node.reference)), value));
    }
    static void ServerByte(SG::Base& node, std::uint8_t value) {
        node.SetValue(ByteFrame(static_cast<std::uint32_t>(std::stoul(node.reference)), value));
    }
    static void ServerFloat(SG::Base& node, float value) {
        node.SetValue(FloatFrame(static_cast<std::uint32_t>(std::stoul(node.reference)), Scope::Response, value));
    }

    static bool PopUpLayerShown() {
        engine::Camera* camera = kpl::Stage::Gui::System::fields().m_popupCamera.get();
        // A camera that has not been created counts as a hidden layer.
        return camera && camera->sceneObject()->active();
    }
    static float Depth(kplIGui3dTavPopUpProController& popUp) { return popUp.item()->transform()->localPosition().z; }
    // The writes sent for `reference`, as the node's value texts.
    std::vector<std::string> WritesOf(const std::string& reference) const {
        // Keeps the order of sending and covers everything since the test last cleared nodeValues.
        std::vector<std::string> out;
        for (const auto& v : tav.nodeValues)
            if (v.reference == reference) out.push_back(v.text);
        return out;
    }
    std::string Parameter(const tavtest::TunnelResponder::Message& m, const std::string& key) const {
        for (const auto& [k, value] : m.parameters)
            if (k == key) return value;
        // A marker instead of an empty text, so that a missing key can be told from an empty
        // value.
        return "<none>";
    }

    // The factory's rows, labelled `label`.
    kplIGui3dTavRowRGBProController* NewRGBRow(const std::string& label) {
        kplIGui3dTavRowRGBProController* row = vnFactory::CreateRGBRow(label).get();
        Frames(1);
        return row;
    }
    kplIGui3dTavRowHUEProController* NewHUERow(const std::string& label) {
        kplIGui3dTavRowHUEProController* row = vnFactory::CreateHUERow(label).get();
        Frames(1);
        return row;
    }

    std::vector<std::unique_ptr<SG::ColorPreset>> m_presets;
    // Controllers get the address of this object. As a base class member it outlives the
    // controllers held by derived fixtures.
    kpl::Stage::ResourcesManager resources;
};

} // namespace controllers_test
