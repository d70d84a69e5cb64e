#pragma once
// kplGui3dTavSystemInfoProController: the system-information panel (see
// kplIGui3dTavSystemInfoProController): a base row as the panel's item, its label empty,
// holding one vertical list "list" (no background, no outline, its scroll bar active) that
// covers the panel 0.001 in front of it. The owner adds the rows; the panel only keeps the
// list sized to itself.
//
// Its handlers are added to the panel item's screen, layer, size and transparency
// callbacks after the base row's: screen and size changes lay the list out, a layer
// change moves the panel's item and the list's item to the layer of the changed object,
// a transparency change gives both the new transparency. An owner that assigns its own
// screen, layer or transparency handler replaces the base row's and the panel's; the size
// handlers stay.
//
// Built by onAwake (from its shell, kplGui3dTavSystemInfoPro); laid out on Update, on size
// and screen changes; main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "widgets/entry/kplIGui3dTavSystemInfoProController.h"

#include <memory>

namespace engine {
class Component;
}

class kplGui3dTavRowProController;

class kplGui3dTavSystemInfoProController final : public kplIGui3dTavSystemInfoProController {
public:
    kplGui3dTavSystemInfoProController();
    ~kplGui3dTavSystemInfoProController() override;

    void onAwake(engine::Component* behaviour);
    // Releases the base row; harmless twice.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    // Lays the list out; the base row keeps its layout.
    void Update() override { update_presentation(); }

    kplIGui3dListProController* list() const override { return m_infoList.get(); }
    void AddInfoItem(kplIGui3dBaseController* row) override;

    kplGui3dTavRowProController* baseItemRow() const { return m_baseItem.get(); }

private:
    void update_presentation();

    std::unique_ptr<kplGui3dTavRowProController> m_baseItem;
    kplControllerRef<kplIGui3dListProController> m_infoList;
    float m_zHeight = 0;
};
