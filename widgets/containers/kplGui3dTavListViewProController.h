#pragma once
// kplGui3dTavListViewProController: a panel that draws nothing and holds one vertically
// scrolling list ("list") covering it. Every layout (Update, a screen or size change, an
// added widget) gives each widget of the list the row style and the list view's width,
// two row heights high for a colour-light or widget-dimmer row, one row height for any
// other widget, and stacks them again.
//
// Built by onAwake (from its shell, kplGui3dTavListViewPro); main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "widgets/containers/kplIGui3dTavListViewProController.h"

#include <memory>
#include <string>

namespace engine {
class Component;
}

class kplGui3dButtonProController;

class kplGui3dTavListViewProController final : public kplIGui3dTavListViewProController {
public:
    kplGui3dTavListViewProController();
    ~kplGui3dTavListViewProController() override;
    kplGui3dTavListViewProController(const kplGui3dTavListViewProController&) = delete;
    kplGui3dTavListViewProController& operator=(const kplGui3dTavListViewProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Releases the body.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    void addItemToList(kplIGui3dBaseController* item) override;
    void removeAllItemToList() override;

    // The body's text; setting it does not rebuild the mesh.
    std::string label() const;
    void set_label(const std::string& label);
    // The inner list, for the library's own code and tests.
    kplIGui3dListProController* list() const { return m_list.get(); }

private:
    void update_presentation();

    std::unique_ptr<kplGui3dButtonProController> m_base;
    kplControllerRef<kplIGui3dListProController> m_list;
    float m_zHeight = 0;
};
