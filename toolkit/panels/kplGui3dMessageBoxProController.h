#pragma once
// kplGui3dMessageBoxProController: the message box of the panels. The box is a plain
// item (the skin's background colour and picture) with the message centred on it
// ("_textItem", 0.01 in front; its lines wrap inside the box less kTextMargin, half of
// it on each side, so they never touch the border), four button slots ("0" to "3") sharing its lowest 0.2
// units, a line border ("_border", hidden unless enabled) and the selection area
// ("_itemSelectionArea"), a button just behind the box that covers the main camera's
// whole view unless given a size, painted in selectionAreaColor. All measures are world
// units; the owner chooses the box's size (or fits it to the text).
//
// A tap on a shown button sets lastButtonID to its slot and raises onButtonCallback; a
// tap on the area sets it to -1 and raises onSelectionAreaCallback; a tap on the box
// itself does nothing. The box never hides or destroys itself.
//
// The box lays itself out on Update, on a size change and on a screen change; a layer
// or transparency change reaches every part. Built by onAwake (from its shell,
// kplGui3dMessageBoxPro); main thread only.
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dLineBorderProController.h"
#include "toolkit/core/kplIGui3dMessageBoxProController.h"

#include <array>
#include <memory>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dMessageBoxProController final : public kplIGui3dMessageBoxProController {
public:
    // The width the message's lines leave free across the box (the margin FitToText adds).
    static constexpr float kTextMargin = 0.1f;

    kplGui3dMessageBoxProController();
    ~kplGui3dMessageBoxProController() override;
    kplGui3dMessageBoxProController(const kplGui3dMessageBoxProController&) = delete;
    kplGui3dMessageBoxProController& operator=(const kplGui3dMessageBoxProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the text and the item; the buttons, the area and the border are child
    // objects and go with the box.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    // Paints the area in its resting look, then lays the box out.
    void Update() override;

    std::string message() const override;
    void set_message(const std::string& message) override;
    engine::Color selectionAreaColor() const override { return m_selectionAreaColor; }
    void set_selectionAreaColor(const engine::Color& color) override { m_selectionAreaColor = color; }
    int lastButtonID() const override { return m_lastButtonID; }
    kplIGui3dButtonProController* GetButton(int id) const override;
    kplIGui3dMesh* selectionAreaMesh() const override;
    void SetButtons(bool enable0, const std::string& name0, bool enable1, const std::string& name1, bool enable2,
                    const std::string& name2, bool enable3, const std::string& name3) override;
    void ExpandFromText() override;
    void FitToText() override;
    kplGui3dMessageBoxProControllerEvent& onSelectionAreaCallback() override { return m_onSelectionAreaCallback; }
    kplGui3dMessageBoxProControllerEvent& onButtonCallback() override { return m_onButtonCallback; }
    bool enableBorder() const override;
    void set_enableBorder(bool enable) override;
    std::optional<engine::Vector3> selectionAreaSize() const override { return m_selectionAreaSize; }
    void set_selectionAreaSize(std::optional<engine::Vector3> size) override { m_selectionAreaSize = size; }
    std::optional<kplAlignUtility::EMode> selectionAreaAlignment() const override { return m_selectionAreaAlignment; }
    void set_selectionAreaAlignment(std::optional<kplAlignUtility::EMode> alignment) override {
        m_selectionAreaAlignment = alignment;
    }

    // The number of shown buttons, the area and the border.
    int bntCount() const { return m_bntCount; }
    kplIGui3dButtonProController* selectionArea() const { return m_itemSelectionArea.get(); }
    kplIGui3dLineBorderProController* border() const { return m_border.get(); }

private:
    void update_presentation();
    void apply_area_look(kplGui3dButtonProControllerEGfxState state);
    // The rendered size of the text, after a rebuild.
    engine::Vector3 text_size();
    void onButton(int slot);
    void onSelectionArea();

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dButtonProController> m_itemSelectionArea;
    std::array<kplControllerRef<kplIGui3dButtonProController>, 4> m_buttons;
    kplControllerRef<kplIGui3dLineBorderProController> m_border;
    engine::Color m_selectionAreaColor{0, 0, 0, 1};
    int m_lastButtonID = -1;
    std::optional<engine::Vector3> m_selectionAreaSize;
    std::optional<kplAlignUtility::EMode> m_selectionAreaAlignment;
    int m_bntCount = 0;
    kplGui3dMessageBoxProControllerEvent m_onSelectionAreaCallback;
    kplGui3dMessageBoxProControllerEvent m_onButtonCallback;
};
