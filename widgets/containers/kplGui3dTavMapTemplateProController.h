#pragma once
// kplGui3dTavMapTemplateProController: a rectangle of widgets drawn on a canvas of a
// fixed design size. The canvas ("_canvas") fits the whole design into the widget with
// its aspect ratio kept, never larger than one design pixel per screen pixel, centred
// and 0.001 in front of the widget; every widget on it is scaled by the same factors
// from its design position and size at every layout (Update, a screen or size change,
// the setters that say so). An outline ("_lineBorder") follows the canvas's edge.
//
// A tap on the canvas raises onCloseClicked. While the template is read-only an overlay
// ("_overlayButton") that draws nothing lies over the whole widget in front of every
// widget on the canvas and takes every tap instead: it raises onOverlayClicked.
//
// A new layer of the widget goes to every part and every widget on the canvas.
//
// The widget's own body draws nothing unless the owner fills it. Built by onAwake (from
// its shell, kplGui3dTavMapTemplatePro); main thread only.
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dLineBorderProController.h"
#include "widgets/containers/kplIGui3dTavMapTemplateProController.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
}

class kplGui3dButtonProController;

class kplGui3dTavMapTemplateProController final : public kplIGui3dTavMapTemplateProController {
public:
    kplGui3dTavMapTemplateProController();
    ~kplGui3dTavMapTemplateProController() override;
    kplGui3dTavMapTemplateProController(const kplGui3dTavMapTemplateProController&) = delete;
    kplGui3dTavMapTemplateProController& operator=(const kplGui3dTavMapTemplateProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Releases the body.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    void addItemToList(kplIGui3dBaseController* item, const engine::Vector3& position,
                       const engine::Vector3& size) override;
    void removeAllItemToList() override;
    engine::Vector2 CanvasSize() const override { return m_canvasSize; }
    void set_CanvasSize(const engine::Vector2& size) override;
    engine::Vector2 CanvasPosition() const override { return m_canvasPosition; }
    void set_CanvasPosition(const engine::Vector2& position) override;
    engine::Color32 CanvasColor() const override { return m_canvasColor; }
    void set_CanvasColor(const engine::Color32& color) override;
    kplIGui3dButtonProController* canvas() const override { return m_canvas.get(); }
    engine::Color32 BorderColor() const override;
    void set_BorderColor(const engine::Color32& color) override;
    kplGui3dTavMapTemplateProEvent& onCloseClicked() override { return m_onCloseClicked; }
    kplGui3dTavMapTemplateProEvent& onOverlayClicked() override { return m_onOverlayClicked; }
    bool roundedCorner() const override { return m_roundedCorner; }
    void set_roundedCorner(bool rounded) override;
    bool isReadOnly() const override { return m_isReadOnly; }
    void set_isReadOnly(bool readOnly) override;

    // The body's text.
    std::string label() const;
    void set_label(const std::string& label);
    // The outline's colour at creation; setting it recolours the outline without
    // rebuilding it.
    engine::Color32 lineColor() const { return m_lineColor; }
    void set_lineColor(const engine::Color32& color);
    // The parts, for the library's own code and tests.
    kplIGui3dButtonProController* overlay() const { return m_overlay.get(); }
    kplIGui3dLineBorderProController* border() const { return m_border.get(); }
    const std::vector<kplIGui3dBaseController*>& items() const { return m_items; }

private:
    void update_presentation();
    void paint_canvas();
    void move_to_layer(int layer);
    // The widget i while its object lives.
    kplIGui3dBaseController* live_item(std::size_t i) const;

    std::unique_ptr<kplGui3dButtonProController> m_base;
    kplControllerRef<kplIGui3dButtonProController> m_canvas;
    kplControllerRef<kplIGui3dButtonProController> m_overlay;
    // Parallel lists: entry i of each describes the same widget.
    std::vector<kplIGui3dBaseController*> m_items;
    std::vector<engine::Vector3> m_itemPositions;
    std::vector<engine::Vector3> m_itemSizes;
    // The widgets' objects: a widget whose object went elsewhere is left alone.
    std::vector<engine::Handle<engine::SceneObject>> m_itemObjects;
    kplControllerRef<kplIGui3dLineBorderProController> m_border;
    float m_zHeight = 0;
    engine::Vector2 m_canvasSize{1, 1};
    engine::Vector2 m_canvasPosition{0, 0};
    engine::Color32 m_canvasColor{0, 0, 0, 0};
    kplGui3dTavMapTemplateProEvent m_onCloseClicked;
    kplGui3dTavMapTemplateProEvent m_onOverlayClicked;
    engine::Color32 m_lineColor{128, 128, 128, 255};
    bool m_roundedCorner = true;
    bool m_isReadOnly = false;
};
