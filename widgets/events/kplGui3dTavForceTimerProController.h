#pragma once
// kplGui3dTavForceTimerProController: the forced-timer panel (also the timer-calendar
// panel). A title bar one row high ("_titleBar": the back arrow on the left, the add icon
// on the right, the label between) over a vertical list "list" of forced-timer rows, each
// two row heights high; while useCustomRowStyle is set the rows alternate the skin's
// colours A and C from the top. The rows are the data: GetData reads them back.
//
// Built by onAwake from its shell (kplGui3dTavForceTimerPro); laid out on Update, on size
// and screen changes, when a row is added and when one deletes itself. Main thread only.
#include "engine/Handle.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/events/kplIGui3dTavForceTimerProController.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;
class kplIGui3dListProController;
class kplIGui3dTitleBarProController;

class kplGui3dTavForceTimerProController final : public kplIGui3dTavForceTimerProController {
public:
    kplGui3dTavForceTimerProController();
    ~kplGui3dTavForceTimerProController() override;
    kplGui3dTavForceTimerProController(const kplGui3dTavForceTimerProController&) = delete;
    kplGui3dTavForceTimerProController& operator=(const kplGui3dTavForceTimerProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override;

    void addItemToList(kplIGui3dTavRowForceTimerProController* item) override;
    kplIGui3dTavRowForceTimerProController* addEvent(EForceTimerRowStyle style) override;
    void removeAllItemToList() override;
    kplGui3dTavForceTimerProEvent& onBackCallback() override { return m_onBackCallback; }
    kplGui3dTavForceTimerProEvent& onAddCallback() override { return m_onAddCallback; }
    std::string label() const override;
    void set_label(const std::string& label) override;
    bool useCustomRowStyle() const override { return m_useCustomRowStyle; }
    void set_useCustomRowStyle(bool use) override { m_useCustomRowStyle = use; }
    std::vector<ForceTimerModel> GetData() const override;

    // The parts, for the library's own code and tests.
    kplIGui3dTitleBarProController* titleBar() const { return m_titleBar.get(); }
    kplIGui3dListProController* list() const { return m_list.get(); }
    // The rows in list order.
    std::vector<kplIGui3dTavRowForceTimerProController*> rows() const;

private:
    void remove_row(kplIGui3dTavRowForceTimerProController* row);
    void update_presentation();
    void move_to_layer(int layer);
    void set_transparency(float t);
    void raise(kplGui3dTavForceTimerProEvent& callback);

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dListProController> m_list;
    kplControllerRef<kplIGui3dTitleBarProController> m_titleBar;
    float m_zHeight = 0;
    kplGui3dTavForceTimerProEvent m_onBackCallback;
    kplGui3dTavForceTimerProEvent m_onAddCallback;
    bool m_useCustomRowStyle = true;
    std::vector<kpl::ScopedConnection> m_connections;
    // the delete handlers of the rows made by addEvent
    std::vector<kpl::ScopedConnection> m_rowConnections;
};
