#pragma once
// kplGui3dTavLabelProController: a text on a page. Its body is a panel button that draws
// nothing, takes no taps and never shows a press; its text mesh, anchored upper-left, is
// the label's text.
//
// The text size follows the place of the label at every layout (Update, a screen or
// size change, a new textScaleFactor):
//   in a map template   direct sizing (the text mesh's isV2): font size 300, character
//                       size textScaleFactor (0.001 when that is 0 or below);
//   on a map or a page  font size max(textScaleFactor, 1) x (F / 2.5) / (mapHSize / 768),
//                       F the classic GUI system's font size, when both values are
//                       above 0, but never below the app's smallest font size (the
//                       small class of a row); font size 1 otherwise.
// A hidden label's text is fully transparent, a disabled one's half transparent.
//
// Built by onAwake (from its shell, kplGui3dTavLabelPro); main thread only.
#include "widgets/containers/kplIGui3dTavLabelProController.h"

#include <memory>
#include <string>

namespace engine {
class Component;
}

class kplGui3dButtonProController;

class kplGui3dTavLabelProController final : public kplIGui3dTavLabelProController {
public:
    kplGui3dTavLabelProController();
    ~kplGui3dTavLabelProController() override;
    kplGui3dTavLabelProController(const kplGui3dTavLabelProController&) = delete;
    kplGui3dTavLabelProController& operator=(const kplGui3dTavLabelProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Releases the body.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    bool IsHide() const override { return m_isHide; }
    void set_IsHide(bool hide) override { m_isHide = hide; }
    bool IsDisable() const override { return m_isDisable; }
    void set_IsDisable(bool disable) override { m_isDisable = disable; }
    float textScaleFactor() const override { return m_textScaleFactor; }
    void set_textScaleFactor(float scale) override;
    float mapHSize() const override { return m_mapHSize; }
    void set_mapHSize(float height) override { m_mapHSize = height; }
    bool isInMapTemplate() const override { return m_isInMapTemplate; }
    void set_isInMapTemplate(bool inTemplate) override { m_isInMapTemplate = inTemplate; }

    // The body's text; setting it does not rebuild the mesh.
    std::string label() const;
    void set_label(const std::string& label);

private:
    void update_presentation();

    std::unique_ptr<kplGui3dButtonProController> m_base;
    float m_zHeight = 0;
    bool m_isHide = false;
    bool m_isDisable = false;
    float m_textScaleFactor = 1;
    float m_mapHSize = 768;
    bool m_isInMapTemplate = false;
};
