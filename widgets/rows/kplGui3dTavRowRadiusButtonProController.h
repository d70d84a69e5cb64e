#pragma once
// kplGui3dTavRowRadiusButtonProController: the radius-button row (see its interface).
//
// Built by onAwake on the component's object: the base row, its label anchored
// middle-left, the selection button "_radius" and the text field "_name". Laid out by
// Update (the base row first) and on screen and size changes; the setters of
// inputEnabled and radiusEnabled only switch the parts.
//
// A tap flips the value and reports it but leaves the picture to the radiusValue
// setter, which the list calls for every row. The field reports a confirmed text that
// differs from the one reported last; a cancelled edit reports nothing.
#include "engine/Vector3.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/rows/kplIGui3dTavRowRadiusButtonProController.h"
#include <memory>
#include <string>

namespace engine {
class Component;
} // namespace engine

class kplGui3dTavRowRadiusButtonProController final : public kplIGui3dTavRowRadiusButtonProController {
public:
    kplGui3dTavRowRadiusButtonProController();
    ~kplGui3dTavRowRadiusButtonProController() override;

    void onAwake(engine::Component* component);
    void onDestroy();

    // kplIGui3dBaseController
    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    int id() const override { return m_id; }
    void set_id(int id) override { m_id = id; }
    kplGui3dTavRowProController* baseItemRow() const override { return m_base.get(); }
    bool inputEnabled() const override;
    void set_inputEnabled(bool enabled) override;
    bool radiusEnabled() const override;
    void set_radiusEnabled(bool enabled) override;
    bool radiusValue() const override { return m_radiusValue; }
    void set_radiusValue(bool value) override;
    bool enableTextChangeOnRadioSelected() const override { return m_enableTextChangeOnRadioSelected; }
    void set_enableTextChangeOnRadioSelected(bool enabled) override;
    std::string textValue() const override;
    void set_textValue(const std::string& text) override;
    kplGui3dTavRowRadiusButtonProSelectionEvent& onSelectionChange() override { return m_onSelectionChange; }
    kplGui3dTavRowRadiusButtonProTextEvent& onTextChange() override { return m_onTextChange; }

    // The parts, for the library's own code and tests.
    kplIGui3dButtonProController* radius() const { return m_radius.get(); }
    kplIGui3dTextProController* input() const { return m_input.get(); }

    void update_presentation();
    void updateRadiusValue();
    void updateInputState();

private:
    void onLayerChanged(int layer);
    void onTransparencyChanged(float transparency);
    void onRadiusClicked();
    void onKeyboard(kplKeyboardManagerControllerEKeybordAction action, kplIGui3dTextProController* field);
    // The button's size for the row item's current size.
    engine::Vector3 radius_size() const;

    std::unique_ptr<kplGui3dTavRowProController> m_base;
    kplControllerRef<kplIGui3dButtonProController> m_radius;
    kplControllerRef<kplIGui3dTextProController> m_input;
    std::string m_currentText;
    float m_zHeight = 0;
    kplGui3dTavRowRadiusButtonProSelectionEvent m_onSelectionChange;
    kplGui3dTavRowRadiusButtonProTextEvent m_onTextChange;
    int m_id = -1;
    bool m_radiusValue = false;
    bool m_enableTextChangeOnRadioSelected = true;
    // A cancelled edit ends with a Done carrying the text from before the edit.
    bool m_cancelled = false;
};
