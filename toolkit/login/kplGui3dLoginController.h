#pragma once
// kplGui3dLoginController: the classic connection form. A rounded panel with the title
// "Welcome", Prev and Next in its top corners, four rows of a label and a value field
// (Name, Host, User, Password: the password masked and typed on the secure keyboard) and
// Cancel and Connect filling the bottom. The records live in memory only; the host fills
// them with AddLogin and learns of every creation, change and removal by callbacks.
//
// Every button first runs the change step: when a value field was edited since the last
// press (an edit of any of the four marks the shown record), the four texts are written
// into the shown record and reported (onChangeLoginCallback, with its earlier name). Next
// and Prev then append a record typed on the empty entry (onCreateLoginCallback), remove
// a shown record whose four fields are all empty (onDeleteLoginCallback), and move.
//
// Layout (Update, size and screen changes), for W x H, r the mesh's corner radius, rows
// h = 0.1 H and t the title's height: Prev and Next ((W - 2r) 0.3333 - 0.01) / 2 wide at
// the top corners; row k (1 to 4) at y = -t - k (h + 0.01), its label (W - 2r) 0.3333 -
// 0.01 wide at x = r and its field (W - 2r) 0.6666 wide beside it; Cancel and Connect
// from 0.1 W below the last row down to r above the bottom edge. The title's font is
// three times the classic size, smaller where the title would otherwise run under Prev
// or Next: it shrinks whole into the room between them (half a classic font size from
// each), never cut. Cancel's and Connect's captions, twice the classic size, shrink
// likewise, both to the size the wider one keeps a classic size from its button's edges at. Main thread only.
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dTextController.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/login/kplIGui3dLoginController.h"

#include <memory>
#include <vector>

namespace engine {
class Component;
}

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dLoginController final : public kplIGui3dLoginController {
public:
    // One connection record.
    class Login {
    public:
        std::string name;
        std::string host;
        std::string user;
        std::string password;
    };

    kplGui3dLoginController();
    ~kplGui3dLoginController() override;
    kplGui3dLoginController(const kplGui3dLoginController&) = delete;
    kplGui3dLoginController& operator=(const kplGui3dLoginController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();
    // The shell's enable step: no button keeps a press highlight.
    void onEnable();

    kplIGui3dTextController* textName() const override { return m_txtNameValue.get(); }
    kplIGui3dTextController* textHost() const override { return m_txtHostValue.get(); }
    kplIGui3dTextController* textUser() const override { return m_txtUserValue.get(); }
    kplIGui3dTextController* textPassword() const override { return m_txtPasswordValue.get(); }
    kplIGui3dButtonController* btnOk() const override { return m_btnOk.get(); }
    kplIGui3dButtonController* btnCancel() const override { return m_btnCancel.get(); }
    kplIGui3dButtonController* btnPrev() const override { return m_btnPrev.get(); }
    kplIGui3dButtonController* btnNext() const override { return m_btnNext.get(); }
    kplLoginOnCancelCallback& onCancelCallback() override { return m_onCancelCallback; }
    kplLoginOnOkCallback& onOkCallback() override { return m_onOkCallback; }
    kplLoginOnPrevCallback& onPrevCallback() override { return m_onPrevCallback; }
    kplLoginOnNextCallback& onNextCallback() override { return m_onNextCallback; }
    kplLoginOnCreateLoginCallback& onCreateLoginCallback() override { return m_onCreateLoginCallback; }
    kplLoginOnDeleteLoginCallback& onDeleteLoginCallback() override { return m_onDeleteLoginCallback; }
    kplLoginOnChangeLoginCallback& onChangeLoginCallback() override { return m_onChangeLoginCallback; }
    int loginIndex() const override { return m_loginIndex; }
    void set_loginIndex(int value) override;
    void AddLogin(const std::string& strName, const std::string& strHost, const std::string& strUser,
                  const std::string& strPassword) override;
    void GetCurrentLogin(std::string& strName, std::string& strHost, std::string& strUser,
                         std::string& strPassword) const override;

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override { update_presentation(); }

    const std::vector<Login>& logins() const { return m_logins; }
    kplIGui3dTextController* label(int row) const;

private:
    void update_presentation();
    Login* current_login();
    void change_step();
    void create_and_remove_step();
    void login_update();
    void login_clear();
    bool fields_empty() const;
    void onBtnOk();
    void onBtnCancel();
    void onBtnNext();
    void onBtnPrev();

    std::vector<Login> m_logins;
    int m_loginIndex = 0;
    bool m_currentLoginChanged = false;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dTextController> m_txtName, m_txtHost, m_txtUser, m_txtPassword;
    kplControllerRef<kplIGui3dTextController> m_txtNameValue, m_txtHostValue, m_txtUserValue, m_txtPasswordValue;
    kplControllerRef<kplIGui3dButtonController> m_btnOk, m_btnCancel, m_btnNext, m_btnPrev;
    kplLoginOnCancelCallback m_onCancelCallback;
    kplLoginOnOkCallback m_onOkCallback;
    kplLoginOnPrevCallback m_onPrevCallback;
    kplLoginOnNextCallback m_onNextCallback;
    kplLoginOnCreateLoginCallback m_onCreateLoginCallback;
    kplLoginOnDeleteLoginCallback m_onDeleteLoginCallback;
    kplLoginOnChangeLoginCallback m_onChangeLoginCallback;
};
