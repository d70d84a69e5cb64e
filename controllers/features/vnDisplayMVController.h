#pragma once
// vnDisplayMVController: the frame every display and feature controller stands on. It
// holds the node, the server client, the widget and the scene controller (none of them
// owned), and the handlers a member picks by its variants:
//
//   edit mode  NotFollowed | Marking (confirm-action bar hidden first; Favorites marks the
//              rows whose reference is in the favourites being filled) | TimerOnly |
//              NormalOnly (only ever leaves timer mode)
//   options    None | EditOnly (EditUI opens the interface editor) | FavouriteAndEdit
//              (Favorites also adds the node to the favourites and shows the bar)
//
// The timer mode each mode gives (TimerModeFor) is the same rule the actuator
// controllers follow. A member's constructor runs the construction steps it takes, in
// its order (follow_edit_mode, follow_behaviour, follow_value, show_waiting,
// compute_behaviour, follow_options, follow_reload); every handler is held as a token,
// so a construction that throws leaves none behind, and Destroy releases all of them
// (the widget's included), runs the member's own release and drops the references.
// Destroy never throws and may run twice.
//
// A member whose pop-up or panel must close when the page is cleaned gives
// follow_reload the closing step; Destroy closes it the same way and removes the
// handler, so the static event never reaches a destroyed controller.
//
// A server value and the node's own rules reach the widget at once, or, while its list
// keeps the row out of view, when it comes into view (vnRowOutOfView); after_value runs
// at once either way.
//
// Main thread only.
#include "controllers/actuators/IBaseMVController.h"
#include "controllers/actuators/vnRowOutOfView.h"
#include "platform/Delegate.h"
#include "scene/SceneGraph.h"
#include "toolkit/core/EEditMode.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"

#include <functional>
#include <optional>
#include <string>

class vnISceneController;
namespace kpl::Ruvo {
class ITavClientController;
}

class vnDisplayMVController : public IBaseMVController {
public:
    using Node = kpl::Ruvo::SceneGraph::Base;
    using EChanger = kpl::Ruvo::SceneGraph::EChanger;

    enum class EEditModeVariant { NotFollowed, Marking, TimerOnly, NormalOnly };
    enum class EOptionsVariant { None, EditOnly, FavouriteAndEdit };
    struct Variant {
        EEditModeVariant editMode = EEditModeVariant::NotFollowed;
        EOptionsVariant options = EOptionsVariant::None;
    };

    // The widget's timer mode in `mode` for a variant; none leaves it as it was.
    static std::optional<bool> TimerModeFor(EEditModeVariant variant, EEditMode mode);
    // Whether the favourites being filled hold a node with `node`'s reference (false
    // without a scene controller or favourites node).
    static bool IsInFavourites(const vnISceneController* sceneController, const Node& node);

    ~vnDisplayMVController() override;
    vnDisplayMVController(const vnDisplayMVController&) = delete;
    vnDisplayMVController& operator=(const vnDisplayMVController&) = delete;

    void Destroy() final;
    void UpdatePresentation() override;
    std::string referenceID() const override;
    kplIGui3dBaseController* baseGfx() const override { return m_gfx; }
    Node* nodeBase() const override { return m_node; }
    kpl::Ruvo::ITavClientController* Tav() const { return m_tav; }
    vnISceneController* sceneController() const { return m_sceneController; }
    // Widget, client and node set.
    bool isValid() const { return m_gfx && m_tav && m_node; }

    // The handlers.
    void onChangeEditMode(EEditMode mode);
    void onValueChangeCallback(Node* sender, EChanger changer);
    void onGuiBehaviourChangeCallback(Node* sender);
    void onBuildOptions();
    // The editor's remove: the node leaves its parent (the scene keeps it) and the page
    // is rebuilt when a scene controller is set.
    void onRemove();

protected:
    vnDisplayMVController(Variant variant, Node* node, kpl::Ruvo::ITavClientController* tav,
                          kplIGui3dBaseController* gfx, vnISceneController* sceneController);

    // ---- construction steps
    // Applies the current edit mode, then follows it.
    void follow_edit_mode();
    // Node and widget set (the later steps need both).
    bool has_node_and_widget() const { return m_node && m_gfx; }
    void follow_behaviour();
    void follow_value();
    // The feedback bar shows whether the node waits for the server.
    void show_waiting();
    void compute_behaviour();
    void follow_options(kplGui3dTavRowChildComponentProEvent& event);
    void follow_reload(std::function<void()> close);

    // ---- what differs by widget
    virtual void set_timer_mode(bool) {}
    virtual void set_confirm_bar(bool) {}
    virtual void set_feedback_bar(bool) {}
    // Hide, disable and blink from the sender.
    virtual void apply_behaviour(const Node& sender) = 0;
    // The widget shows the node's value (a server value arrived).
    virtual void show_value() {}
    // Runs after the value handler's branch, for every changer value.
    virtual void after_value(EChanger) {}
    // The sender is of the member's node kind.
    virtual bool is_kind(const Node&) const { return true; }
    // Runs after the variant's steps of the edit-mode handler.
    virtual void after_edit_mode(EEditMode) {}
    virtual bool remove_button_active() const { return true; }
    // A favourite tap shows the confirm-action bar.
    virtual bool confirm_on_favourite() const { return true; }
    // The member's own release (its pop-up) and dropping its typed references.
    virtual void on_destroy() {}

    Node* m_node = nullptr;
    kpl::Ruvo::ITavClientController* m_tav = nullptr;
    kplIGui3dBaseController* m_gfx = nullptr;
    vnISceneController* m_sceneController = nullptr;

private:
    // What a server value and the node's rules show (held while the row is out of view).
    void show_answer();
    void bind_out_of_view();

    Variant m_variant;
    vnRowOutOfView m_outOfView;
    bool m_outOfViewBound = false;
    std::function<void()> m_close;
    kpl::ScopedConnection m_editModeConnection;
    kpl::ScopedConnection m_behaviourConnection;
    kpl::ScopedConnection m_valueConnection;
    kpl::ScopedConnection m_optionsConnection;
    kpl::ScopedConnection m_reloadConnection;
};
