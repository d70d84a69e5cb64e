#pragma once
// MyItemController: the sample row, a small composite widget of the panels. A panel
// button is the row (its look frozen: pressing, selecting or disabling the row changes
// neither its colours nor its texture), its label anchored middle-left 0.01 from the
// left edge. In front of it lie a feedback bar 0.005 wide and as high as the row at its
// left edge, in the skin's warning colour and hidden at first, and a drop-down field
// half as wide and 90 % as high as the row, 5 % of the row's height below its top edge
// and ending 5 % of that height before its right edge.
//
// The drop-down lists "..." (grey), every icon name of the skin's toolkit icon set and
// then of its app icon set, each with its icon and a random colour (moved where it would
// not read on the list), and "dravio building automation system" (white). Choosing an
// entry shows the feedback bar; each click on the field switches its list's look between
// TavClassic and Normal.
// Selection records the row's item receives from its children count as the row's own.
//
// The layout runs on Update, on a screen and on a size change. Built by onAwake (from
// its shell, MyItem); main thread only.
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/panels/IMyItemController.h"
#include "toolkit/panels/kplGui3dButtonProController.h"

#include <memory>
#include <string>

namespace engine {
class Component;
} // namespace engine

class kplGui3dMesh;

class MyItemController final : public IMyItemController {
public:
    MyItemController();
    ~MyItemController() override;
    MyItemController(const MyItemController&) = delete;
    MyItemController& operator=(const MyItemController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Releases the feedback bar's mesh, then the button.
    void onDestroy();

    bool isFeedbackBarVisible() const override;
    void set_isFeedbackBarVisible(bool visible) override;
    std::string label() const override { return _base.label(); }
    void set_label(const std::string& label) override { _base.set_label(label); }

    kplIGui3dItem* item() const override { return _base.item(); }
    kplIGui3dMeshText* text() const override { return _base.text(); }
    float zHeight() const override { return _base.zHeight() + _zHeight; }
    // The button's own update, then the row's layout.
    void Update() override;

    // The parts, for the library's own code and tests.
    kplGui3dMesh* feedbackBar() const { return _feedbackBar.get(); }
    kplIGui3dDropDownProController* dropdown() const { return _dropdown.get(); }
    kplIGui3dButtonProController& button() { return _base; }

    // The drop-down's last entry.
    static constexpr const char* kLastEntry = "dravio building automation system";

private:
    void update_presentation();
    void add_entries();

    kplGui3dButtonProController _base;
    std::unique_ptr<kplGui3dMesh> _feedbackBar;
    kplControllerRef<kplIGui3dDropDownProController> _dropdown;
    float _zHeight = 0;
    kpl::ScopedConnection m_selection;
    kpl::ScopedConnection m_click;
    kpl::ScopedConnection m_children;
};
