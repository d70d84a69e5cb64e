#pragma once
// kplIGui3dTavLoginRowProController: one saved connection in the connection lists of the
// login screens: the connection's picture tinted with its picture colour, its name in its
// title colour and a favourite star on a face that slides left over an edit button.
//
// The row persists nothing: its owner reacts to the events (stores the favourite flag,
// opens the editor, connects) and hides the edit buttons of the other rows.
#include "engine/Color32.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplEGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <memory>
#include <string>

namespace engine {
class Texture2D;
}
class LoginDataModel;
class kplIGui3dTavLoginRowProController;

// The row that raised the event.
using kplGui3dTavLoginRowProEvent = kpl::Delegate<void(kplIGui3dTavLoginRowProController* sender)>;
// The row and the star's new selected state.
using kplGui3dTavLoginRowFavoriteProEvent = kpl::Delegate<void(kplIGui3dTavLoginRowProController* sender, bool value)>;

class kplIGui3dTavLoginRowProController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dTavLoginRowProController() override = default;

    // Fills the row: the picture (none: the skin's default row picture) tinted with
    // imageColor, the name in nameColor, the star; the record `data` keeps the picture
    // given (none stays none).
    virtual void setData(const std::string& name, const std::string& ip, const std::string& username,
                         const std::string& password, std::shared_ptr<engine::Texture2D> image,
                         engine::Color32 nameColor, engine::Color32 imageColor, bool isFavourite,
                         bool isNotificationEnabled, bool isEditable, bool autoResolveIP) = 0;
    // Slides the face back over the edit button; nothing when it is hidden already.
    virtual void Hide() = 0;
    // Raised when the edit button starts to show, and when it starts to hide.
    virtual kplGui3dTavLoginRowProEvent& onShowAnimation() = 0;
    virtual kplGui3dTavLoginRowProEvent& onHideAnimation() = 0;
    // A tap on the edit button.
    virtual kplGui3dTavLoginRowProEvent& onEditClicked() = 0;
    // A tap on the star, with its new state (the star shows it already).
    virtual kplGui3dTavLoginRowFavoriteProEvent& onFavoriteClick() = 0;
    // A tap on the face.
    virtual kplGui3dTavLoginRowProEvent& onLogin() = 0;
    // The connection's name, which identifies the row.
    virtual std::string ID() const = 0;
    // The record built by the last setData; none before it.
    virtual const LoginDataModel* data() const = 0;
    // The setter applies the style at once.
    virtual ELoginRowStyle rowStyle() const = 0;
    virtual void set_rowStyle(ELoginRowStyle style) = 0;
};
