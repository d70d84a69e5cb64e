// The layout of the media player panel: every size from the panel's W x H, the row
// height R and, for the two full-screen overlays, the app area; the layer and the
// transparency of the panel passed to every part.
#include "widgets/media/kplGui3dTavRemotePlayerProController.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/RenderTexture.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dLineBorderProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshBorder.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/media/kplGui3dTavRemotePlayerProParts.h"
#include "widgets/media/kplGui3dTavSlideshowProController.h"

#include <algorithm>

using engine::Vector3;
using EFont = kplIGui3dAppUtility::EFontSize;
using kpl::Stage::Gui::System;
namespace Parts = kplGui3dTavRemotePlayerProParts;

namespace {

// Local z of a part inside its parent. It differs from zero so that a part and the background it
// lies on do not share one plane.
constexpr float kPartDepth = -0.001f;

// Sets only size and local position and redraws nothing, so callers follow it with Update, Scale
// or Font. A part without an item is skipped, which lets the same layout run while the player view
// is closed.
void Place(kplIGui3dBaseController* part, const Vector3& size, const Vector3& local) {
    kplIGui3dItem* item = Parts::ItemOf(part);
    if (!item) return;
    item->set_size(size);
    Parts::SetLocal(item, local);
}

// The scale is worked out from the item's present size, so this has to run after Place; called
// earlier it would fit the icon to the old size.
void Scale(kplIGui3dBaseController* part, float f) {
    kplIGui3dItem* item = Parts::ItemOf(part);
    if (kplIGui3dMesh* mesh = item ? item->mesh() : nullptr) {
        mesh->set_scale(vnUtility::CalculateScale(item->size(), f));
        mesh->Update();
    }
}

// The font is sized from the cell passed in, not from the field's own size. The field is updated
// even when it has no text mesh.
void Font(kplIGui3dTextProController* field, const Vector3& from, EFont size, float factor) {
    if (!field) return;
    if (kplIGui3dMeshText* t = field->text())
        t->set_fontSize(vnUtility::CalculateFontSize({from.x, from.y}, size, factor));
    field->Update();
}

void Layer(kplIGui3dBaseController* part, int layer) { kplGui3dPanelParts::MoveToLayer(Parts::ItemOf(part), layer); }
void Fade(kplIGui3dBaseController* part, float t) {
    if (kplIGui3dItem* item = Parts::ItemOf(part)) item->set_transparency(t);
}

// The rows of a list striped A, B, A, ...; `size` none keeps their size.
void Stripe(kplIGui3dListProController* list, const Vector3* size) {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    kplIGui3dItem* l = Parts::ItemOf(list);
    if (!list || !l || !skin) return;
    // Counts only the rows that have an item, so a skipped row does not put two stripes of the
    // same colour next to each other.
    int i = 0;
    for (kplIGui3dBaseController* row : list->children()) {
        kplIGui3dItem* item = Parts::ItemOf(row);
        if (!item) continue;
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_color(i % 2 == 0 ? skin->tavBackgroundColorA() : skin->tavBackgroundColorB());
            mesh->Update();
        }
        if (size) item->set_size(*size);
        // Layer and transparency come from the list, so rows added after the last move_to_layer or
        // set_transparency catch up here.
        item->set_layer(l->layer());
        item->set_transparency(l->transparency());
        row->Update();
        ++i;
    }
}

} // namespace

// Pure arithmetic on the background's size, with y running from 0 at the top edge to -bh at the
// bottom. For 400 x 600, S is 80 x 80, the volume row lies at -520, the buttons at -440 and the
// times at -360. For 800 x 400, S is 80 x 50 and the button row starts at x = 200.
kplGui3dTavRemotePlayerProController::ViewLayout kplGui3dTavRemotePlayerProController::PlayerViewLayout(float bw,
                                                                                                        float bh) {
    ViewLayout v{};
    // portrait or square: a square of a fifth of the width; landscape: a fifth of the
    // height wide and an eighth high
    v.S = bw <= bh ? Vector3{bw / 5, bw * 0.5f / 2.5f, 0} : Vector3{bh / 5, bh * 0.5f * 0.25f, 0};
    const Vector3 S = v.S;
    // The rows are stacked from the bottom upwards: volume, transport buttons, times, artist,
    // title. A part hangs down from its y, so the lowest row starts one cell height above the
    // bottom edge.
    v.volumeY = -(bh - S.y);
    v.transportY = -(bh - 2 * S.y);
    // Centres the five buttons. In portrait they fill the width, so the margin is 0 and max keeps
    // a rounding error from turning it negative; in landscape they take bh in all, which is less
    // than bw.
    v.transportX = std::max(0.f, (bw - 5 * S.x) / 2);
    v.timeY = -(bh - 3 * S.y);
    v.lineSize = {bw, S.y / 1.5f, 0};
    v.artistY = v.timeY + S.y / 1.5f;
    v.titleY = v.artistY + S.y / 1.5f;
    v.barSize = {bw - 2 * S.x, S.y, 0};
    // The slideshow gets what the rows leave. Its height equals -titleY, so it ends exactly where
    // the title line begins: with 400 x 600 both are about 253.3.
    v.slideshowSize = {bw, bh - 3 * S.y - 2 * S.y / 1.5f, 0};
    return v;
}

// Works from the outside in: the bars come first, then what sits in them, then the lists and the
// player view. Without a base item or either bar nothing is laid out. It can be called again at
// any time the panel's size or content changes, since each position is computed afresh.
void kplGui3dTavRemotePlayerProController::update_presentation() {
    kplIGui3dItem* base = m_base->item();
    if (!base || !m_upBar || !m_downBar) return;
    const Vector3 size = base->size();
    const float W = size.x, H = size.y;
    const float R = vnUtility::CalculateHeightRow(0);

    // 1. background
    if (kplIGui3dMesh* mesh = base->mesh()) {
        // Ties the texture's vertical scale to the row height instead of the panel height, so the
        // pattern does not stretch with the panel: H = 600 and R = 40 give 15.
        mesh->set_textureSize({1, H / R});
        mesh->Update();
    }

    // 2. bars
    Place(m_upBar.get(), {W, R / 1.3f, 0}, {0, 0, -0.02f});
    Place(m_downBar.get(), {W, R, 0}, {0, -(H - R), -0.02f});
    m_upBar->Update();
    m_downBar->Update();
    // The title bar's size is read back after its update; its separator line and its buttons are
    // measured from it.
    const Vector3 upSize = m_upBar->item()->size();
    // One line follows the bottom edge of the title bar and the other the top edge of the lower
    // bar, so together they frame the area between the bars. Both are in the local coordinates of
    // their bar.
    m_upBarLinePoints = {Vector3{0, -upSize.y, 0}, Vector3{upSize.x, -upSize.y, 0}};
    m_downBarLinePoints = {Vector3{0, 0, 0}, Vector3{W, 0, 0}};
    // Hands the chart its own shared copies of the points and colours, so later changes to the
    // member arrays show only after the next layout.
    auto line = [](kplGui3dMeshChart* chart, const std::array<Vector3, 2>& points,
                   const std::array<engine::Color, 2>& colors) {
        if (!chart) return;
        chart->SetMixedLine(std::make_shared<std::vector<Vector3>>(points.begin(), points.end()),
                            std::make_shared<std::vector<engine::Color>>(colors.begin(), colors.end()));
    };
    line(m_upBarLine.get(), m_upBarLinePoints, m_upBarLineColors);
    line(m_downBarLine.get(), m_downBarLinePoints, m_downBarLineColors);

    // 3. now-playing bar, from the right edge leftwards
    const float b = W / 10;
    // The lower bar is divided into tenths of its width: one for the player button at the left,
    // four for the buttons at the right and the remaining five for the two texts.
    const Vector3 cell{b, R, 0};
    Place(m_downBarPlayerButton.get(), cell, {0, 0, kPartDepth});
    // Each x is derived from its right-hand neighbour. For W = 1000 and b = 100 the volume button
    // is at 900, next at 800, play at 700 and previous at 600.
    const float volumeX = W - b, nextX = volumeX - b, playX = nextX - b, previousX = playX - b;
    Place(m_downBarVolumeButton.get(), cell, {volumeX, 0, kPartDepth});
    Place(m_downBarNextButton.get(), cell, {nextX, 0, kPartDepth});
    Place(m_downBarPlayPauseButton.get(), cell, {playX, 0, kPartDepth});
    Place(m_downBarPreviousButton.get(), cell, {previousX, 0, kPartDepth});
    // q is half of the five tenths left for the texts; the time takes a third of that space and
    // the file name two thirds. With W = 1000 the time is 166.7 wide at x = 433.3 and the file
    // name 333.3 wide at x = 100, which is just where the player button ends.
    const float q = b * 5 * 0.5f;
    const float timeW = q / 1.5f, fileW = 2 * q - timeW;
    const float timeX = previousX - timeW, fileX = timeX - fileW;
    Place(m_downBarTiming.get(), {timeW, R, 0}, {timeX, 0, kPartDepth});
    Place(m_downBarInfoFile.get(), {fileW, R, 0}, {fileX, 0, kPartDepth});
    // The icons are scaled only now, because Scale reads the sizes that Place has set above.
    for (kplIGui3dButtonProController* button :
         {m_downBarPlayerButton.get(), m_downBarVolumeButton.get(), m_downBarNextButton.get(),
          m_downBarPlayPauseButton.get(), m_downBarPreviousButton.get()}) {
        Scale(button, 0.7f);
    }
    Font(m_downBarTiming.get(), {timeW, R, 0}, EFont::medium, 1);
    Font(m_downBarInfoFile.get(), {fileW, R, 0}, EFont::medium, 1);

    // 4. volume pop-out: upright over the volume button, two pixels above the bar
    const float length = H / 1.5f - R, thickness = b / 1.3f;
    const kplIGui3dOrthogonalCameraProController* camera = System::mainCamera();
    // Without a main camera the pixel size counts as 0 and the slider sits directly on the bar's
    // edge.
    const float px = camera ? camera->pixelSize().x : 0;
    // Centres the slider on its button: b = 100 gives a thickness of 76.9 and an offset of 11.5 on
    // each side. The y is positive because the slider rises from the bar instead of hanging down
    // into it.
    const Vector3 sliderAt{volumeX + (b - thickness) / 2, 2 * px, -0.01f};
    // The slider is sized lying down, length along x. The quarter turn about its corner sends the
    // length upwards and the thickness to the right, so sliderAt.x remains its left edge.
    const engine::Quaternion upright = engine::Quaternion::Euler(0, 0, 90);
    if (kplIGui3dSliderProController* s = m_downBarVolumeSlider.get()) {
        Place(s, {length, thickness, 0}, sliderAt);
        s->item()->transform()->set_localRotation(upright);
        if (kplIGui3dMesh* mesh = s->item()->mesh()) mesh->set_textureSize({1, thickness / R});
        s->Update();
    }
    // The border repeats the slider's size, place and turn, and only its depth differs. A change
    // to one of these has to be made for both.
    if (kplIGui3dLineBorderProController* border = m_downBarVolumeSliderBorder.get()) {
        Place(border, {length, thickness, 0}, sliderAt + Vector3{0, 0, -0.001f});
        border->item()->transform()->set_localRotation(upright);
        border->Update();
    }
    // Spans the whole panel, not just the slider, at a depth slightly beyond the -0.02 of the
    // bars.
    Place(m_downBarVolumeSliderEventRegion.get(), {W, H, 0}, {0, 0, -0.02f - 0.002f});

    // 5. title bar buttons
    const float tb = upSize.x < 4 * R ? upSize.x / 4 : R;
    const Vector3 titleCell{tb, upSize.y, 0};
    Place(m_browserBackButton.get(), titleCell, {0, 0, kPartDepth});
    Place(m_browserButton.get(), titleCell, {tb, 0, kPartDepth});
    Place(m_playersButton.get(), titleCell, {2 * tb, 0, kPartDepth});
    for (kplIGui3dButtonProController* button :
         {m_browserBackButton.get(), m_browserButton.get(), m_playersButton.get()}) {
        Scale(button, 0.7f);
    }

    // These follow the bars because the browse list takes its height from the bar sizes set above.
    // Each returns early when its own parts have not been built.
    layout_player_list();
    layout_browse_list();
    layout_player_view();
}

// Sizes the overlay from the app area, not from the panel. The steps are overlay, confirm button
// and list, then the backdrop, then the rows, which depend on the list's final width.
void kplGui3dTavRemotePlayerProController::layout_player_list() {
    kplIGui3dItem* overlay = Parts::ItemOf(m_playerListBase.get());
    kplIGui3dListProController* list = m_playerList.get();
    if (!overlay) return;
    const float Aw = vnScreen::AppWidth(), Ah = vnScreen::AppHeight();
    const float R = vnUtility::CalculateHeightRow(0);
    overlay->set_size({Aw, Ah, 0});
    overlay->AlignToScreen(vnScreen::AlignmentMode());
    {
        // The alignment decides x and y; only the depth is overwritten afterwards, so this has to
        // come after AlignToScreen.
        const Vector3 p = overlay->transform()->localPosition();
        overlay->transform()->set_localPosition({p.x, p.y, -1});
    }
    // The confirm button centred along the bottom edge, over the list's last row height;
    // the list centred and full height.
    const float confirmW = Aw / 1.1f;
    // For an app width of 1100 the button is 1000 wide and starts at x = 50.
    Place(m_playersButtonConfirm.get(), {confirmW, R, 0}, {(Aw - confirmW) / 2, -(Ah - R), -0.02f});
    if (list) {
        const float border = list->border() ? list->border()->thickness() : 0;
        // The list is wider than the button by its border on both sides, so that the inside of the
        // list lines up with the button. With a button of 1000 and a border of 2 the list is 1004
        // wide.
        const float listW = confirmW + 2 * border;
        Place(list, {listW, Ah, 0}, {(Aw - listW) / 2, 0, kPartDepth});
        list->Reorder(false);
    }
    kplIGui3dMesh* mesh = overlay->mesh();
    if (mesh && vnUtility::useFX()) {
        int layer = 0;
        std::shared_ptr<engine::RenderTexture> blurred;
        engine::Vector2 offset, size;
        // Layer, texture, offset and size are outputs that are used only on success. Overlay, list
        // and button then change layer together, since leaving one behind would separate it from
        // the others; on failure they all keep what they had.
        if (System::GetBluredTextureSetting(m_playerListBase.get(), layer, blurred, offset, size)) {
            overlay->set_layer(layer);
            Layer(list, layer);
            Layer(m_playersButtonConfirm.get(), layer);
            mesh->set_textureRender(blurred);
            mesh->set_textureOffset(offset);
            mesh->set_textureSize(size);
        }
        mesh->set_color(engine::Color::white());
        mesh->Update();
    } else if (mesh) {
        // Without effects both textures are cleared, so that a blurred picture from an earlier
        // layout does not stay under the plain black.
        mesh->set_textureRender(nullptr);
        mesh->set_texture(nullptr);
        mesh->set_color(engine::Color::black());
        mesh->Update();
        overlay->set_transparency(0.2f);
    }
    if (m_playersButtonConfirm) m_playersButtonConfirm->Update();
    if (list) {
        // The rows take the list's full width, border included, and one row height. Since this
        // changes their heights, the list is reordered again after the striping.
        const Vector3 rowSize{Parts::ItemOf(list)->size().x, R, 0};
        Stripe(list, &rowSize);
        list->Reorder(false);
        list->Update();
    }
}

// Relies on update_presentation having checked the base and sized both bars; it reads their items
// directly.
void kplGui3dTavRemotePlayerProController::layout_browse_list() {
    kplIGui3dItem* backdrop = Parts::ItemOf(m_browsersListBase.get());
    if (!backdrop) return;
    const Vector3 size = m_base->item()->size();
    const float upH = m_upBar->item()->size().y, downH = m_downBar->item()->size().y;
    // The list gets what the two bars leave: for a panel 600 high with R = 40 that is 600 - 30.8 -
    // 40 = 529.2, starting right below the title bar.
    const Vector3 area{size.x, size.y - upH - downH, 0};
    Place(m_browsersListBase.get(), area, {(size.x - area.x) / 2, -upH, -0.002f});
    if (kplIGui3dListProController* list = m_browsersList.get()) {
        Place(list, area, {0, 0, kPartDepth});
        list->Reorder(false);
        // Passing no size keeps the height each row already has; only colour, layer and
        // transparency are refreshed.
        Stripe(list, nullptr);
        list->Update();
    }
}

// Does nothing while the view is closed. CreatePlayerController ends with a full layout, so new
// controls get their first sizes here.
void kplGui3dTavRemotePlayerProController::layout_player_view() {
    kplIGui3dItem* bg = Parts::ItemOf(m_playerControllerBase.get());
    kplIGui3dTavPopUpProController* popUp = m_playerControllerPopUp.get();
    if (!bg || !popUp || !popUp->item()) return;
    kplIGui3dItem& pop = *popUp->item();
    const float R = vnUtility::CalculateHeightRow(0);
    const int layer = m_base->item()->layer();

    pop.set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    pop.AlignToScreen(vnScreen::AlignmentMode());
    {
        const Vector3 p = bg->transform()->localPosition();
        pop.transform()->set_localPosition({p.x, p.y, -1});
    }
    if (kplIGui3dMesh* mesh = pop.mesh()) mesh->Update();
    popUp->Update();
    pop.set_layer(layer);
    if (kplIGui3dMesh* mesh = bg->mesh()) {
        mesh->set_textureSize({1, bg->size().y / R});
        mesh->Update();
    }
    // The background is an item of the pop-up's list, so the pop-up is updated before the
    // background's size is read for the layout. Reading it earlier would lay the controls out for
    // the previous size.
    popUp->Update();

    const ViewLayout v = PlayerViewLayout(bg->size().x, bg->size().y);
    const Vector3 S = v.S, line = v.lineSize;
    const float z = kPartDepth;
    Place(m_playerControllerMuteButton.get(), S, {0, v.volumeY, z});
    // The bars leave one cell free at either end. In the time row those cells hold the current and
    // the total duration; in the volume row the left one holds the mute button and the right one
    // stays empty.
    Place(m_playerControllerVolumeSlider.get(), v.barSize, {S.x, v.volumeY, z});
    float x = v.transportX;
    // The order of this list is the order on screen from left to right, as x moves on by one cell
    // per button.
    for (kplIGui3dButtonProController* button :
         {m_playerControllerShuffleButton.get(), m_playerControllerPreviousButton.get(),
          m_playerControllerPlayPauseButton.get(), m_playerControllerNextButton.get(),
          m_playerControllerRepeatButton.get()}) {
        Place(button, S, {x, v.transportY, z});
        x += S.x;
    }
    Place(m_playerControllerCurrentDurationText.get(), S, {0, v.timeY, z});
    Place(m_playerControllerTimingSlider.get(), v.barSize, {S.x, v.timeY, z});
    Place(m_playerControllerTotalDurationText.get(), S, {S.x + v.barSize.x, v.timeY, z});
    Place(m_playerControllerArtist.get(), line, {0, v.artistY, z});
    Place(m_playerControllerTitle.get(), line, {0, v.titleY, z});
    Place(m_songsSlideshow.get(), v.slideshowSize, {0, 0, z});

    Font(m_playerControllerCurrentDurationText.get(), S, EFont::medium, 1);
    Font(m_playerControllerTotalDurationText.get(), S, EFont::medium, 1);
    Font(m_playerControllerArtist.get(), line, EFont::large, 1.2f);
    Font(m_playerControllerTitle.get(), line, EFont::large, 1.4f);
    for (kplIGui3dSliderProController* slider :
         {m_playerControllerTimingSlider.get(), m_playerControllerVolumeSlider.get()}) {
        if (!slider) continue;
        if (kplIGui3dItem* handle = Parts::ItemOf(slider->handler()))
            if (kplIGui3dMesh* mesh = handle->mesh()) {
                mesh->set_scale({0.3f, 0.3f, 0});
                mesh->Update();
            }
        slider->Update();
    }
    for (kplIGui3dButtonProController* button :
         {m_playerControllerPlayPauseButton.get(), m_playerControllerNextButton.get(),
          m_playerControllerPreviousButton.get(), m_playerControllerRepeatButton.get(),
          m_playerControllerShuffleButton.get(), m_playerControllerMuteButton.get()}) {
        Scale(button, 0.6f);
    }
    bg->set_layer(layer);
    // Pop-up and background took the panel's layer above; the controls are brought to the same one
    // here. A control added to the view belongs in this list as well as in parts().
    for (kplIGui3dBaseController* part : std::initializer_list<kplIGui3dBaseController*>{
             m_playerControllerPlayPauseButton.get(), m_playerControllerNextButton.get(),
             m_playerControllerPreviousButton.get(), m_playerControllerRepeatButton.get(),
             m_playerControllerShuffleButton.get(), m_playerControllerMuteButton.get(),
             m_playerControllerTimingSlider.get(), m_playerControllerVolumeSlider.get(), m_playerControllerTitle.get(),
             m_playerControllerArtist.get(), m_playerControllerCurrentDurationText.get(),
             m_playerControllerTotalDurationText.get(), m_songsSlideshow.get()})
        Layer(part, layer);
    // a drag of the album art under way keeps the art where the drag put it: the next
    // step or the drag's end places it
    auto* show = dynamic_cast<kplGui3dTavSlideshowProController*>(m_songsSlideshow.get());
    // This return must stay at the end, because steps placed after it would be skipped during a
    // drag. Another slideshow class makes the cast null and is updated as usual.
    if (show && show->dragging()) return;
    if (m_songsSlideshow) m_songsSlideshow->Update();
}

// The pointers do not own anything and some are null while the view is closed, so use the result
// at once and do not keep it. Separator lines, list rows and the two album art buttons are not
// included; a new part has to be added here to follow the panel's layer and transparency.
std::vector<kplIGui3dBaseController*> kplGui3dTavRemotePlayerProController::parts() const {
    return {m_upBar.get(),
            m_downBar.get(),
            m_browserBackButton.get(),
            m_browserButton.get(),
            m_playersButton.get(),
            m_downBarPlayerButton.get(),
            m_downBarPlayPauseButton.get(),
            m_downBarNextButton.get(),
            m_downBarPreviousButton.get(),
            m_downBarVolumeButton.get(),
            m_downBarVolumeSlider.get(),
            m_downBarVolumeSliderBorder.get(),
            m_downBarVolumeSliderEventRegion.get(),
            m_downBarTiming.get(),
            m_downBarInfoFile.get(),
            m_browsersListBase.get(),
            m_browsersList.get(),
            m_playerListBase.get(),
            m_playerList.get(),
            m_playersButtonConfirm.get(),
            m_playerControllerBase.get(),
            m_playerControllerPlayPauseButton.get(),
            m_playerControllerNextButton.get(),
            m_playerControllerPreviousButton.get(),
            m_playerControllerRepeatButton.get(),
            m_playerControllerShuffleButton.get(),
            m_playerControllerMuteButton.get(),
            m_playerControllerTimingSlider.get(),
            m_playerControllerVolumeSlider.get(),
            m_playerControllerTitle.get(),
            m_playerControllerArtist.get(),
            m_playerControllerCurrentDurationText.get(),
            m_playerControllerTotalDurationText.get(),
            m_songsSlideshow.get()};
}

// Lines and rows are handled apart because parts() leaves them out. The lines are charts, not
// controllers, so they are moved through their scene object.
void kplGui3dTavRemotePlayerProController::move_to_layer(int layer) {
    kplGui3dPanelParts::MoveToLayer(parts(), layer);
    for (kplGui3dMeshChart* line : {m_upBarLine.get(), m_downBarLine.get()})
        if (line) kplGui3dPanelParts::MoveToLayer(line->gameObject(), layer);
    for (kplIGui3dListProController* list : {m_browsersList.get(), m_playerList.get()})
        if (list)
            for (kplIGui3dBaseController* row : list->children()) Layer(row, layer);
}

// Covers the same three groups as move_to_layer: parts, lines and rows. A new group has to be
// added to both.
void kplGui3dTavRemotePlayerProController::set_transparency(float t) {
    kplGui3dPanelParts::SetTransparency(parts(), t);
    for (kplGui3dMeshChart* line : {m_upBarLine.get(), m_downBarLine.get()})
        if (line) line->set_transparency(t);
    for (kplIGui3dListProController* list : {m_browsersList.get(), m_playerList.get()})
        if (list)
            for (kplIGui3dBaseController* row : list->children()) Fade(row, t);
}
