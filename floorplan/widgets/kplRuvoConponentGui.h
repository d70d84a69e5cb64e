#pragma once
// kplRuvoConponentGui: the view settings every floor-plan widget makes for itself (see
// kplIRuvoConponentGui). A new one has no formats, view mode Widget, is not read-only,
// draws no circle, hides Never (shown) and is interactive Always.
//
// The rules compare the reference value and a received value by their text forms
// (kplMathUtility::SimpleLogic, Equal): a text is itself, a bool "True" or "False", an
// integer its decimal digits, a 32-bit float its general form of at most 7 significant
// digits and a 64-bit float of at most 15, both in the floor-plan's current culture
// (the text mesh's locale) with "." as the decimal separator, so a reference written
// "21.5" matches in every locale. A missing value on either side is a failed
// comparison: logged, and not equal.
//
// Main thread only.
#include "engine/Handle.h"
#include "floorplan/widgets/kplIRuvoConponentGui.h"

#include <map>

class kplRuvoConponentGui final : public kplIRuvoConponentGui {
public:
    using TextFormat = kplRuvoConponentGuiTextFormat;
    // The saved-look provider: sets `state` to the widget's current look for `id`.
    // With several handlers the last one's answer counts.
    using kplOnSaveCurrentStateCallback = kpl::Delegate<void(int id, std::any& state)>;

    kplRuvoConponentGui() = default;
    kplRuvoConponentGui(const kplRuvoConponentGui&) = delete;
    kplRuvoConponentGui& operator=(const kplRuvoConponentGui&) = delete;

    std::vector<TextFormat>& textFormats() override { return _textFormats; }
    kplERuvoConponentGuiViewMode viewMode() const override { return _viewMode; }
    void set_viewMode(kplERuvoConponentGuiViewMode v) override { _viewMode = v; }
    kplERuvoComponentGuiHideMode hideMode() const override { return _hideMode; }
    bool isHide() const override { return _isHide; }
    void SetHideMode(kplERuvoComponentGuiHideMode eMode, std::uint32_t prmID, const kpl::Value& prmValue) override;
    void SetHideData(std::uint32_t prmID, const kpl::Value& prmValue) override;
    kplERuvoComponentGuiInteractiveMode interactiveMode() const override { return _interactiveMode; }
    bool isInteractive() const override { return _isInteractive; }
    void SetInteractiveMode(kplERuvoComponentGuiInteractiveMode eMode, std::uint32_t prmID,
                            const kpl::Value& prmValue) override;
    void SetInteractiveData(std::uint32_t prmID, const kpl::Value& prmValue) override;
    bool readOnly() const override { return _readOnly; }
    void set_readOnly(bool v) override { _readOnly = v; }
    bool enableCircle() const override { return _enableCircle; }
    void set_enableCircle(bool v) override { _enableCircle = v; }

    const std::any* GetState(int id) const override;
    void AddState(int id, std::any state) override;
    void AddCurrentStateAs(int id) override;
    engine::SceneObject* GetComponent(const std::string& id) const override;
    void AddComponent(const std::string& id, engine::SceneObject* component) override;

    kplRuvoConponentGuiViewCallback& onViewCallback() override { return _onViewCallback; }
    kplOnSaveCurrentStateCallback& onSaveCurrentStateCallback() { return _onSaveCurrentStateCallback; }

    std::uint32_t hidePrmID() const { return _hidePrmID; }
    std::uint32_t interactivePrmID() const { return _interactivePrmID; }

    // The text form a rule compares (see above); none for a missing value.
    static std::optional<std::string> TextForm(const kpl::Value& value);
    // The rules' equality of a reference value and a received value.
    static bool Equals(const kpl::Value& reference, const kpl::Value& value);

private:
    kplOnSaveCurrentStateCallback _onSaveCurrentStateCallback;
    std::vector<TextFormat> _textFormats;
    kplERuvoConponentGuiViewMode _viewMode = kplERuvoConponentGuiViewMode::Widget;
    bool _readOnly = false;
    bool _enableCircle = false;
    kplERuvoComponentGuiHideMode _hideMode = kplERuvoComponentGuiHideMode::Never;
    std::uint32_t _hidePrmID = 0;
    kpl::Value _hidePrmValue;
    bool _isHide = false;
    kplERuvoComponentGuiInteractiveMode _interactiveMode = kplERuvoComponentGuiInteractiveMode::Always;
    std::uint32_t _interactivePrmID = 0;
    kpl::Value _interactivePrmValue;
    bool _isInteractive = true;
    kplRuvoConponentGuiViewCallback _onViewCallback;
    std::map<int, std::any> _states;
    std::map<std::string, engine::Handle<engine::SceneObject>> _components;
};
