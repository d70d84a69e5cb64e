#pragma once
// kplGui3dLoginProController: the saved-connection list of the newer widget set. It
// builds one classic connection list (kplGui3dLogin2Controller) on its own object, takes
// the click off the title bar's logo (a tap opens nothing; the long press stays) and
// turns the list's reports into records:
// - a tap on a row: onConnectLoginCallback;
// - the delete button or RemoveLogin: onRemovedLoginCallback;
// - a star: onFavoriteCallback, with the new flag;
// - a save with the left button: onChangeLoginCallback (new and earlier record; a row
//   just added with the add button reports its earlier name "New Account").
// An event without subscribers builds no record (so no picture is encoded).
//
// AddLogin reads the colours as hexadecimal RRGGBBAA (shorter text counts from the
// right); a colour that does not read falls back to white, with a log line naming the
// field, and the row is added all the same. A picture is decoded into the row; one that
// does not decode leaves the default picture, with a log line. Reports give the colours
// as eight upper-case digits and the picture as PNG (none for the skin's default row
// picture). Main thread only.
#include "toolkit/login/kplGui3dLogin2Controller.h"
#include "toolkit/login/kplIGui3dLoginProController.h"

#include <memory>

namespace engine {
class Component;
}

class kplGui3dLoginProController final : public kplIGui3dLoginProController {
public:
    using Login = kplGui3dLoginProLogin;

    kplGui3dLoginProController();
    ~kplGui3dLoginProController() override;
    kplGui3dLoginProController(const kplGui3dLoginProController&) = delete;
    kplGui3dLoginProController& operator=(const kplGui3dLoginProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    bool RemoveLogin(const std::string& connectionName) override;
    std::string AddLogin(const Login& login) override;
    kplGui3dLoginProEvent& onConnectLoginCallback() override { return m_onConnectLoginCallback; }
    kplGui3dLoginProEvent& onRemovedLoginCallback() override { return m_onRemovedLoginCallback; }
    kplGui3dLoginProEvent& onFavoriteCallback() override { return m_onFavoriteCallback; }
    kplGui3dLoginProChangeEvent& onChangeLoginCallback() override { return m_onChangeLoginCallback; }

    kplIGui3dItem* item() const override { return m_base->item(); }
    kplIGui3dMeshText* text() const override { return m_base->text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { m_base->Update(); }

    // The embedded classic list (tests, screenshots).
    kplGui3dLogin2Controller& base() const { return *m_base; }
    // The record of a row (the picture encoded as PNG).
    static Login ToLogin(const kplLogin2ItemProperties& p);
    // How many records the events built so far (each encodes its row's picture).
    int recordsBuilt() const { return m_recordsBuilt; }

private:
    Login record(const kplLogin2ItemProperties& p);

    float m_zHeight = 0;
    int m_recordsBuilt = 0;
    engine::Component* m_behaviour = nullptr;
    std::unique_ptr<kplGui3dLogin2Controller> m_base = std::make_unique<kplGui3dLogin2Controller>();
    kplGui3dLoginProEvent m_onConnectLoginCallback;
    kplGui3dLoginProEvent m_onRemovedLoginCallback;
    kplGui3dLoginProEvent m_onFavoriteCallback;
    kplGui3dLoginProChangeEvent m_onChangeLoginCallback;
};
