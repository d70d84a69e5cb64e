#pragma once
// kplGui3dTabListController: the classic tab list. The strip "tabs" (a horizontal list
// of the list engine without outline) lies along the top of the tab list; each tab may
// be linked to one content, a child of the driver "kplGui3dDriver", shown and sized
// only while its tab is selected: to tabContentCanvas when both its components are
// non-zero, else to the tab list's width by its height less the strip's.
//
// The strip is as wide as the tab list in the TopLeft mode; other modes are not
// supported: they write "MUST BE IMPLEMENTED" to the engine's error log and take the
// width from tabsSize x. With an align camera attached the tab list follows the
// screen to the edge or corner of that camera's view its mode names.
//
// Built by Init (from its shell, kplGui3dTabList); main thread only.
#include "engine/Handle.h"
#include "toolkit/classic/kplIGui3dTabListController.h"

#include <map>
#include <memory>

namespace engine {
class SceneObject;
}

class kplGui3dMeshText;
class kplIGui3dItem;

class kplGui3dTabListController final : public kplIGui3dTabListController {
public:
    kplGui3dTabListController();
    ~kplGui3dTabListController() override;
    kplGui3dTabListController(const kplGui3dTabListController&) = delete;
    kplGui3dTabListController& operator=(const kplGui3dTabListController&) = delete;

    void Init(kplIGui3dItem* oTabList, engine::SceneObject* oDriver, kplIGui3dListController* oTabs);
    void Term();

    kplIGui3dListController* tabsList() const override { return m_list; }
    engine::Vector3 tabsSize() const override { return m_listSize; }
    void set_tabsSize(const engine::Vector3& value) override { m_listSize = value; }
    engine::Vector3 driverPosition() const override;
    void set_driverPosition(const engine::Vector3& value) override;
    engine::Vector3 driverLocalPosition() const override;
    void set_driverLocalPosition(const engine::Vector3& value) override;
    engine::Vector2 tabContentCanvas() const override { return m_tabContentCanvas; }
    void set_tabContentCanvas(const engine::Vector2& value) override { m_tabContentCanvas = value; }
    kplAlignUtility::EMode alignMode() const override { return m_listAlignMode; }
    void set_alignMode(kplAlignUtility::EMode value) override { m_listAlignMode = value; }
    engine::Vector3 size() const override;
    void set_size(const engine::Vector3& value) override;
    kplGui3dTabListOnTabChangeCallback& onTabChangeCallback() override { return m_onTabChangeCallback; }
    void AddGui3dItem(kplIGui3dBaseController* oItem, float scaleY) override;
    void AddGui3dItem(kplIGui3dBaseController* oItem, const engine::Vector3& offset, float scaleY) override;
    void AddGui3dItemToTab(kplIGui3dBaseController* oItem, kplIGui3dBaseController* oTab) override;
    kplIGui3dBaseController* Get3dItemTab(kplIGui3dBaseController* oTab) const override;
    void AttachAlignCamera(engine::Camera* oCamera, kplAlignUtility::EMode eMode, bool extend) override;
    engine::Camera* DetachAlignCamera() override;
    void ForceUpdate() override;

    kplIGui3dItem* item() const override { return m_tab3dList; }
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override {}

    // The strip's selection changed (from the shell).
    void OnTabChanged(kplIGui3dBaseController* selected, kplIGui3dBaseController* lost);
    // Aligns to the attached camera; nothing without one.
    void Realign();

private:
    kplIGui3dItem* m_tab3dList = nullptr;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    engine::Handle<engine::SceneObject> m_driver;
    std::map<kplIGui3dBaseController*, kplIGui3dBaseController*> m_tabLinks;
    engine::Vector2 m_tabContentCanvas{0, 0};
    engine::Handle<engine::Camera> m_alignCamera;
    kplAlignUtility::EMode m_eAlignMode = kplAlignUtility::EMode::Center;
    bool m_alignCameraExend = false;
    kplIGui3dListController* m_list = nullptr;
    kplAlignUtility::EMode m_listAlignMode = kplAlignUtility::EMode::TopLeft;
    engine::Vector3 m_listSize{1, 1, 1};
    kplGui3dTabListOnTabChangeCallback m_onTabChangeCallback;
};
