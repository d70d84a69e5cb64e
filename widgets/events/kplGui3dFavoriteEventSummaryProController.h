#pragma once
// kplGui3dFavoriteEventSummaryProController: the favourite entry row (see
// kplIGui3dFavoriteEventSummaryProController) on its base row, whose label stays empty.
// The held widget is a child object of the row's item that the row never destroys; its
// controller belongs to the favourites controller. Every layout gives the held widget the
// row's size at depth -0.001 and runs its Update; the row's layer and transparency reach
// it. While the base row is hidden the held widget is inactive (not drawn, no taps).
// Main thread only.
#include "engine/Handle.h"
#include "widgets/events/kplIGui3dFavoriteEventSummaryProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dFavoriteEventSummaryProController final : public kplIGui3dFavoriteEventSummaryProController {
public:
    kplGui3dFavoriteEventSummaryProController();
    ~kplGui3dFavoriteEventSummaryProController() override;
    kplGui3dFavoriteEventSummaryProController(const kplGui3dFavoriteEventSummaryProController&) = delete;
    kplGui3dFavoriteEventSummaryProController& operator=(const kplGui3dFavoriteEventSummaryProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    // The base row's Update, then the layout.
    void Update() override;

    kplGui3dFavoriteEventSummaryProControllerEvent& onOptionClicked() override { return m_onOptionClicked; }
    kplGui3dFavoriteEventSummaryProControllerEvent& onEditValueCallback() override { return m_onEditValueCallback; }
    void setOptionIcon(std::optional<IconModel> icon) override;
    void AddComponent(kplIGui3dBaseController* widget) override;
    std::string id() const override { return m_id; }
    void set_id(const std::string& id) override { m_id = id; }

    kplGui3dTavRowProController* baseItemRow() { return &m_base; }
    // The held widget, none until AddComponent or once its object is gone.
    kplIGui3dBaseController* heldWidget() const;
    void update_presentation();

private:
    kplGui3dTavRowProController m_base;
    kplIGui3dBaseController* m_componentChildren = nullptr;
    // The held widget's object, to tell when it is gone.
    engine::Handle<engine::SceneObject> m_componentObject;
    // The layout deactivated the held widget while the base row was hidden.
    bool m_heldTapsOff = false;
    std::string m_id;
    float m_zHeight = 0;
    kplGui3dFavoriteEventSummaryProControllerEvent m_onOptionClicked;
    kplGui3dFavoriteEventSummaryProControllerEvent m_onEditValueCallback;
};
