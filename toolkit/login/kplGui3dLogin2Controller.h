#pragma once
// kplGui3dLogin2Controller: the classic connection list. A title bar "_titleBar" (0.2
// high, with a left, a centre "logo" and a right button) over a vertically scrolling
// classic list "_loginList" of connection rows (kplGui3dLogin2ItemController, 0.4 high,
// the newest at the bottom), and one connection editor "_sharedLoginItemView" that the
// rows share. The list stores nothing: its owner keeps the connections and learns of
// every change through the six callbacks.
//
// - A tap on a row raises stop (the row that was current, possibly none) and then start
//   (the tapped row).
// - The right button adds a row "New Account" (made unique) and opens the editor on it,
//   or in Edit mode deletes the edited row: the edits are discarded, the row is reported
//   with its record from before the edit (onRemoveCallback) and destroyed.
// - The left button saves the edited row: a row whose name was empty before is reported
//   as added, any other as changed with its earlier record; a cleared name falls back
//   to the earlier one, and a name another row has gets "*" appended until unique.
// - RemoveLogin removes the first row of that name, reports it, destroys it and forgets
//   it as the current or previous row (an open editor on it is closed first).
// - A tap on the logo shows the app-information panel (version, maker and the maker's
//   web address of the edition settings); a long press shows the log-forwarding field
//   ("host:port"; a port that is not a number up to 65535, or none, is 10000; an empty
//   text stops the forwarding).
//
// Layout (size and screen changes), for W x H: title bar W x 0.2, the list W x (H - 0.2)
// just below it, every row W wide. Main thread only.
#include "engine/Handle.h"
#include "platform/Delegate.h"
#include "toolkit/classic/kplIGui3dBarController.h"
#include "toolkit/classic/kplIGui3dTextController.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/login/kplIGui3dLogin2Controller.h"
#include "toolkit/login/kplLogin2ItemProperties.h"

#include <memory>
#include <string>

namespace engine {
class SceneObject;
}

class kplGui3dItem;
class kplGui3dList;
class kplGui3dMeshText;
class kplIGui3dButtonProController;
class kplIGui3dListController;

class kplGui3dLogin2Controller final : public kplIGui3dLogin2Controller {
public:
    static constexpr const char* kDefaultName = "New Account";
    static constexpr float kRowHeight = 0.4f;
    static constexpr float kTitleBarHeight = 0.2f;
    static constexpr std::uint16_t kDefaultForwardPort = 10000;

    kplGui3dLogin2Controller();
    ~kplGui3dLogin2Controller() override;
    kplGui3dLogin2Controller(const kplGui3dLogin2Controller&) = delete;
    kplGui3dLogin2Controller& operator=(const kplGui3dLogin2Controller&) = delete;

    // Builds the list on `oObj` (the shell's object, or an embedding widget's own).
    void onAwake(engine::SceneObject* oObj);
    void onDestroy();

    kplIGui3dLogin2ItemViewController* sharedItemView() const override;
    kplIGui3dLogin2ItemController* currentLogin() const override { return m_currentLogin; }
    kplIGui3dLogin2ItemController* previousLogin() const override { return m_previousLogin; }
    kplIGui3dBarController* titleBar() const override { return m_titleBar.get(); }
    void SetTitleBarMode(ELogin2TitelBarMode eMode) override;
    void SetLoginFavorite(kplIGui3dLogin2ItemController* oItem) override;
    kplIGui3dLogin2ItemController* AddLogin(std::shared_ptr<kplLogin2ItemProperties> itemProperties) override;
    bool RemoveLogin(const std::string& name) override;
    kplLogin2OnCallback& onAddCallback() override { return m_onAddCallback; }
    kplLogin2OnCallback& onRemoveCallback() override { return m_onRemoveCallback; }
    kplLogin2OnChangedCallback& onChangedCallback() override { return m_onChangedCallback; }
    kplLogin2OnCallback& onFavoriteCallback() override { return m_onFavoriteCallback; }
    kplLogin2OnCallback& onStartLoginCallback() override { return m_onStartLoginCallback; }
    kplLogin2OnCallback& onStopLoginCallback() override { return m_onStopLoginCallback; }

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override;

    ELogin2TitelBarMode titleBarMode() const { return m_eTitleBarMode; }
    // The rows in list order.
    std::vector<kplIGui3dLogin2ItemController*> rows() const;
    kplIGui3dListController* list() const;
    // The two panels of the logo (tests, screenshots): shown on a tap and a long press.
    void ShowAppInformation();
    void ShowLogForwarding();
    kplIGui3dButtonProController* appInformation() const { return m_infoView.get(); }
    kplIGui3dTextController* logForwarding() const { return m_forwardField.get(); }
    // The label of the app-information panel.
    static std::string AppInformationText();

private:
    void update_presentation();
    std::string ensure_no_duplicate_name(const kplIGui3dLogin2ItemController* item, std::string name) const;
    void onRowLogin(kplIGui3dLogin2ItemController* row);
    void onLeftClicked();
    void onRightClicked();
    void apply_log_forwarding(kplIGui3dTextController* field);
    void restore_current_name();
    void forget(kplIGui3dLogin2ItemController* row);

    float m_zHeight = -2;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    engine::Handle<kplGui3dList> m_loginList;
    kplControllerRef<kplIGui3dLogin2ItemViewController> m_loginItemView;
    kplIGui3dLogin2ItemController* m_currentLogin = nullptr;
    kplIGui3dLogin2ItemController* m_previousLogin = nullptr;
    kplControllerRef<kplIGui3dBarController> m_titleBar;
    ELogin2TitelBarMode m_eTitleBarMode = ELogin2TitelBarMode::Normal;
    kplLogin2OnCallback m_onAddCallback;
    kplLogin2OnCallback m_onRemoveCallback;
    kplLogin2OnChangedCallback m_onChangedCallback;
    kplLogin2OnCallback m_onFavoriteCallback;
    kplLogin2OnCallback m_onStartLoginCallback;
    kplLogin2OnCallback m_onStopLoginCallback;
    kplControllerRef<kplIGui3dButtonProController> m_infoView;
    kplControllerRef<kplIGui3dTextController> m_forwardField;
};
