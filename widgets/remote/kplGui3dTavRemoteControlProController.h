#pragma once
// kplGui3dTavRemoteControlProController: the remote-control panel
// (kplIGui3dTavRemoteControlProController) on a composed panel button that keeps one look.
//
// Layout (Update, size and screen changes), W x H the item and R the row height: the
// source row is (W, R) at the top, its buttons sharing W equally up to five, each at
// least W / 5 from six on (the row then scrolls); the navigator fills the rest, less the
// last row while a pad button exists, where the bottom bar (W, R) carries the R x R pad
// buttons at its two ends. The key
// pads and the list view take the navigator's rectangle (the list 0.001 in front of it)
// and hide it while they exist; at most one of the four shows. The waiting bar is a
// stroke 0.005 wide and one row high at the top-left corner.
//
// A device is shown by Init (the first) and by a click on its source button: the
// navigator takes the device's directions, repeat times and function and preset buttons
// (buttons the device lacks are cleared); a device without navigation pad opens its key
// pad at once, or else its list. A key pad is a 3 x 4 grid whose cell i takes key i when
// that key exists (other cells are blank and inert). A pad button shows the navigator's
// picture while its pad or list covers the navigator, its own picture otherwise.
//
// Built by onAwake (from its shell, kplGui3dTavRemoteControlPro); main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "widgets/remote/kplIGui3dTavRemoteControlProController.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
class Component;
class SceneObject;
} // namespace engine
class IconModel;
class KeyPadModel;
class MultimediaDeviceModel;
class kplGui3dButtonProController;
class kplGui3dMesh;
class kplIGui3dButtonProController;
class kplIGui3dListProController;
class kplIGui3dTavImageProController;
class kplIGui3dTavRemoteControlButtonMatrixProController;
class kplIGui3dTavRemoteControlButtonProController;
class kplIGui3dTavRemoteNavigatorProController;

class kplGui3dTavRemoteControlProController final : public kplIGui3dTavRemoteControlProController {
public:
    kplGui3dTavRemoteControlProController();
    ~kplGui3dTavRemoteControlProController() override;
    kplGui3dTavRemoteControlProController(const kplGui3dTavRemoteControlProController&) = delete;
    kplGui3dTavRemoteControlProController& operator=(const kplGui3dTavRemoteControlProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    // ---- kplIGui3dBaseController
    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    // ---- kplIGui3dTavRemoteControlProController
    kplGui3dTavRemoteControlProEvent& onDownElementClick() override { return m_onDownElementClick; }
    kplGui3dTavRemoteControlProEvent& onDownElementPointerDown() override { return m_onDownElementPointerDown; }
    kplGui3dTavRemoteControlProEvent& onDownElementPointerUp() override { return m_onDownElementPointerUp; }
    kplGui3dTavRemoteControlNavigatorProEvent& onNavigatorDownEvent() override { return m_onNavigatorDownEvent; }
    kplGui3dTavRemoteControlNavigatorProEvent& onNavigatorUpEvent() override { return m_onNavigatorUpEvent; }
    kplGui3dTavRemoteControlNavigatorProEvent& onNavigatorEvent() override { return m_onNavigatorEvent; }
    kplGui3dTavRemoteControlNumericPadProEvent& onNumberCallback() override { return m_onNumberCallback; }
    kplGui3dTavRemoteControlNumericPadProEvent& onNumberUpCallback() override { return m_onNumberUpCallback; }
    kplGui3dTavRemoteControlNumericPadProEvent& onNumberDownCallback() override { return m_onNumberDownCallback; }
    kplGui3dTavRemoteControlBuilListViewProEvent& buildListViewElement() override { return m_buildListViewElement; }
    kplGui3dTavRemoteControlDestroyListViewProEvent& destroyListView() override { return m_destroyListView; }
    void setCommandTime(float value, ENavigatorCommand command) override;
    float getCommandTime(ENavigatorCommand command) const override;
    void setAxis(EGesture gesture, bool value) override;
    void Init(RemoteControllerModel remote) override;
    void setValue(bool value, int source, ENavigatorCommand command) override;
    void setValue(bool value, int source, int number, EKeyPadType keyPad) override;
    kplIGui3dListProController* listView() const override { return m_list.get(); }
    bool isFeedbackBarVisible() const override;
    void set_isFeedbackBarVisible(bool visible) override;

    // ---- the panel's parts, for the library and tests (none while absent)
    const RemoteControllerModel& remoteData() const { return m_remoteData; }
    int selectedButton() const { return m_selectedButton; }
    kplIGui3dListProController* sourcesList() const { return m_sourcesList.get(); }
    kplIGui3dTavRemoteNavigatorProController* navigator() const { return m_remoteController.get(); }
    kplIGui3dTavImageProController* keyPadLeftButton() const { return m_keyPadLeftButton.get(); }
    kplIGui3dTavImageProController* keyPadRightButton() const { return m_keyPadRightButton.get(); }
    kplIGui3dTavRemoteControlButtonMatrixProController* numericPadLeft() const { return m_numericPadLeft.get(); }
    kplIGui3dTavRemoteControlButtonMatrixProController* numericPadRight() const { return m_numericPadRight.get(); }
    kplIGui3dButtonProController* downButton() const { return m_downButton.get(); }
    kplGui3dMesh* feedbackBar() const { return m_feedbackBar.get(); }
    const std::map<kplIGui3dTavImageProController*, int>& numericPadDctLeft() const { return m_numericPadDctLeft; }
    const std::map<kplIGui3dTavImageProController*, int>& numericPadDctRight() const { return m_numericPadDctRight; }

private:
    enum class EPad { Left, Right };

    const MultimediaDeviceModel* shown_device() const;
    const MultimediaDeviceModel* device_at(int source) const;
    kplControllerRef<kplIGui3dTavRemoteControlButtonProController>
    createListComponent(const IconModel& icon, const std::string& name, int id, const std::string& text);
    kplControllerRef<kplIGui3dTavImageProController> createDownButton(const std::string& name, const IconModel& icon);
    void show_device(const MultimediaDeviceModel& device);
    void switchSource(int index);
    void configure_navigator(const MultimediaDeviceModel& device);
    void left_action();
    void right_action();
    void list_action();
    void createNumericPad(EPad pad, const KeyPadModel& keys, bool showNavigator);
    void createListView(const ListViewModel& list, bool showNavigator);
    void remove_list_view();
    void destroy_pad(EPad pad);
    void show_navigator(bool show);
    bool navigator_shown() const;
    void on_key(EPad pad, kplIGui3dTavImageProController* button, int phase);
    static void show_picture(kplIGui3dTavImageProController* button, const IconModel* icon);
    void update_presentation();
    void on_layer(int layer);
    void on_transparency(float t);

    std::unique_ptr<kplGui3dButtonProController> m_base;
    kplControllerRef<kplIGui3dListProController> m_sourcesList;
    kplControllerRef<kplIGui3dTavRemoteNavigatorProController> m_remoteController;
    kplControllerRef<kplIGui3dTavImageProController> m_keyPadLeftButton;
    kplControllerRef<kplIGui3dTavImageProController> m_keyPadRightButton;
    kplControllerRef<kplIGui3dTavRemoteControlButtonMatrixProController> m_numericPadLeft;
    kplControllerRef<kplIGui3dTavRemoteControlButtonMatrixProController> m_numericPadRight;
    kplControllerRef<kplIGui3dListProController> m_list;
    std::map<kplIGui3dTavImageProController*, int> m_numericPadDctLeft;
    std::map<kplIGui3dTavImageProController*, int> m_numericPadDctRight;
    kplControllerRef<kplIGui3dButtonProController> m_downButton;
    RemoteControllerModel m_remoteData;
    // The source buttons, in device order.
    std::vector<kplControllerRef<kplIGui3dTavRemoteControlButtonProController>> m_sources;
    int m_selectedButton = 0;
    kplGui3dTavRemoteControlBuilListViewProEvent m_buildListViewElement;
    kplGui3dTavRemoteControlDestroyListViewProEvent m_destroyListView;
    engine::SceneObject* m_feedbackBarObject = nullptr;
    std::unique_ptr<kplGui3dMesh> m_feedbackBar;
    kplGui3dTavRemoteControlProEvent m_onDownElementClick;
    kplGui3dTavRemoteControlProEvent m_onDownElementPointerDown;
    kplGui3dTavRemoteControlProEvent m_onDownElementPointerUp;
    kplGui3dTavRemoteControlNumericPadProEvent m_onNumberCallback;
    kplGui3dTavRemoteControlNumericPadProEvent m_onNumberUpCallback;
    kplGui3dTavRemoteControlNumericPadProEvent m_onNumberDownCallback;
    kplGui3dTavRemoteControlNavigatorProEvent m_onNavigatorEvent;
    kplGui3dTavRemoteControlNavigatorProEvent m_onNavigatorDownEvent;
    kplGui3dTavRemoteControlNavigatorProEvent m_onNavigatorUpEvent;
    float m_zHeight = 0;
};
