#pragma once
// kplIGui3dLoginController: the classic connection form (see kplGui3dLoginController):
// one panel that pages through connection records (name, host, user, password) with
// Prev and Next, edits them in place, adds one from the empty entry behind the last,
// and ends with Connect or Cancel.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>

class kplIGui3dButtonController;
class kplIGui3dLoginController;
class kplIGui3dTextController;

using kplLoginOnOkCallback = kpl::Delegate<void(kplIGui3dLoginController* oLogin)>;
using kplLoginOnCancelCallback = kpl::Delegate<void(kplIGui3dLoginController* oLogin)>;
using kplLoginOnNextCallback = kpl::Delegate<void(kplIGui3dLoginController* oLogin)>;
using kplLoginOnPrevCallback = kpl::Delegate<void(kplIGui3dLoginController* oLogin)>;
using kplLoginOnCreateLoginCallback =
    kpl::Delegate<void(kplIGui3dLoginController* oLogin, const std::string& name, const std::string& host,
                       const std::string& user, const std::string& password)>;
using kplLoginOnDeleteLoginCallback =
    kpl::Delegate<void(kplIGui3dLoginController* oLogin, const std::string& name, const std::string& host,
                       const std::string& user, const std::string& password)>;
using kplLoginOnChangeLoginCallback =
    kpl::Delegate<void(kplIGui3dLoginController* oLogin, const std::string& changedName, const std::string& name,
                       const std::string& host, const std::string& user, const std::string& password)>;

class kplIGui3dLoginController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dLoginController() override = default;

    // the four value fields
    virtual kplIGui3dTextController* textName() const = 0;
    virtual kplIGui3dTextController* textHost() const = 0;
    virtual kplIGui3dTextController* textUser() const = 0;
    virtual kplIGui3dTextController* textPassword() const = 0;
    virtual kplIGui3dButtonController* btnOk() const = 0;
    virtual kplIGui3dButtonController* btnCancel() const = 0;
    virtual kplIGui3dButtonController* btnPrev() const = 0;
    virtual kplIGui3dButtonController* btnNext() const = 0;
    virtual kplLoginOnCancelCallback& onCancelCallback() = 0;
    virtual kplLoginOnOkCallback& onOkCallback() = 0;
    virtual kplLoginOnPrevCallback& onPrevCallback() = 0;
    virtual kplLoginOnNextCallback& onNextCallback() = 0;
    virtual kplLoginOnCreateLoginCallback& onCreateLoginCallback() = 0;
    virtual kplLoginOnDeleteLoginCallback& onDeleteLoginCallback() = 0;
    virtual kplLoginOnChangeLoginCallback& onChangeLoginCallback() = 0;
    // The shown position: a record (0 .. count - 1) or the empty entry (count).
    virtual int loginIndex() const = 0;
    // A negative value counts as 0; past the last record shows the empty entry.
    virtual void set_loginIndex(int value) = 0;
    // Appends a record; shows nothing and raises nothing.
    virtual void AddLogin(const std::string& strName, const std::string& strHost, const std::string& strUser,
                          const std::string& strPassword) = 0;
    // What the four value fields hold now.
    virtual void GetCurrentLogin(std::string& strName, std::string& strHost, std::string& strUser,
                                 std::string& strPassword) const = 0;
};
