#pragma once
// kplGui3dTavMapNavigatorProController: the map navigator. Its body (a panel button that
// never restyles itself, in the background colour) holds the main bar ("_verticalList",
// a vertical list), the tab bar ("_horizontalList", a horizontal list), the home button
// ("_homeButton", an image) and the map ("_zoomableContainer", a zoomable image
// container in map form).
//
// Layout (W x H the body's size, mw = mainBarWidth, th = tabBarHeight): the tab bar is
// (W - mw) x th ((W - th) x th without a main bar), the home button mw x th (th x th
// without a main bar, mw x mw without a tab bar) and the main bar mw wide and H less the
// home button's height high (H in the main view); they stand at the edges the bar
// positions name, half a unit in front of the last map item (at -40 on an empty map),
// the home button 0.1 further. The map stands centred in the area the bars leave free,
// at its zoom; the map fit scales it to the largest size of the plan's proportions that
// fits there. A pan is undone by the next placement; a zoom survives it.
//
// Two state machines run side by side (kplGui3dTavMapNavigatorProControllerViews.cpp):
// the map fades (Show, Hide: the skin's fade time on the map's object; isHide is true
// once a fade-out has ended) and the view (SetMainView: the main bar moves to the middle
// or back in 0.15 s on its own object; isInMainView is true once it has reached the
// middle). A new fade or move discards the running one without its end.
//
// Built by onAwake (from its shell, kplGui3dTavMapNavigatorPro); main thread only.
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/containers/kplIGui3dTavMapNavigatorProController.h"

#include <memory>

namespace engine {
class Component;
}

class kplAnimationClipEmpty;
class kplGui3dButtonProController;
class kplGui3dMesh;
class kplIGui3dItem;
class kplIGui3dListProController;
class kplIGui3dTavZoomableButtonProController;

class kplGui3dTavMapNavigatorProController final : public kplIGui3dTavMapNavigatorProController {
public:
    static constexpr float kMainViewSeconds = 0.15f;

    kplGui3dTavMapNavigatorProController();
    ~kplGui3dTavMapNavigatorProController() override;
    kplGui3dTavMapNavigatorProController(const kplGui3dTavMapNavigatorProController&) = delete;
    kplGui3dTavMapNavigatorProController& operator=(const kplGui3dTavMapNavigatorProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Stops the animations and releases the body.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    void addItem(kplIGui3dBaseController* item, EComponentType eType) override;
    void addItem(kplIGui3dBaseController* item, EComponentType eType, engine::Vector3 position,
                 engine::Vector2 size) override;
    std::vector<kplIGui3dBaseController*> getComponents(EComponentType eType) const override;
    float mainBarWidth() const override { return m_mainBarWidth; }
    void set_mainBarWidth(float v) override { m_mainBarWidth = v; }
    float tabBarHeight() const override { return m_tabBarHeight; }
    void set_tabBarHeight(float v) override { m_tabBarHeight = v; }
    float aspectRatio() const override { return m_aspectRatio; }
    void set_aspectRatio(float v) override { m_aspectRatio = v; }
    engine::Color32 barsColor() const override { return m_barsColor; }
    void set_barsColor(engine::Color32 c) override { m_barsColor = c; }
    engine::Color32 backgroundColor() const override { return m_backgroundColor; }
    void set_backgroundColor(engine::Color32 c) override { m_backgroundColor = c; }
    std::shared_ptr<engine::Texture2D> tabImage() const override { return m_tabImage; }
    void set_tabImage(std::shared_ptr<engine::Texture2D> texture) override;
    engine::Vector2 zoomableAreaSize() const override { return m_zoomableAreaSize; }
    void set_zoomableAreaSize(engine::Vector2 size) override { m_zoomableAreaSize = size; }
    kplIGui3dTavMapNavigatorProEvent& onExitIconClicked() override { return m_onExitIconClicked; }
    kplIGui3dTavMapNavigatorProEvent& onLongDownHome() override { return m_onLongDownHome; }
    kplIGui3dTavMapNavigatorProEvent& onClickHome() override { return m_onClickHome; }
    kplIGui3dTavMapNavigatorCleanProEvent& onClean() override { return m_onClean; }
    kplIGui3dTavMapNavigatorAnimationProEvent& onStartAnimation() override { return m_onStartAnimation; }
    kplIGui3dTavMapNavigatorAnimationProEvent& onEndAnimation() override { return m_onEndAnimation; }
    kplIGui3dTavMapNavigatorAnimationProEvent& onHideLogoutIcon() override { return m_onHideLogoutIcon; }
    float mainBarFontSize() const override { return m_mainBarFontSize; }
    void set_mainBarFontSize(float v) override { m_mainBarFontSize = v; }
    void removeAllItem(EComponentType eType) override;
    int lastMainIconClicked() const override { return m_lastMainIconClicked; }
    void set_lastMainIconClicked(int id) override;
    int lastTabIconClicked() const override { return m_lastTabIconClicked; }
    void set_lastTabIconClicked(int id) override;
    bool isZoomableAreaGesturable() const override;
    void set_isZoomableAreaGesturable(bool v) override;
    bool isHide() const override { return m_isHide; }
    bool isInMainView() const override { return m_isInMainView; }
    EMainBarPosition mainBarPosition() const override { return m_mainBarPosition; }
    void set_mainBarPosition(EMainBarPosition p) override { m_mainBarPosition = p; }
    ETabBarPosition tabBarPosition() const override { return m_tabBarPosition; }
    void set_tabBarPosition(ETabBarPosition p) override { m_tabBarPosition = p; }
    kplIGui3dImageProController* homeButton() const override { return m_homeButton.get(); }
    void Hide(bool dispatchEvent) override;
    void Show(bool dispatchEvent) override;
    void Animate(bool show) override;
    void SetMainView(bool show) override;
    void SetZoomableAreaSize(engine::Vector3 size) override;
    bool isMainMenuTextVisible() const override { return m_isMainMenuTextVisible; }
    void set_isMainMenuTextVisible(bool v) override;
    bool isSubMenuTextVisible() const override { return m_isSubMenuTextVisible; }
    void set_isSubMenuTextVisible(bool v) override;
    bool isBarMenuTextVisible() const override { return m_isBarMenuTextVisible; }
    void set_isBarMenuTextVisible(bool v) override;

    // The body's own text (empty after creation).
    std::string label() const;
    void set_label(const std::string& label);
    // A map fade runs; the main bar is moving.
    bool isOnAnimation() const { return m_isOnAnimation; }
    bool isOnVerticalListAnimation() const { return m_isOnVerticalListAnimation; }
    // The parts, for the library's own code and tests.
    kplIGui3dListProController* mainBar() const { return m_verticalList.get(); }
    kplIGui3dListProController* tabBar() const { return m_horizontalList.get(); }
    kplIGui3dTavZoomableButtonProController* map() const { return m_zoomableContainer.get(); }

private:
    // The bar combination: 0 Left and Down, 1 Right and Down, 2 Left and Up, 3 Right and Up.
    int barPosition() const;
    float strip_depth() const;
    // The local depth of the last map item less `offset`, or `empty` on an empty map.
    float last_map_depth(float offset, float empty) const;
    void update_presentation();
    void UpdateZoomAreaTransform();
    void SetZoomableAreaLetterBox();
    void ShowVerticalList();
    void HideVerticalList();
    engine::Vector3 VerticalListPos() const;
    // Stops and destroys the clip kept in `clip`.
    static void stop_clip(engine::Handle<kplAnimationClipEmpty>& clip);
    void set_map_transparency(float t);
    void set_list_fade(float t);
    void highlight(kplIGui3dListProController* list, int id);
    void on_screen_changed();
    void on_layer_changed(int layer);
    void on_transparency_changed(float t);
    void on_home_clicked();
    // The map draws only inside the area the bars leave it: the clip mask ("_mapClip",
    // stencil 2, drawn before the interface and invisible) covers that area, and every
    // surface and text of the map is drawn only where the mask is (surfaces that clip
    // to a mask of their own, a list's, keep theirs). Run after each layout and each
    // item added, so the map's new parts are clipped too.
    void place_map_clip(float x, float y, float w, float h);
    void clip_map();

    std::unique_ptr<kplGui3dButtonProController> m_base;
    std::unique_ptr<kplGui3dMesh> m_mapClip;
    // the tab bar's own clip ("_tabClip", stencil 3): its tabs scroll under the home button
    // and off the bar's end without drawing there
    std::unique_ptr<kplGui3dMesh> m_tabClip;
    kplControllerRef<kplIGui3dListProController> m_verticalList;
    kplControllerRef<kplIGui3dListProController> m_horizontalList;
    kplControllerRef<kplIGui3dImageProController> m_homeButton;
    kplControllerRef<kplIGui3dTavZoomableButtonProController> m_zoomableContainer;
    bool m_isInMainView = false;
    bool m_isHide = false;
    bool m_isHideVerticalList = true;
    bool m_isOnAnimation = false;
    bool m_isOnVerticalListAnimation = false;
    float m_zHeight = 0;
    int m_lastMainIconClicked = -1;
    int m_lastTabIconClicked = -1;
    float m_mainBarWidth = 0.27f;
    float m_tabBarHeight = 0.27f;
    float m_mainBarFontSize = -1;
    bool m_isMainMenuTextVisible = true;
    bool m_isSubMenuTextVisible = true;
    bool m_isBarMenuTextVisible = true;
    engine::Vector2 m_zoomableAreaSize{0, 0};
    float m_aspectRatio = 1;
    engine::Color32 m_barsColor{0, 0, 0, 0};
    engine::Color32 m_backgroundColor{0, 0, 0, 0};
    std::shared_ptr<engine::Texture2D> m_tabImage;
    kplIGui3dTavMapNavigatorProEvent m_onExitIconClicked;
    kplIGui3dTavMapNavigatorAnimationProEvent m_onEndAnimation;
    kplIGui3dTavMapNavigatorAnimationProEvent m_onStartAnimation;
    kplIGui3dTavMapNavigatorProEvent m_onLongDownHome;
    kplIGui3dTavMapNavigatorProEvent m_onClickHome;
    kplIGui3dTavMapNavigatorAnimationProEvent m_onHideLogoutIcon;
    kplIGui3dTavMapNavigatorCleanProEvent m_onClean;
    EMainBarPosition m_mainBarPosition = EMainBarPosition::Left;
    ETabBarPosition m_tabBarPosition = ETabBarPosition::Down;
    // The running fade of the map and move of the main bar.
    engine::Handle<kplAnimationClipEmpty> m_fade;
    engine::Handle<kplAnimationClipEmpty> m_move;
    bool m_destroyed = false;
};
