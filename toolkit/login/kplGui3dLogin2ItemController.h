#pragma once
// kplGui3dLogin2ItemController: one row of the classic connection list. The row's item
// is not interactive and draws nothing; on it lie the bar "_slideItem" (a classic button
// in the record's colour, with its picture and its name), which carries a shadow and the
// favourite star "_favoriteItem" in its top-right corner, and behind the bar the red edit
// button "_editItem" with its pencil "_editIcon".
//
// A tap on the closed bar raises onLoginCallback (after the release restored the bar's
// colours; a press dragged past the tolerance is no tap). A leftward swipe slides the
// bar one edit-button width (a quarter of the row) to the left, raising onStartEditMode;
// a rightward swipe, a tap on the open or closing bar, or ExitFromEditMode slides it
// back. Each slide is a timed routine of the shell (kplGui3dLogin2Item) that moves the
// bar by the OutExpo share of what is left each frame for the classic fade time, then
// puts it at its end; starting one stops the other. A row that is not active in the
// scene starts no slide.
//
// The star toggles `favorite` and tells the list (SetLoginFavorite); the edit button
// opens the list's shared editor on the row. Both states draw the white icon sheet's
// star: a favourite's in the skin's selection colour, the others' in its icon colour.
//
// Layout (Update, size and screen changes), for a row W x H: bar and shadow W x H; star
// of side 0.1 W (at most 0.25 H, the pencil's side) at the bar's right end, level with
// the top of the bar's (scaled) mesh;
// edit button 0.25 W x H at x = 0.75 W; pencil of side 0.25 H centred on it. The name
// stands centred on the whole bar and slides with it, in the record's name colour in
// front of the shadow. Main thread only.
#include "engine/Routine.h"
#include "toolkit/classic/kplIGui3dBackgroundController.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/login/kplIGui3dLogin2ItemController.h"
#include "toolkit/login/kplLogin2ItemProperties.h"

#include <memory>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dLogin2ItemController final : public kplIGui3dLogin2ItemController {
public:
    static constexpr const char* kOpenRoutine = "co_open";
    static constexpr const char* kCloseRoutine = "co_close";

    kplGui3dLogin2ItemController();
    ~kplGui3dLogin2ItemController() override;
    kplGui3dLogin2ItemController(const kplGui3dLogin2ItemController&) = delete;
    kplGui3dLogin2ItemController& operator=(const kplGui3dLogin2ItemController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    std::shared_ptr<kplLogin2ItemProperties> properties() const override { return m_properties; }
    void set_properties(std::shared_ptr<kplLogin2ItemProperties> value) override;
    kplIGui3dLogin2Controller* loginItem() const override { return m_loginItemRef; }
    void set_loginItem(kplIGui3dLogin2Controller* value) override { m_loginItemRef = value; }
    bool isInEditMode() const override { return m_isInEditMode; }
    kplIGui3dButtonController* slideItem() const override { return m_slideItem.get(); }
    kplIGui3dButtonController* favoriteItem() const override { return m_favoriteItem.get(); }
    kplIGui3dButtonController* editItem() const override { return m_editItem.get(); }
    kplLogin2ItemOnLoginCallback& onLoginCallback() override { return m_onLoginCallback; }
    kplLogin2ItemOnLoginCallback& onStartEditMode() override { return m_onStartEditMode; }
    kplLogin2ItemOnLoginCallback& onEditClickedCallback() override { return m_onEditClickedCallback; }
    void ExitFromEditMode() override;
    int ID() const override { return m_ID; }
    void set_ID(int value) override { m_ID = value; }

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override { update_presentation(); }

    kplIGui3dButtonController* editIcon() const { return m_editIcon.get(); }
    kplIGui3dBackgroundController* shadow() const { return m_shadow.get(); }

private:
    void update_presentation();
    // The star in its state's colour, or in the selection colour while it is held.
    void paint_star(bool pressed);
    void start_slide(bool open);
    engine::Routine co_slide(bool open);
    void onMainDown();
    void onMainRestore();
    // The name's colour at rest: the record's, unless the shade over the bar leaves it
    // under 3:1 on the picture behind it (a light photo), then the nearest that reads.
    engine::Color name_color() const;
    void onMainClicked();
    void onFavoriteCliecked();
    void onEditClicked();

    engine::Component* m_behaviour = nullptr;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dBackgroundController> m_shadow;
    kplIGui3dLogin2Controller* m_loginItemRef = nullptr;
    kplControllerRef<kplIGui3dButtonController> m_slideItem;
    kplControllerRef<kplIGui3dButtonController> m_favoriteItem;
    kplControllerRef<kplIGui3dButtonController> m_editItem;
    kplControllerRef<kplIGui3dButtonController> m_editIcon;
    bool m_isInEditMode = false;
    int m_ID = -1;
    std::shared_ptr<kplLogin2ItemProperties> m_properties = std::make_shared<kplLogin2ItemProperties>();
    kplLogin2ItemOnLoginCallback m_onLoginCallback;
    kplLogin2ItemOnLoginCallback m_onStartEditMode;
    kplLogin2ItemOnLoginCallback m_onEditClickedCallback;
};
