#pragma once
// kplGui3dTitleBarProController: the header strip of the panels. The bar's item (the
// skin's background colour and texture) carries a bold title "_textItem" ("Title" at
// first, overflow off, so a title too long for its area is cut and ends with "...")
// and four buttons made by the GUI system: "_btnLeft" at the left end and "_btnRight",
// "_btnOption" and "_btnCommand" from the right edge inward, all hidden with an empty
// label until the owner shows them.
//
// Layout (on Update, size and screen changes; never while building): the buttons are squares as high as the bar, the
// left one at x 0, the right one at W - H, the option button left of it and the command button left of the option
// button, or in its place while the option button is hidden. The title is centred on the area right of the left button,
// less the right button and less the option and command buttons when shown; a title that does not fit in that area is
// cut and ends with "...". Showing or hiding a button does not lay the bar out: owners call Update.
//
// Built by onAwake (from its shell, kplGui3dTitleBarPro); main thread only.
#include "engine/Handle.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"

#include <memory>

namespace engine {
class Component;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dTitleBarProController final : public kplIGui3dTitleBarProController {
public:
    kplGui3dTitleBarProController();
    ~kplGui3dTitleBarProController() override;
    kplGui3dTitleBarProController(const kplGui3dTitleBarProController&) = delete;
    kplGui3dTitleBarProController& operator=(const kplGui3dTitleBarProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the title and the item; the buttons go with the bar's object.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override { update_presentation(); }

    std::string label() const override;
    void set_label(const std::string& label) override;
    kplIGui3dButtonProController* buttonLeft() const override { return m_btnLeft.get(); }
    kplIGui3dButtonProController* buttonRight() const override { return m_btnRight.get(); }
    kplIGui3dButtonProController* buttonOption() const override { return m_btnOption.get(); }
    kplIGui3dButtonProController* buttonCommand() const override { return m_btnCommand.get(); }

private:
    void update_presentation();
    // The title's width at its font size, in the bar's units; 0 without a title.
    float title_width();

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dButtonProController> m_btnLeft;
    kplControllerRef<kplIGui3dButtonProController> m_btnOption;
    kplControllerRef<kplIGui3dButtonProController> m_btnCommand;
    kplControllerRef<kplIGui3dButtonProController> m_btnRight;
};
