/*
 * Holds the hide and interactive modes given at construction until a setter replaces them, and
 * reports them back through hideMode() and interactiveMode(). Values arrive through
 * onViewCallback(): invoking it runs the handler attached in the constructor, which appends the id
 * to `calls`. Apart from the text format list, the other overrides return constants or do nothing.
 */
#pragma once
// A component view for the floor-plan scene's tests: the two rules as set, and every
// value the scene routes to it.
#include "floorplan/widgets/kplIRuvoConponentGui.h"

#include <vector>

namespace floorplan_test {

class FakeComponentGui final : public kplIRuvoConponentGui {
public:
    FakeComponentGui(kplERuvoComponentGuiHideMode hide, kplERuvoComponentGuiInteractiveMode interactive)
        : m_hide(hide), m_interactive(interactive) {
        // The handler captures `this`, so the view must stay at its address; a copy's handler
        // would still write to the original. The value is dropped and only the id kept.
        m_view += [this](std::uint32_t id, const kpl::Value&) { calls.push_back(id); };
    }

    std::vector<kplRuvoConponentGuiTextFormat>& textFormats() override { return m_formats; }
    kplERuvoConponentGuiViewMode viewMode() const override { return kplERuvoConponentGuiViewMode::Classic; }
    void set_viewMode(kplERuvoConponentGuiViewMode) override {}
    bool readOnly() const override { return false; }
    void set_readOnly(bool) override {}
    bool enableCircle() const override { return false; }
    void set_enableCircle(bool) override {}
    kplERuvoComponentGuiHideMode hideMode() const override { return m_hide; }
    kplERuvoComponentGuiInteractiveMode interactiveMode() const override { return m_interactive; }
    // Only the mode is stored; the id and value that come with it are ignored.
    void SetHideMode(kplERuvoComponentGuiHideMode m, std::uint32_t, const kpl::Value&) override { m_hide = m; }
    void SetInteractiveMode(kplERuvoComponentGuiInteractiveMode m, std::uint32_t, const kpl::Value&) override {
        m_interactive = m;
    }
    void SetHideData(std::uint32_t, const kpl::Value&) override {}
    void SetInteractiveData(std::uint32_t, const kpl::Value&) override {}
    // Fixed answers that do not follow the modes: the view counts as shown and interactive
    // whatever rule is set.
    bool isHide() const override { return false; }
    bool isInteractive() const override { return true; }
    const std::any* GetState(int) const override { return nullptr; }
    void AddState(int, std::any) override {}
    void AddCurrentStateAs(int) override {}
    engine::SceneObject* GetComponent(const std::string&) const override { return nullptr; }
    void AddComponent(const std::string&, engine::SceneObject*) override {}
    kplRuvoConponentGuiViewCallback& onViewCallback() override { return m_view; }

    // Ids in the order of arrival, with repeats kept.
    std::vector<std::uint32_t> calls;

private:
    kplERuvoComponentGuiHideMode m_hide;
    kplERuvoComponentGuiInteractiveMode m_interactive;
    kplRuvoConponentGuiViewCallback m_view;
    std::vector<kplRuvoConponentGuiTextFormat> m_formats;
};

} // namespace floorplan_test
