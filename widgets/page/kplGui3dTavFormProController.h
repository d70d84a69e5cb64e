#pragma once
// kplGui3dTavFormProController: the form panel (kplIGui3dTavFormProController). Its item
// is the panel; children: the list "_list" (background tavBackgroundColorC) and the
// buttons "_button1" to "_button3".
//
// Layout (W x H the panel, R the app's row height): the n shown buttons (those whose text
// is not empty) lie side by side, each W / n wide and R high, in number order from the
// left edge along the bottom; the list fills the rest (all of H when n = 0). Every
// widget of the list takes the row style and the list's width, two row heights high for
// a colour-light or widget-dimmer row, one otherwise. A button shows
// tavBackgroundColorA while pressed, tavBackgroundColorC otherwise, and its click raises
// its own event with the panel. Until SetButtons all three buttons show "Button".
//
// Built by onAwake (from its shell, kplGui3dTavFormPro); main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "widgets/page/kplIGui3dTavFormProController.h"

#include <array>
#include <memory>

namespace engine {
class Component;
}

class kplGui3dButtonProController;

class kplGui3dTavFormProController final : public kplIGui3dTavFormProController {
public:
    kplGui3dTavFormProController();
    ~kplGui3dTavFormProController() override;
    kplGui3dTavFormProController(const kplGui3dTavFormProController&) = delete;
    kplGui3dTavFormProController& operator=(const kplGui3dTavFormProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Releases the base button.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    kplGui3dTavFormProControllerEvent& onButton1Clicked() override { return m_onClicked[0]; }
    void set_onButton1Clicked(kplGui3dTavFormProControllerEvent e) override { m_onClicked[0] = std::move(e); }
    kplGui3dTavFormProControllerEvent& onButton2Clicked() override { return m_onClicked[1]; }
    void set_onButton2Clicked(kplGui3dTavFormProControllerEvent e) override { m_onClicked[1] = std::move(e); }
    kplGui3dTavFormProControllerEvent& onButton3Clicked() override { return m_onClicked[2]; }
    void set_onButton3Clicked(kplGui3dTavFormProControllerEvent e) override { m_onClicked[2] = std::move(e); }

    void SetButtons(const std::string& button1Text, const std::string& button2Text,
                    const std::string& button3Text) override;
    void addItemToList(kplIGui3dBaseController* item) override;

    // The parts, for tests: the list and button `n` (1 to 3).
    kplIGui3dListProController* list() const { return m_list.get(); }
    kplIGui3dButtonProController* button(int n) const;

private:
    void update_presentation();

    std::unique_ptr<kplGui3dButtonProController> m_base;
    kplControllerRef<kplIGui3dListProController> m_list;
    std::array<kplControllerRef<kplIGui3dButtonProController>, 3> m_buttons;
    std::array<kplGui3dTavFormProControllerEvent, 3> m_onClicked;
    float m_zHeight = 0;
};
