#pragma once
// kplGui3dTavEditLoginProController: the connection editor panel (see its interface).
// Its body is a panel button in the skin's list background colour that never shows a
// press; the list "list" (no background, no outline, scroll bar shown) covers it.
//
// The layout (AddEditRow, Update, screen and size changes of the body) gives the list
// the body's size and every row the list's width by one row height, in the skin's
// tavBackgroundColorA and tavBackgroundColorB by turns from A, whatever colour the row
// had, and the drop-downs of its rows one left edge: that of the one with the least
// room beside its label. A found server is added to each auto-search row's drop-down unless it already
// lists that address (compared without letter case); the drop-down then reads the count
// and " server found" (translated). The drop-down holds at most kMaxFoundServers
// entries: further servers are dropped, so a flood of answers cannot grow it.
//
// The search itself is driven by the component (kplGui3dTavEditLoginPro).
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "widgets/login/kplIGui3dTavEditLoginProController.h"

namespace engine {
class Component;
}

class kplGui3dTavEditLoginProController final : public kplIGui3dTavEditLoginProController {
public:
    static constexpr int kMaxFoundServers = 64;

    kplGui3dTavEditLoginProController();
    ~kplGui3dTavEditLoginProController() override;
    kplGui3dTavEditLoginProController(const kplGui3dTavEditLoginProController&) = delete;
    kplGui3dTavEditLoginProController& operator=(const kplGui3dTavEditLoginProController&) = delete;

    void onAwake(engine::Component* component);
    // Raises onClose, then releases the body.
    void onDestroy();

    // kplIGui3dBaseController
    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    void AddEditRow(kplIGui3dBaseController* row) override;
    kplIGui3dListProController* list() const override { return m_list.get(); }
    kplIGui3dTavEditLoginProAutoSearchEvent& onFoundNewTav() override { return m_onFoundNewTav; }
    void set_onFoundNewTav(kplIGui3dTavEditLoginProAutoSearchEvent handlers) override;
    kplIGui3dTavEditLoginProEvent& onClose() override { return m_onClose; }
    void set_onClose(kplIGui3dTavEditLoginProEvent handlers) override;
    std::vector<kplIGui3dBaseController*> children() const override;

    void update_presentation();
    void addNewFoundTavFromAutoSearch(const std::string& foundTav);

private:
    kplGui3dButtonProController m_baseItem;
    kplControllerRef<kplIGui3dListProController> m_list;
    bool m_bkgColorA = true;
    float m_zHeight = 0;
    bool m_closed = false;
    kplIGui3dTavEditLoginProAutoSearchEvent m_onFoundNewTav;
    kplIGui3dTavEditLoginProEvent m_onClose;
};
