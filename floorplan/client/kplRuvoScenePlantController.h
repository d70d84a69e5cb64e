#pragma once
// kplRuvoScenePlantController: the floor-plan ("plant") scene of one user. It builds the
// scene from the project JSON of the project database one step per frame (the user and
// the picture names, the components, the user's look, then one main-dock entry, one map
// tab and one map's placements per step, the logout item last), routes every received
// frame to the parameter links and component views registered under its parameter id,
// asks the server again for every value, shows the server's level -3 messages, and
// keeps the navigator position (tab x of main-dock entry y) in step with the main dock,
// the tab lists, its subscribers and the server's logic engine.
//
// Mends: every link and view handler of a frame runs under its own guard, so one that
// fails is logged and the frame still reaches the others; a build that fails reports
// its message through onBuildFailedCallback, so the entry scene can put the connection
// list and the failure back on screen.
//
// The placed widgets come from create_component (see set_defaultComponentCreator), by
// default the component factory (kplRuvoComponentFactory). The swipe recogniser is made
// but nothing feeds it, and m_uiNavigatorRuvoSids stays empty: no component fills it.
//
// Main thread only. currentInstance is the controller that ran Init last.
#include "core/Value.h"
#include "core/kplJson.h"
#include "engine/Bounds.h"
#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "floorplan/client/kplIRuvoScenePlantController.h"
#include "floorplan/widgets/kplIRuvoConponentGui.h"
#include "platform/Delegate.h"
#include "scene/kplRecorder.h"
#include "scene/kplTimerWeekCollection.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplGestureCallbacks.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class SceneObject;
class Texture2D;
class Transform;
} // namespace engine
namespace kpl::Ruvo {
class RuvoLogicShellCallback;
class IRuvoLogicFrame;
} // namespace kpl::Ruvo
class kplIGui3dBaseController;
class kplIGui3dButtonController;
class kplIGui3dButtonProController;
class kplIGui3dItem;
class kplIGui3dMeshText;
class kplIGui3dListController;
class kplIGui3dMessageBoxProController;
class kplIGui3dTabListController;
class kplIRuvoParameterController;
class kplImageManipulatorCallbacks;
class kplSelectionCallbacks;

class kplRuvoScenePlantController final : public kplIRuvoScenePlantController {
public:
    using PtrOnNavigatorChangeCallback = kplRuvoScenePlantNavigatorCallback;
    using PtrOnStartBuildCallback = kplRuvoScenePlantCallback;
    using PtrOnEndBuildCallback = kplRuvoScenePlantCallback;
    using PtrOnLogoutCallback = kplRuvoScenePlantCallback;
    using Resources = std::map<std::string, std::string>;
    using Components = std::map<std::string, kpl::JsonObjectPtr>;

    // What the build hands the component factory for one placement.
    struct ComponentRequest {
        const Resources* resources = nullptr;
        const Components* components = nullptr;
        kpl::JsonObjectPtr component;
        kpl::JsonObjectPtr placement;
        std::string name;
        engine::Color color{1, 1, 1, 1};
        float scaleFactor = 1, scaleFactorWidth = 1, scaleFactorHeight = 1;
        kplERuvoConponentGuiViewMode viewMode = kplERuvoConponentGuiViewMode::Classic;
        kplERuvoComponentGuiHideMode hideMode = kplERuvoComponentGuiHideMode::Never;
        std::uint32_t hideID = 0;
        kpl::Value hideValue;
        kplERuvoComponentGuiInteractiveMode interactiveMode = kplERuvoComponentGuiInteractiveMode::Always;
        std::uint32_t interactiveID = 0;
        kpl::Value interactiveValue;
    };
    // Makes the widget of one placement (its classic button), registering its links and
    // views with the controller; none places nothing.
    using ComponentCreator =
        std::function<kplIGui3dButtonController*(kplRuvoScenePlantController& scene, const ComponentRequest& request)>;
    // The creator every new controller starts with (process-wide; none: the component
    // factory, kplRuvoComponentFactory::Create).
    static void set_defaultComponentCreator(ComponentCreator creator);

    kplRuvoScenePlantController();
    ~kplRuvoScenePlantController() override;
    kplRuvoScenePlantController(const kplRuvoScenePlantController&) = delete;
    kplRuvoScenePlantController& operator=(const kplRuvoScenePlantController&) = delete;

    static kplIRuvoScenePlantController* currentInstance();

    // ---- the interface
    PtrOnStartBuildCallback& onStartBuildCallback() override { return m_onStartBuildCallback; }
    PtrOnEndBuildCallback& onEndBuildCallback() override { return m_onEndBuildCallback; }
    PtrOnLogoutCallback& onLogoutCallback() override { return m_onLogoutCallback; }
    PtrOnNavigatorChangeCallback& onNavigatorChangeCallback() override { return m_onNavigatorChangeCallback; }
    kplRuvoScenePlantFailedCallback& onBuildFailedCallback() override { return m_onBuildFailedCallback; }
    void StartBuild(kplIRuvoClientController* client, const std::string& strDbPath,
                    const std::string& strUser) override;
    void StopBuild() override;
    void DispatchData(const kpl::Ruvo::IFrame& iFrame) override;
    void RefreshValues() override;
    void Pause(bool bPause) override;
    void SetStateMode(const std::string& strMode) override;
    void Term() override;
    // Raised when the scene leaves record mode for "normal" (a recording saved, aborted or
    // ended with its widget), so every widget that showed itself recording can stop.
    kpl::Delegate<void()>& onRecordEndCallback() { return m_onRecordEndCallback; }

    // ---- lifecycle (the component calls these)
    void Init(engine::Transform* parent);
    // Advances the build by one step.
    void Update();
    bool isBuilding() const { return static_cast<bool>(m_build); }

    ComponentCreator create_component;

    // ---- registration (the component factory)
    void scene_add_ruvo_controller_to_map(kplIRuvoParameterController* ruvoController);
    // Takes a link out of the routing tables (a widget that goes before its scene);
    // its id stays known.
    void scene_forget_ruvo_controller(kplIRuvoParameterController* ruvoController);
    void scene_add_ruvo_view_logic(std::uint32_t driverHidePramID, std::uint32_t driverInteractivePramID,
                                   kplIRuvoConponentGui* drivenGui);
    // Dresses a widget's button with one icon of a sheet; false (logged) when it fails.
    bool scene_set_mesh_from_icon(const Resources& resourceDictionary, const kpl::JsonObject& iconNode,
                                  kplIGui3dButtonController* oBtnController, bool& isColored);
    bool scene_set_mesh_from_icon(const Resources& resourceDictionary, const kpl::JsonObject& iconNode,
                                  kplIGui3dButtonController* oBtnController);

    // ---- the scene operations the build calls
    void scene_begin(const engine::Vector2& v2PixelCanvas, float mainDockWidth, float tabsHeight,
                     std::shared_ptr<engine::Texture2D> background);
    void update_main_dock_transform();
    kplIGui3dItem* scene_add_item_to_dock(const std::string& name, const engine::Vector3& size,
                                          const engine::Color& color, std::shared_ptr<engine::Texture2D> oTexture,
                                          std::shared_ptr<engine::Texture2D> oTextureSelected);
    kplIGui3dTabListController* scene_add_tablist_to_item_maindock(kplIGui3dItem* oMainDockItem);
    kplIGui3dBaseController* scene_add_tab_to_tabList(kplIGui3dTabListController* oTabList, const std::string& name,
                                                      const engine::Vector3& size, const engine::Color& color,
                                                      std::shared_ptr<engine::Texture2D> oTexture,
                                                      std::shared_ptr<engine::Texture2D> oTextureSelected);
    kplIGui3dItem* scene_add_logout_item_to_maindock(const std::string& name, const engine::Vector3& size,
                                                     const engine::Color& color,
                                                     std::shared_ptr<engine::Texture2D> oTexture);
    kplIGui3dItem* scene_add_background_to_tab(kplIGui3dTabListController* oTabList, kplIGui3dBaseController* oTab,
                                               const std::string& name, const engine::Color& color, bool bTrasparent,
                                               bool bVisible, std::shared_ptr<engine::Texture2D> oTexture,
                                               bool bGesturable);
    void scene_add_component_to_tab_background(kplIGui3dItem* oTabBackground, kplIGui3dButtonController* oItem,
                                               const engine::Vector2& pixelPosition, const engine::Vector2& pixelSize,
                                               float scaleFactor, float scaleFactorWidth, float scaleFactorHeight,
                                               float depth);
    void scene_end();

    // ---- navigation
    void scene_set_navigator(int x, int y);
    void scene_update_navigator(bool bUser);
    void scene_align_tab_to_screen();
    void scene_center_tab_content_onselect(kplIGui3dBaseController* selected);
    void scene_update_camera_background(kplIGui3dBaseController* selected);
    void scene_update_tab_image_transform(kplIGui3dItem* oBackground, kplIGui3dItem* oImage);
    void on_screen_change();
    void on_gesture_broadcast(kplGestureCallbacks* sender, kplGestureCallbacks::EGesture eGesture);
    // The navigator text for tab x of entry y (both from 0).
    std::string navigator_text(int x, int y) const;

    // The image name of the selected variant of `name`.
    static std::string created_selected_texture_name(const std::string& name);
    // Texture size and offset of an icon at sheet offset (x, y), size (w, h), on a
    // sheet of W x H pixels.
    static void IconTextureRect(float x, float y, float w, float h, float W, float H, engine::Vector2& size,
                                engine::Vector2& offset);

    // ---- state the tests and the widgets read
    const std::string& state() const { return m_state; }
    const std::string& navigatorRanges() const { return m_navigatorRanges; }
    engine::Vector3 navigatorPosition() const { return m_navigatorPosition; }
    const std::vector<std::uint32_t>& ruvoSids() const { return m_ruvoSids; }
    kplIGui3dListController* mainDock() const { return m_mainDock.get(); }
    kplIGui3dTabListController* currentTab() const { return m_currentTab; }
    kplIGui3dButtonProController* crossButton() const { return m_crossButton.get(); }
    kplIGui3dButtonProController* logo() const { return m_logo.get(); }
    // The picture of a map background, none for a map without one.
    kplIGui3dItem* mapPicture(kplIGui3dItem* background) const {
        auto it = m_mapBackgroundImage.find(background);
        return it == m_mapBackgroundImage.end() ? nullptr : it->second;
    }
    kplIGui3dMessageBoxProController* messageBox() const { return m_messageBox.get(); }
    kplIGui3dButtonProController* infoView() const { return m_infoView.get(); }
    kplIRuvoClientController* client() const { return m_client; }
    const std::string& dbPath() const { return m_dbPath; }
    bool mainDockVisible() const { return m_mainDockVisible; }
    bool tabVisible() const { return m_tabVisible; }
    bool mainDockFlip() const { return m_mainDockFlip; }
    bool tabFlip() const { return m_tabFlip; }
    engine::Color mainDockColor() const { return m_mainDockColor; }
    engine::Vector3 mainDockSize() const { return m_mainDockSize; }
    engine::Vector3 tabsSize() const { return m_tabsSize; }
    engine::Vector2 canvasPixelSize() const { return m_canvasPixelSize; }
    engine::Vector2 canvasTabContent() const { return m_canvasTabContent; }
    kpl::kplTimerWeekCollection& timers() { return m_timers; }
    kpl::kplRecorder& recorder() { return m_recorder; }
    const std::unordered_map<std::string, std::shared_ptr<engine::Texture2D>>& mapTextures() const {
        return m_mapTextures;
    }
    const std::vector<kplIGui3dTabListController*> tabLists() const;
    kplIGui3dItem* logoutItem() const { return m_logoutItem; }
    // The information text of the cross button's panel.
    std::string InformationText() const;
    // Shows the information panel (a press of the cross button).
    void ShowInformation();
    // Loads an image by name through the texture cache; throws when it is missing.
    std::shared_ptr<engine::Texture2D> LoadImage(const std::string& name);
    // A component's picture by its resource key ("./" and the image name): through the
    // texture cache under the whole key; throws "Image resource <key> Not Found.".
    std::shared_ptr<engine::Texture2D> LoadImageResource(const std::string& key);
    // The same for a selected variant: none, and no error, when it is missing.
    std::shared_ptr<engine::Texture2D> LoadSelectedImage(const std::string& name);
    // Set only by the build's user settings (tests set it to place without a build).
    void set_canvas(const engine::Vector2& pixels, const engine::Vector2& content) {
        m_canvasPixelSize = pixels;
        m_canvasTabContent = content;
    }

    class BuildRoutine;

private:
    friend class BuildRoutine;

    void destroy_resources();
    void scene_destroy();
    void build_cross_button();
    void route_server_message(const kpl::Ruvo::IFrame& iFrame);
    void route_runtime_change(const kpl::Ruvo::IFrame& iFrame);
    void runtime_change(const kpl::JsonObject&) {}
    void show_server_message(const std::string& text);
    void on_shell_command(const std::shared_ptr<kpl::Ruvo::IRuvoLogicFrame>& source, const std::string& sender,
                          std::uint32_t parameterID, std::uint32_t referenceID, const std::string& strCommandType,
                          const kpl::JsonObjectPtr& jsonArgs);
    void on_navigator_change(kplIRuvoScenePlantController& scene, bool bUser, int x, int y);
    void on_logout_clicked(kplIGui3dButtonController* oBtn);
    void scene_maindock_item_onClickedCallback(kplIGui3dButtonController* oBtn);
    void scene_tab_item_change(kplIGui3dTabListController* sender, kplIGui3dBaseController* selected,
                               kplIGui3dBaseController* lost);
    void on_selection_look(kplIGui3dListController* sender, kplIGui3dBaseController* selected,
                           kplIGui3dBaseController* lost);
    void scene_tab_content_onChangeSize(kplIGui3dItem* oObj);
    void build_failed(const std::string& message);
    // the view less the dock and the strip where they show: the room of the maps
    engine::Bounds plan_room() const;
    engine::Vector3 view_min() const;
    engine::Vector3 view_max() const;
    engine::Vector3 view_delta() const;

    PtrOnNavigatorChangeCallback m_onNavigatorChangeCallback;
    PtrOnStartBuildCallback m_onStartBuildCallback;
    PtrOnEndBuildCallback m_onEndBuildCallback;
    PtrOnLogoutCallback m_onLogoutCallback;
    kplRuvoScenePlantFailedCallback m_onBuildFailedCallback;

    kplIRuvoClientController* m_client = nullptr;
    std::string m_dbPath;
    std::string m_userName;
    engine::Transform* m_parent = nullptr;
    std::unordered_map<std::string, std::shared_ptr<engine::Texture2D>> m_mapTextures;
    std::unordered_map<std::uint32_t, std::vector<kplIRuvoParameterController*>> m_ruvoParameters;
    std::unordered_map<std::uint32_t, std::vector<kplIRuvoConponentGui*>> m_ruvoGuis;
    std::vector<std::uint32_t> m_ruvoSids;
    // the ids watched by views' hide and interactive rules, in the order of their first
    // registration: a rule that starts out matching (a hidden or disabled component) would
    // otherwise wait for a change of its parameter that may never come
    std::vector<std::uint32_t> m_ruvoViewSids;
    std::vector<std::uint32_t> m_uiNavigatorRuvoSids;
    std::string m_state = "normal";
    std::string m_navigatorRanges;
    kplControllerRef<kplIGui3dListController> m_mainDock;
    engine::Color m_mainDockColor{1, 1, 1, 0.1f};
    engine::Vector3 m_mainDockSize{0.3f, 2, 0};
    float m_mainDockFontScale = 1;
    bool m_mainDockFlip = false;
    bool m_mainDockVisible = true;
    float m_unselectedAlpha = 1;
    engine::Vector3 m_tabsSize{1, 0.3f, 0};
    float m_tabFontScale = 1;
    bool m_tabFlip = false;
    bool m_tabVisible = true;
    engine::Vector3 m_navigatorPosition{-1, -1, -1};
    // dock entry's object -> its tab list, in the order they were made
    std::vector<std::pair<engine::Handle<engine::SceneObject>, kplControllerRef<kplIGui3dTabListController>>> m_mapTabs;
    std::unordered_map<kplIGui3dItem*, kplIGui3dItem*> m_mapBackgroundImage;
    kplIGui3dTabListController* m_currentTab = nullptr;
    engine::Vector2 m_canvasPixelSize{0, 0};
    float m_canvasAspect = 1;
    engine::Vector2 m_canvasTabContent{0, 0};
    std::shared_ptr<engine::Texture2D> m_textureBackground;
    std::unique_ptr<kplGestureCallbacks> m_gestureCallbacks;
    std::unique_ptr<kplSelectionCallbacks> m_selectionBroadcastCallbacks;
    bool m_update_navigator_from_user = true;
    float m_tab_space_length = 0.05f;
    kplControllerRef<kplIGui3dButtonProController> m_crossButton;
    kplControllerRef<kplIGui3dButtonProController> m_logo;
    kplControllerRef<kplIGui3dButtonProController> m_infoView;
    kplControllerRef<kplIGui3dMessageBoxProController> m_messageBox;
    kpl::kplTimerWeekCollection m_timers;
    std::shared_ptr<kpl::Ruvo::RuvoLogicShellCallback> m_logicShellCallback;
    kpl::kplRecorder m_recorder;
    kpl::Delegate<void()> m_onRecordEndCallback;
    kplIGui3dItem* m_logoutItem = nullptr;
    std::unique_ptr<BuildRoutine> m_build;
    unsigned m_buildGeneration = 0;
    kpl::ScopedConnection m_screenChanged;
    bool m_navigatorSubscribed = false;
    bool m_terminated = false;
};
