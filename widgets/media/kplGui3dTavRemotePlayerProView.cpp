// The player view of the media player panel: built on demand in a pop-up, its controls
// write the panel's state and raise the panel's events.
#include "widgets/media/kplGui3dTavRemotePlayerProController.h"

#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Texture2D.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/media/kplGui3dTavRemotePlayerProParts.h"
#include "widgets/media/kplGui3dTavSlideshowProController.h"

#include <memory>
#include <utility>

using engine::Vector3;
using EGfxState = kplGui3dButtonProControllerEGfxState;
namespace Parts = kplGui3dTavRemotePlayerProParts;

namespace {

// Starting depth of the controls. The layout places most of them again with its own constant of
// the same value, so the two should be changed together.
constexpr float kPartDepth = -0.001f;

const kplIGui3dSkinPro* Skin() { return kplGui3dPanelParts::skin(); }
// The skin is asked for on each call, so handlers that run long after the view was built use the
// current colours. White stands in when there is no skin.
engine::Color IconColor() { return Skin() ? Skin()->tavDefaultIconColor() : engine::Color::white(); }
engine::Color SelectionColor() { return Skin() ? Skin()->tavSelectionColor() : engine::Color::white(); }

// Assigning a fresh event drops the handlers the button came with. With IgnoreGfxState as the only
// one, the icon and colour set by this code are not replaced when the button's state changes.
void Freeze(kplIGui3dButtonProController* button) {
    if (!button) return;
    button->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
    button->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
}

// Makes `look` the button's only graphics handler; adding it without the reset would leave the
// earlier handlers painting as well.
void Look(kplIGui3dButtonProController* button, std::function<void(kplIGui3dButtonProController*, EGfxState)> look) {
    if (!button) return;
    button->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
    button->onGfxStateCallback() += std::move(look);
}

// Shows `texture` (whole) on an album-art button in `color`, letter-boxed into 80% of it.
void ShowPicture(kplIGui3dButtonProController* button, const std::shared_ptr<engine::Texture2D>& texture,
                 const engine::Color& color) {
    kplIGui3dItem* item = Parts::ItemOf(button);
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    if (!mesh) return;
    mesh->set_texture(texture);
    // Size and offset are reset because the mesh may still show a cell of an atlas; the picture
    // would otherwise be cropped to that cell.
    mesh->set_textureSize({1, 1});
    mesh->set_textureOffset({0, 0});
    mesh->set_color(color);
    // A missing texture or one without width or height counts as a 1 x 1 square, so no zero side
    // reaches the letter-box calculation. The item's size is used too, so callers set it before
    // calling this.
    const Vector3 picture =
        texture && texture->width() > 0 && texture->height() > 0
            ? Vector3{static_cast<float>(texture->width()), static_cast<float>(texture->height()), 0}
            : Vector3{1, 1, 0};
    mesh->set_scale(kplMathUtility::LetterBoxNormalized(item->size(), picture) * 0.8f);
    mesh->Update();
}

} // namespace

void kplGui3dTavRemotePlayerProController::OpenPlayer() { CreatePlayerController(true); }

// Does nothing while a view exists, for which m_playerControllerBase is the sign. The order of the
// steps matters: handlers read controls made earlier, stored values are restored before their
// handlers are connected, and the layout at the end needs all parts in place. The flag decides
// whether the selection starts empty and whether page changes are reported.
void kplGui3dTavRemotePlayerProController::CreatePlayerController(bool resetCurrentItemSelected) {
    if (m_playerControllerBase) return;
    kplIGui3dItem* base = m_base->item();
    if (!base) return;
    const kplIGui3dSkinPro* skin = Skin();
    // Kept as a member because on_page_changed needs it for as long as the view is open.
    m_resetCurrentItemSelected = resetCurrentItemSelected;

    // 1. pop-up
    m_playerControllerPopUp = vnFactory::CreatePopUp();
    kplIGui3dTavPopUpProController* popUp = m_playerControllerPopUp.get();
    // Returning here leaves m_playerControllerBase empty, so the next call tries again.
    if (!popUp || !popUp->item()) return;
    kplIGui3dItem& popUpItem = *popUp->item();
    popUpItem.set_name("_playerControllerPopUp");
    popUpItem.transform()->SetParent(base->transform(), true);
    popUp->set_oneItem(true);
    popUp->set_closeOnClick(true);
    // However the pop-up is closed, the references to its controls are dropped through this one
    // handler.
    m_connections.push_back(
        popUp->onClosePopUp().Connect([this](kplIGui3dTavPopUpProController*) { on_view_closed(); }));
    popUp->set_title("Unknown");
    if (skin && skin->icons()) {
        const engine::Vector4 cell = skin->icons()->Get("player");
        popUp->set_iconTexture(skin->icons()->texture());
        popUp->set_iconTextureSize({cell.x, cell.y});
        popUp->set_iconTextureOffset({cell.z, cell.w});
        popUp->set_iconColor(IconColor());
    }

    // 2. background
    m_playerControllerBase = Parts::MakeButton(popUpItem, "_playerControllerBase", 0);
    kplIGui3dButtonProController* back = m_playerControllerBase.get();
    kplIGui3dItem* bg = Parts::ItemOf(back);
    if (!bg) return;
    Freeze(back);
    if (kplIGui3dMesh* mesh = bg->mesh(); mesh && skin) {
        mesh->set_texture(skin->tavBackgroundTexture());
        mesh->set_color(skin->tavBackgroundColorB());
        mesh->set_textureSize({1, bg->size().y / vnUtility::CalculateHeightRow(0)});
        mesh->Update();
    }
    // Makes the background the content of the pop-up. From then on the layout updates the pop-up
    // first and reads the background's size afterwards.
    if (kplIGui3dListProController* list = popUp->list()) list->AddItem(back, kpl::Value{}, false);

    // 3. buttons
    auto button = [&](Button& field, const char* name, const char* icon, bool toggle) {
        // Stores the new button in the member before anything else and returns the plain pointer,
        // or null on failure, so that each use below can be guarded by a single if.
        field = Parts::MakeButton(*bg, name, kPartDepth);
        if (kplIGui3dButtonProController* b = field.get()) {
            b->set_toggle(toggle);
            Parts::SetIcon(b, icon, IconColor());
        }
        return field.get();
    };
    if (auto* b = button(m_playerControllerPlayPauseButton, "_playerControllerPlayPauseButton", "play", true)) {
        // The icon shows what a tap will do: "pause" while selected, which means playing, and
        // "play" otherwise. The last state lives behind a shared pointer so that copies of this
        // handler share it and it can be changed from a lambda that is not mutable.
        Look(b, [this, shown = std::make_shared<bool>(false)](kplIGui3dButtonProController* sender, EGfxState s) {
            const bool play = s == EGfxState::Selected;
            Parts::SetIcon(sender, play ? "pause" : "play", IconColor());
            // The look can be reported repeatedly for one state, so the player state is written
            // only when it flips. Starting from false, Selected writes Play, a second Selected
            // writes nothing, and the next other state writes Pause. Writing each time would
            // overwrite a state set elsewhere in between.
            if (std::exchange(*shown, play) != play)
                m_playerState = play ? ERemotePlayerCurrentState::Play : ERemotePlayerCurrentState::Pause;
        });
        m_connections.push_back(
            b->onClickedCallback().Connect([this](kplIGui3dButtonProController*) { m_onPlayerChangeState(); }));
    }
    auto transport = [&](Button& field, const char* name, const char* icon, kplGui3dTavRemotePlayerProEvent& event) {
        if (auto* b = button(field, name, icon, false)) {
            // The handler keeps its own string for the icon, as it outlives this call.
            Look(b, [icon = std::string(icon)](kplIGui3dButtonProController* sender, EGfxState s) {
                Parts::SetIcon(sender, icon, s == EGfxState::Selected ? SelectionColor() : IconColor());
            });
            // The event is captured by reference and is used long after this lambda has returned,
            // so only members of the panel may be passed, not local events.
            m_connections.push_back(
                b->onClickedCallback().Connect([&event](kplIGui3dButtonProController*) { event(); }));
        }
    };
    transport(m_playerControllerNextButton, "_playerControllerNextButton", "next", m_onNextButtonClicked);
    transport(m_playerControllerPreviousButton, "_playerControllerPreviousButton", "previous",
              m_onPreviousButtonClicked);
    if (auto* b = button(m_playerControllerRepeatButton, "_playerControllerRepeatButton", "repeat", false)) {
        // Repeat has three states, which a toggle cannot hold, so it is a plain button with the
        // state in m_repeatState. The freeze keeps the colour chosen by setRepeatButtonState from
        // being painted over.
        Freeze(b);
        m_connections.push_back(
            b->onClickedCallback().Connect([this](kplIGui3dButtonProController*) { on_repeat_tapped(); }));
    }
    if (auto* b = button(m_playerControllerShuffleButton, "_playerControllerShuffleButton", "shuffle", true)) {
        // Only the colour tells on from off. Whether shuffle is on is not stored separately;
        // refreshPlayerMode reads it from the button's selection.
        Look(b, [](kplIGui3dButtonProController* sender, EGfxState s) {
            Parts::SetColor(sender, s == EGfxState::Selected ? SelectionColor() : IconColor());
        });
        m_connections.push_back(
            b->onClickedCallback().Connect([this](kplIGui3dButtonProController*) { refreshPlayerMode(); }));
    }
    if (auto* b = button(m_playerControllerMuteButton, "_playerControllerMuteButton", "mute", true)) {
        Look(b, [this](kplIGui3dButtonProController* sender, EGfxState s) {
            // The slider is made after this button, so a look reported in between finds none and
            // counts the volume as 0.
            const float v = m_playerControllerVolumeSlider ? m_playerControllerVolumeSlider->value() : 0;
            Parts::SetIcon(sender, s == EGfxState::Selected ? "mute" : VolumeIcon(v), IconColor());
        });
        m_connections.push_back(b->onClickedCallback().Connect([this](kplIGui3dButtonProController* sender) {
            // The new value is stored before the event is raised, so listeners read the state
            // after the tap.
            m_muteValue = sender->selected();
            m_onMuteValueChange();
        }));
    }

    // 4. time bar: display only
    m_playerControllerTimingSlider = Parts::MakeSlider(*bg, "_playerControllerTimingSlider", kPartDepth);
    if (kplIGui3dSliderProController* s = m_playerControllerTimingSlider.get()) {
        // The slider's own mesh is made clear and its handle switched off; no change handler is
        // connected, so moving it would have no effect on the panel's state.
        if (kplIGui3dMesh* mesh = s->item()->mesh()) {
            mesh->set_color(engine::Color::clear());
            mesh->Update();
        }
        if (kplIGui3dItem* handle = Parts::ItemOf(s->handler())) handle->set_isActive(false);
    }

    // 5. volume
    m_playerControllerVolumeSlider = Parts::MakeSlider(*bg, "_playerControllerVolumeSlider", kPartDepth);
    if (kplIGui3dSliderProController* s = m_playerControllerVolumeSlider.get()) {
        // The range is set before the value, and the stored volume is put in before the change
        // handler is connected below. Connecting first would make opening the view look like a
        // volume change and raise the volume and mute events.
        s->set_min(0);
        s->set_step(1);
        s->set_max(100);
        s->SetValue(m_volumeSlider);
        if (kplIGui3dMesh* mesh = s->item()->mesh()) {
            mesh->set_color(engine::Color::clear());
            mesh->Update();
        }
        m_connections.push_back(s->onChangeCallback().Connect(
            [this](kplIGui3dSliderProController* sender) { on_volume_changed(sender->value()); }));
        // The button starts unselected with the icon for the restored volume; m_muteValue is not
        // touched by this.
        if (kplIGui3dButtonProController* mute = m_playerControllerMuteButton.get()) {
            mute->set_selected(false);
            Parts::SetIcon(mute, VolumeIcon(s->value()), IconColor());
        }
    }

    // 6. slideshow
    m_songsSlideshow = vnFactory::CreateSlideshow("_songsSlideshow");
    kplIGui3dTavSlideshowProController* show = m_songsSlideshow.get();
    kplIGui3dItem* showItem = Parts::ItemOf(show);
    if (showItem) {
        showItem->set_name("_songsSlideshow");
        showItem->transform()->SetParent(bg->transform(), false);
        Parts::SetLocal(showItem, {0, 0, kPartDepth});
        showItem->set_layer(bg->layer());
        show->set_mode(kplGui3dTavSlideshowProControllerEMode::Translate);
        if (kplIGui3dMesh* mesh = showItem->mesh()) {
            mesh->set_color(engine::Color::clear());
            mesh->Update();
        }
        // Gives the slideshow one page to show until the real tabs are added.
        show->AddTab("default");
    }
    // -1 means that no item is selected, so the first page reported, even page 0, counts as a
    // change.
    if (resetCurrentItemSelected) m_itemSelected = -1;

    // 7. album art
    for (Button* art : {&m_oItem1, &m_oItem2}) {
        *art = Parts::MakeButton(*bg, art == &m_oItem1 ? "oItem1" : "oItem2", kPartDepth);
        kplIGui3dItem* item = Parts::ItemOf(art->get());
        if (!item || !showItem) continue;
        Freeze(art->get());
        // The art is placed in scene coordinates a little in front of the slideshow and only then
        // moved under it. The parent is changed last with true so that this position is kept.
        item->transform()->set_position(showItem->transform()->position() + Vector3{0, 0, -0.005f});
        // Has to come before ShowPicture, which fits the picture to the item's size.
        item->set_size(show->visibleSize());
        ShowPicture(art->get(), skin ? skin->tavAlbumTexture() : nullptr, IconColor());
        item->transform()->SetParent(showItem->transform(), true);
    }

    // 8. slideshow handlers
    if (show) {
        // All handlers are connected before the current page is set and the slideshow updated, so
        // a change raised by either of these already reaches them.
        m_connections.push_back(
            show->onChangedCallback().Connect([this](kplIGui3dTavSlideshowProController*) { on_page_changed(); }));
        m_connections.push_back(show->onInteractStartCallback().Connect(
            [this](kplIGui3dTavSlideshowProController*, const std::array<int, 2>& i, const std::array<float, 2>& d,
                   const std::array<float, 2>& p,
                   const std::array<engine::Quaternion, 2>& r) { on_album_start(i, d, p, r); }));
        // Steps and the end of a drag share one method; the last argument tells them apart,
        // because only the end is animated.
        m_connections.push_back(show->onInteractCallback().Connect(
            [this](kplIGui3dTavSlideshowProController*, const std::array<int, 2>& i, const std::array<float, 2>& d,
                   const std::array<float, 2>& p,
                   const std::array<engine::Quaternion, 2>& r) { on_album_step(i, d, p, r, false); }));
        m_connections.push_back(show->onInteractEndCallback().Connect(
            [this](kplIGui3dTavSlideshowProController*, const std::array<int, 2>& i, const std::array<float, 2>& d,
                   const std::array<float, 2>& p,
                   const std::array<engine::Quaternion, 2>& r) { on_album_step(i, d, p, r, true); }));
        // With the reset this is -1; otherwise the view opens on the item that was selected
        // before.
        show->set_currentID(m_itemSelected);
        show->Update();
        if (showItem) showItem->Show(true, true, 0, true);
    }

    // 9. texts
    m_playerControllerTitle = Parts::MakeText(*bg, "_playerControllerTitle", kPartDepth, "Unknown", false);
    m_playerControllerArtist = Parts::MakeText(*bg, "_playerControllerArtist", kPartDepth, "Unknown", false);
    // The durations start at zero and the names at "Unknown" until they are filled in. None of the
    // texts has its size yet; the layout that follows gives it, so it has to remain the last step.
    m_playerControllerTotalDurationText =
        Parts::MakeText(*bg, "_playerControllerTotalDurationText", kPartDepth, "00:00:00", false);
    m_playerControllerCurrentDurationText =
        Parts::MakeText(*bg, "_playerControllerCurrentDurationText", kPartDepth, "00:00:00", false);

    // 10.
    update_presentation();
}

// Dropping m_playerControllerBase is what lets the next CreatePlayerController build a new view
// and makes setRepeatButtonState and refreshPlayerMode return early. Volume, mute, repeat, mode
// and selected item belong to the panel and are kept. A control added to the view needs its
// reference cleared here too.
void kplGui3dTavRemotePlayerProController::on_view_closed() {
    m_songsSlideshow = {};
    m_oItem1 = {};
    m_oItem2 = {};
    m_playerControllerPlayPauseButton = {};
    m_playerControllerNextButton = {};
    m_playerControllerPreviousButton = {};
    m_playerControllerRepeatButton = {};
    m_playerControllerShuffleButton = {};
    m_playerControllerMuteButton = {};
    m_playerControllerTimingSlider = {};
    m_playerControllerVolumeSlider = {};
    m_playerControllerTitle = {};
    m_playerControllerArtist = {};
    m_playerControllerCurrentDurationText = {};
    m_playerControllerTotalDurationText = {};
    m_playerControllerPopUp = {};
    m_playerControllerBase = {};
}

// Runs for both the user's moves and values set by the panel itself. A move to 0 stores 0, reports
// the volume, sets mute, reports it and shows the selected mute icon; a move to 40 clears mute and
// shows the icon for 40.
void kplGui3dTavRemotePlayerProController::on_volume_changed(float value) {
    m_volumeSlider = value;
    const char* icon = VolumeIcon(value);
    // While m_settingVolume is on, the events are not raised but noted in m_volumeMoved and
    // m_muteMoved, so whoever set the flag can tell what changed.
    if (m_settingVolume)
        m_volumeMoved = true;
    else
        m_onVolumeSliderValueChange();
    // Mute follows the volume: exactly 0 is muted, anything else is not. The mute event therefore
    // accompanies each volume change, even if the mute value is the same as before.
    m_muteValue = value == 0;
    if (m_muteValue) icon = "mute";
    if (m_settingVolume)
        m_muteMoved = true;
    else
        m_onMuteValueChange();
    if (kplIGui3dButtonProController* mute = m_playerControllerMuteButton.get()) {
        // Deselecting first gives a known start, then the icon is set, and the selection returns
        // only for volume 0. Since changing the selection can run the button's look handler, the
        // icon is written after the deselection.
        mute->set_selected(false);
        Parts::SetIcon(mute, icon, IconColor());
        if (m_muteValue) mute->set_selected(true);
    }
}

void kplGui3dTavRemotePlayerProController::on_page_changed() {
    kplIGui3dTavSlideshowProController* show = m_songsSlideshow.get();
    if (!show) return;
    const int page = show->currentID();
    engine::Log::Info(std::to_string(page) + " -- " + std::to_string(m_itemSelected));
    // Page changes count only for a view opened with the reset. After OpenPlayer the selection is
    // -1: page 0 stores 0 and raises the event, and page 0 again does nothing. In a view opened
    // without it the selection stays as it was.
    if (page != m_itemSelected && m_resetCurrentItemSelected) {
        // Stored before the event, so listeners read the new item and a repeated report of the
        // same page stops at the check above.
        m_itemSelected = page;
        m_onItemSelectedChange();
    }
}

void kplGui3dTavRemotePlayerProController::on_repeat_tapped() {
    // Steps 0, 1, 2 and back to 0; a value outside this range also goes to 0.
    m_repeatState = m_repeatState == 0 ? 1 : m_repeatState == 1 ? 2 : 0;
    setRepeatButtonState();
    refreshPlayerMode();
}

void kplGui3dTavRemotePlayerProController::setRepeatButtonState() {
    kplIGui3dButtonProController* repeat = m_playerControllerRepeatButton.get();
    if (!m_playerControllerBase || !repeat) return;
    // State 0 is "repeat" in the normal colour, 1 the same icon in the selection colour, and 2
    // "repeat_one" in the selection colour.
    Parts::SetIcon(repeat, m_repeatState == 2 ? "repeat_one" : "repeat",
                   m_repeatState == 0 ? IconColor() : SelectionColor());
}

// Combines the shuffle button and m_repeatState into one mode and raises the event on each call,
// even when the mode is unchanged. With the view closed there is no button to read, so the mode
// stays as it is.
void kplGui3dTavRemotePlayerProController::refreshPlayerMode() {
    kplIGui3dButtonProController* shuffle = m_playerControllerShuffleButton.get();
    if (!m_playerControllerBase || !shuffle) return;
    using M = ERemotePlayerCurrentMode;
    // Both tables are indexed by the repeat state, so their order must match it. State 1 gives
    // RepeatAll without shuffle and ShuffleRepeat with it; state 2 gives RepeatOne or
    // ShuffleRepeatOne.
    static constexpr M kOff[3] = {M::Normal, M::RepeatAll, M::RepeatOne};
    static constexpr M kOn[3] = {M::ShuffleNoRepeat, M::ShuffleRepeat, M::ShuffleRepeatOne};
    // A repeat state outside 0 to 2 is read as 0, which keeps the index inside the tables.
    const int r = m_repeatState >= 0 && m_repeatState <= 2 ? m_repeatState : 0;
    m_playerMode = shuffle->selected() ? kOn[r] : kOff[r];
    m_onPlayerChangeMode();
}

// Prepares both art buttons at the start of a drag. The pictures are chosen only here;
// on_album_step afterwards just moves, turns and fades the buttons.
void kplGui3dTavRemotePlayerProController::on_album_start(const std::array<int, 2>& indices,
                                                          const std::array<float, 2>& deltas,
                                                          const std::array<float, 2>& positions,
                                                          const std::array<engine::Quaternion, 2>& rotations) {
    kplIGui3dTavSlideshowProController* show = m_songsSlideshow.get();
    if (!show) return;
    const kplIGui3dSkinPro* skin = Skin();
    const std::shared_ptr<engine::Texture2D> placeholder = skin ? skin->tavAlbumTexture() : nullptr;
    const int current = show->currentID();
    // The pictures are used only if there is exactly one per tab. While the counts differ an index
    // could point to the wrong song, so both buttons show the placeholder.
    const bool matching = static_cast<int>(m_tabsImage.size()) == show->tabsCount();
    Button* arts[2] = {&m_oItem1, &m_oItem2};
    for (int slot = 0; slot < 2; ++slot) {
        kplIGui3dButtonProController* art = arts[slot]->get();
        kplIGui3dItem* item = Parts::ItemOf(art);
        if (!item) continue;
        item->set_isActive(true);
        art->set_label("");
        // An index of -1 means that the slot has no page, so its button is hidden.
        item->set_isActive(indices[slot] != -1);
        item->set_transparency(deltas[slot]);
        item->set_size(show->visibleSize());
        // Even pages belong to the first button and odd ones to the second. With page 3 current,
        // the second gets the picture of page 3 and the first the placeholder; with -1 neither
        // matches.
        const bool mine = current >= 0 && (current % 2 == 0) == (slot == 0);
        std::shared_ptr<engine::Texture2D> picture;
        if (mine && matching && current < static_cast<int>(m_tabsImage.size()))
            picture = m_tabsImage[static_cast<std::size_t>(current)];
        // The list may still hold a texture that has been destroyed, which is treated like a
        // missing one. Real pictures are drawn in white, the placeholder in the icon colour.
        if (picture && !picture->isDestroyed())
            ShowPicture(art, picture, engine::Color::white());
        else
            ShowPicture(art, placeholder, IconColor());
        if (kplIGui3dItem* bg = Parts::ItemOf(m_playerControllerBase.get())) item->set_layer(bg->layer());
        const Vector3 p = item->transform()->position();
        // The slideshow supplies only x, in scene coordinates; y and z stay as they are, which
        // keeps the art in front of the slideshow.
        item->transform()->set_position({positions[slot], p.y, p.z});
        item->transform()->set_rotation(rotations[slot]);
    }
}

void kplGui3dTavRemotePlayerProController::on_album_step(const std::array<int, 2>& indices,
                                                         const std::array<float, 2>& deltas,
                                                         const std::array<float, 2>& positions,
                                                         const std::array<engine::Quaternion, 2>& rotations, bool end) {
    Button* arts[2] = {&m_oItem1, &m_oItem2};
    for (int slot = 0; slot < 2; ++slot) {
        kplIGui3dItem* item = Parts::ItemOf(arts[slot]->get());
        if (!item) continue;
        // The item is named after the page index it currently stands for, replacing the name from
        // its creation.
        item->set_name(std::to_string(indices[slot]));
        const bool active = indices[slot] != -1;
        item->set_isActive(active);
        item->set_transparency(deltas[slot]);
        const Vector3 p = item->transform()->position();
        const Vector3 to{positions[slot], p.y, p.z};
        // During the drag the art is set directly so that it follows without delay. At the end a
        // visible button glides to its final place and angle in half a second, while a hidden one
        // is simply put there.
        if (end && active) {
            item->TranslateInTime(to, 0.5f);
            item->RotateInTime(rotations[slot], 0.5f);
        } else {
            item->transform()->set_position(to);
            item->transform()->set_rotation(rotations[slot]);
        }
    }
}
