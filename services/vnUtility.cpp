/*
 * Holds app-wide state and works out row heights, text sizes, icon lists and the edit-mode look of
 * the home button and log bar. The state sits in one object behind S(); the controllers and the
 * session in it are borrowed pointers that are not deleted here. InstallToolkitHooks gives the
 * toolkit an AppUtility that forwards to these static functions, so panels and app measure alike.
 * CalculateHeightRow is the base measure for component sizes and the log bar, while font sizes
 * come from their box and a legibility floor taken from the main camera. Controllers, cameras and
 * the scene are looked up at each use, and their absence gives an empty or zero result or no
 * action.
 */
#include "services/vnUtility.h"

#include "core/Console.h"
#include "engine/Device.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "scene/SceneGraphScene.h"
#include "services/vnIMainController.h"
#include "services/vnIconRecipe.h"
#include "services/vnScreen.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplHIDManager.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTavLogBarProController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

using SG = kpl::Ruvo::SceneGraph;

struct State {
    bool isTimed = false;
    bool isSunriseSunsetPresent = false;
    bool isZWave = false;
    bool isUIEditable = false;
    float scaleFactor = 1.0f;
    std::string language = "en";
    kpl::Ruvo::ITavClientController* tav = nullptr;
    std::function<SG::Scene*()> scene;
    EEditMode editMode = EEditMode::Normal;
    bool useFX = true;
    std::vector<float> chronotermostatCopy;
    vnIMainController* tavModel = nullptr;
    vnIMainController* multiTAV = nullptr;
    std::vector<std::string> timers;
    vnUtilityEvent onChangeEditMode;
    bool haveNotch = false;
};

// Constructed at first use. Getters that return references point into this object, so a later
// setter call changes what an earlier caller sees through its reference.
State& S() {
    static State s;
    return s;
}

// What the toolkit's panels read of the app.
class AppUtility final : public kplIGui3dAppUtility {
public:
    float CalculateHeightRow(float screenDim) const override { return vnUtility::CalculateHeightRow(screenDim); }
    float CalculateFontSize(engine::Vector2 size, EFontSize fontScale, float addScaleFactor) const override {
        return vnUtility::CalculateFontSize(size, fontScale, addScaleFactor);
    }
    engine::Vector3 CalculateScale(engine::Vector3 componentSize, float otherScale) const override {
        return vnUtility::CalculateScale(componentSize, otherScale);
    }
    bool useFX() const override { return vnUtility::useFX(); }
    engine::Vector2 appSize() const override { return {vnScreen::AppWidth(), vnScreen::AppHeight()}; }
    kplAlignUtility::EMode alignmentMode() const override { return vnScreen::AlignmentMode(); }
    std::string Translate(const std::string& text) const override { return vnUtility::Translate(text); }
};

// The running main controller: the single-server one, else the dashboard.
vnIMainController* MainController() { return S().tavModel ? S().tavModel : S().multiTAV; }

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// A skin colour, white without a skin.
engine::Color32 SkinColor(engine::Color (kplIGui3dSkinPro::*color)() const) {
    const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    return engine::Color32(skin ? (skin->*color)() : engine::Color::white());
}

// The log bar along the bottom of the main camera's view; its height, 0 without a bar
// or a camera.
float PlaceLogBar() {
    kplIGui3dTavLogBarProController* bar = kpl::Stage::Gui::System::logBar();
    kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    kplIGui3dItem* item = bar ? bar->item() : nullptr;
    if (!item || !camera) return 0;
    // A fifth of a row: a row of 0.25 gives a bar of 0.05. SetLogBars takes the returned height
    // off the app area.
    const float height = vnUtility::CalculateHeightRow(0) * 0.2f;
    const engine::Vector3 min = camera->worldViewMin();
    item->set_size({camera->worldViewDelta().x, height, 0});
    if (engine::Transform* t = item->transform()) t->set_position({min.x, min.y + height, -9});
    return height;
}

} // namespace

// ---- start-up

void vnUtility::InstallToolkitHooks() {
    kplIGui3dAppUtility::Install(std::make_shared<AppUtility>());
    // The reader looks the flags up when it is called, so later changes to them are picked up
    // without installing it again.
    IconModel::InstallFeaturesReader([] { return IconModel::Features{isTimed(), isZWave(), isUIEditable()}; });
    // Numbers are written in the culture of the labels.
    set_textMeshesLocale(kplGui3dMeshText::locale());
}

void vnUtility::ResetStatic() {
    // Drops the onChangeEditMode handlers and the borrowed pointers along with the plain values.
    S() = State();
    reset_dictionaries();
    reset_message_box();
}

// ---- app state

bool vnUtility::isTimed() { return S().isTimed; }
void vnUtility::set_isTimed(bool v) { S().isTimed = v; }
bool vnUtility::isSunriseSunsetPresent() { return S().isSunriseSunsetPresent; }
void vnUtility::set_isSunriseSunsetPresent(bool v) { S().isSunriseSunsetPresent = v; }
bool vnUtility::isZWave() { return S().isZWave; }
void vnUtility::set_isZWave(bool v) { S().isZWave = v; }
bool vnUtility::isUIEditable() { return S().isUIEditable; }
void vnUtility::set_isUIEditable(bool v) { S().isUIEditable = v; }
const std::vector<std::string>& vnUtility::timers() { return S().timers; }
void vnUtility::set_timers(std::vector<std::string> v) { S().timers = std::move(v); }
float vnUtility::scaleFactor() { return S().scaleFactor; }
void vnUtility::set_scaleFactor(float v) { S().scaleFactor = v; }
const std::string& vnUtility::Language() { return S().language; }
void vnUtility::set_Language(std::string v) { S().language = std::move(v); }
bool vnUtility::useFX() { return S().useFX; }
void vnUtility::set_useFX(bool v) { S().useFX = v; }
const std::vector<float>& vnUtility::chronotermostatCopy() { return S().chronotermostatCopy; }
void vnUtility::set_chronotermostatCopy(std::vector<float> v) { S().chronotermostatCopy = std::move(v); }
vnIMainController* vnUtility::tav_model() { return S().tavModel; }
void vnUtility::set_tav_model(vnIMainController* v) { S().tavModel = v; }
vnIMainController* vnUtility::multiTAV() { return S().multiTAV; }
void vnUtility::set_multiTAV(vnIMainController* v) { S().multiTAV = v; }

kpl::Ruvo::ITavClientController* vnUtility::tavController() { return S().tav; }

void vnUtility::set_session(kpl::Ruvo::ITavClientController* tav, SceneReader scene) {
    S().tav = tav;
    // Without a client controller the reader is dropped too, so whatever it captured is released
    // when the session ends.
    S().scene = tav ? std::move(scene) : SceneReader();
}

// Needs both the client controller and a reader, and asks the reader anew at each call, so the
// result should be fetched again rather than kept.
SG::Scene* vnUtility::loaded_scene() { return S().tav && S().scene ? S().scene() : nullptr; }

EEditMode vnUtility::editMode() { return S().editMode; }

void vnUtility::set_editMode(EEditMode mode) {
    // Stored before the event, so handlers that read editMode() see the new mode. The event is
    // raised even when the mode is the same as before.
    S().editMode = mode;
    S().onChangeEditMode(mode);
}

vnUtilityEvent& vnUtility::onChangeEditMode() { return S().onChangeEditMode; }
bool vnUtility::HaveNotch() { return true; }
void vnUtility::set_HaveNotch(bool v) { S().haveNotch = v; }

// ---- the running main controller

std::string vnUtility::InstanceID() {
    vnIMainController* c = MainController();
    return c ? c->randomAppID() : std::string();
}

kpl::Ruvo::LogicDataTunnelManager* vnUtility::logicDataTunnelManager() {
    vnIMainController* c = MainController();
    return c ? c->logicDataTunnelManager() : nullptr;
}

kpl::Stage::ResourcesManager* vnUtility::Resources() {
    vnIMainController* c = MainController();
    return c ? c->resources() : nullptr;
}

::WebPageManager* vnUtility::WebPageManager() {
    vnIMainController* c = MainController();
    return c ? c->webPageManager() : nullptr;
}

// ---- sizing

float vnUtility::CalculateHeightRow(float screenDim) {
    float dpi = engine::Screen::dpi();
    int side = vnScreen::Width();
    const engine::Vector2 delta = vnScreen::Delta();
    float d = delta.x;
    const engine::EScreenOrientation o = engine::Screen::orientation();
    // A screenDim of 0 asks for the side that fits the current orientation; any other value keeps
    // the width even in landscape. The value itself is not used as a size.
    if (screenDim == 0 &&
        (o == engine::EScreenOrientation::LandscapeLeft || o == engine::EScreenOrientation::LandscapeRight)) {
        side = vnScreen::Height();
        d = delta.y;
    }
    // The order of these choices matters, since later ones override earlier ones: narrow screens
    // take 2, others the camera's view, then wide non-mobile screens a fixed base, and an iPad
    // takes 1 whatever came before.
    float a = side < 640 ? 2.0f : d;
    const std::string model = engine::Device::model();
    if (side >= 1000 && !engine::Device::isMobilePlatform()) a = Contains(model, "MacBookPro") ? 1.8f : 2.5f;
    if (Contains(model, "iPad")) {
        a = 1;
        // Lifts a low density into the band up to 320, so such an iPad gets a row of 1 / 7.
        if (dpi < 240) dpi = 241;
    }
    // Contiguous bands, so that a fractional density (as the window reports it) falls in
    // the band it lies in.
    float row = 0;
    // The first bound that holds wins, so the tests must stay in ascending order. The row does not
    // grow steadily with density: up to 480 it is a / 6, up to 640 it falls to a / 7.5, and above
    // that it is a / 4.
    if (dpi <= 120)
        row = a / 11;
    else if (dpi <= 160)
        row = a / 10;
    else if (dpi <= 213)
        row = a / 9;
    else if (dpi <= 240)
        row = a * 0.125f;
    else if (dpi <= 320)
        row = a / 7;
    else if (dpi <= 480)
        row = a / 6;
    else if (dpi <= 640)
        row = a / 7.5f;
    else
        row = a * 0.25f;
    return row * S().scaleFactor;
}

float vnUtility::CalculateFontSize(engine::Vector2 baseItemSize, EFontSize fontScale, float addScaleFactor) {
    // Used for the font classes the switch does not name.
    float factor = 0.2f;
    switch (fontScale) {
    case EFontSize::small: factor = 0.15f; break;
    case EFontSize::large: factor = 0.3f; break;
    default: break;
    }
    // The shorter side sets the size, so a wide, flat box is limited by its height: 1 x 0.3 with
    // the large class and a scale of 1 gives 0.3 * 0.3 = 0.09.
    const float size = std::min(baseItemSize.x, baseItemSize.y) * factor * addScaleFactor;
    // On a short screen the classes follow the row down to letters that no longer tell
    // apart; only there the size is raised, to that floor (a box not laid out yet stays
    // at 0).
    return size > 0 ? std::max(size, ReadableFontSize(1)) : size;
}

// The floor as a height in world units: with 0.002 units per pixel it is 10 * 0.002 = 0.02. A
// result of 0 means there is no floor, because there is no camera or no pixel size.
float vnUtility::ReadableFontSize() {
    // the em under which letters no longer tell apart
    constexpr float kLegibleEmPixels = 10;
    const kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    if (!camera) return 0;
    const float unitsPerPixel = camera->pixelSize().y;
    return unitsPerPixel > 0 ? kLegibleEmPixels * unitsPerPixel : 0;
}

// The same floor in the units of a text drawn at the given scale: an em of 0.02 at scale 0.5 has
// to be 0.04 in the text's own units before SizeDrawnAtLeast is applied. A scale of 0 or less
// gives 0, which also avoids the division.
float vnUtility::ReadableFontSize(float scale) {
    const float em = ReadableFontSize();
    return em > 0 && scale > 0 ? kplGui3dMeshText::SizeDrawnAtLeast(em / scale) : 0;
}

// Sets the mesh's font size and returns it. The starting point is the legibility floor, capped by
// the room's height and then shrunk until the text fits the room's width; the caller's size is the
// lower limit throughout. A room side of 0 or less means no limit in that direction.
float vnUtility::RaiseToReadable(kplIGui3dMeshText& mesh, const std::string& text, float fontSize,
                                 engine::Vector2 room) {
    // the font size and the room are in the text's own units, the floor and the
    // measured width on the screen
    const engine::Transform* t = mesh.transform();
    const engine::Vector3 scale = t ? t->lossyScale() : engine::Vector3(1, 1, 1);
    // Absolute values, because a mirrored transform has a negative scale and would otherwise yield
    // no floor and a negative room.
    const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    const float floor = ReadableFontSize(sy);
    // a size above the floor is the caller's own; one below it is raised toward the floor
    // only as far as the text stays in its room, and never drawn below the caller's size
    if (fontSize > floor * 1.001f) {
        mesh.set_fontSize(fontSize);
        return fontSize;
    }
    float size = floor;
    if (room.y > 0) size = std::min(size, room.y);
    if (!text.empty() && room.x > 0) {
        // the drawn width follows the size closely but not exactly (glyphs are drawn at
        // whole pixels): shrink toward the room until the text fits, or the caller's size
        for (int step = 0; step < 4 && size > fontSize; ++step) {
            // The trial size is applied and the mesh updated before measuring, so the width
            // belongs to this size and not to the last one.
            mesh.set_fontSize(size);
            mesh.Update();
            const float width = mesh.MeasureText(text).x;
            // room.x is in the text's units and width in screen units, hence the factor sx. A
            // width of 0 or less also stops here, before it is used as a divisor.
            if (width <= room.x * sx || width <= 0) break;
            // Scales in proportion and takes off one percent more to absorb glyph rounding. A size
            // of 0.04 with a room of 1, sx of 0.5 and a measured width of 0.6 becomes 0.04 * 0.5 /
            // 0.6 * 0.99 = 0.033.
            const float smaller = size * room.x * sx / width * 0.99f;
            if (smaller >= size) break;
            size = smaller;
        }
    }
    // The height cap or the last shrinking step may have gone below the caller's size. Going back
    // up to it can leave the text wider than its room.
    size = std::max(size, fontSize);
    mesh.set_fontSize(size);
    return size;
}

// Splits at spaces, tabs and line feeds and measures each word with the mesh's current settings,
// so the font size should be set beforehand. On a tie the first word stays; text without words
// gives an empty string.
std::string vnUtility::WidestWord(kplIGui3dMeshText& mesh, const std::string& text) {
    std::string widest;
    float widestWidth = -1;
    for (std::size_t start = 0; start <= text.size();) {
        // After the last word the search returns npos, which min turns into the text's length;
        // start then moves past the end and the loop stops.
        const std::size_t end = std::min(text.find_first_of(" \t\n", start), text.size());
        const std::string word = text.substr(start, end - start);
        // An empty word, as between two spaces, counts as -1 and so never beats the initial width.
        if (const float w = word.empty() ? -1 : mesh.MeasureText(word).x; w > widestWidth) {
            widestWidth = w;
            widest = word;
        }
        start = end + 1;
    }
    return widest;
}

engine::Vector2 vnUtility::CalculateComponentSize(float baseItemXsize, int) {
    const float row = CalculateHeightRow(0);
    // The width is a sixth of the item but at most one row, so a component is never wider than it
    // is high. An item of 1.2 with a row of 0.3 gives 0.2 x 0.3.
    return {std::min(baseItemXsize * 0.5f / 3.0f, row), row};
}

// Gives the scale that makes a child of a stretched component look square: a size of (2, 0.5)
// gives (0.25, 1), and both sides then measure 0.5. A side of 0 gets scale 0 instead of a division
// by zero.
engine::Vector3 vnUtility::CalculateScale(engine::Vector3 size, float otherScale) {
    const float m = std::min(size.x, size.y);
    const float x = size.x != 0 ? m / size.x : 0.0f;
    const float y = size.y != 0 ? m / size.y : 0.0f;
    return engine::Vector3(x, y, 0) * otherScale;
}

// Returns the share of the item's width left for the text: components of 0.3 and 0.2 in an item of
// width 2 leave 1 - 0.5 / 2 = 0.75. Without components the text keeps its full width, and the
// item's width is not used as a divisor.
engine::Vector3 vnUtility::TextOverFlowScale(const std::vector<float>& componentSizeX, float baseItemSizex) {
    float s = 0;
    for (float v : componentSizeX) s += v;
    if (s == 0) return {1, 1, 0};
    return {1 - s / baseItemSizex, 1, 0};
}

// Packs the size into x and y and the offset into z and w; entries missing from a short span
// become 0.
engine::Vector4 vnUtility::textureTransform(std::span<const float> size, std::span<const float> offset) {
    auto at = [](std::span<const float> v, std::size_t i) { return i < v.size() ? v[i] : 0.0f; };
    return {at(size, 0), at(size, 1), at(offset, 0), at(offset, 1)};
}

// Decides whether a node kind appears in a given layer of a map or list interface. Groups, and the
// None layer, pass before the interface type is looked at.
bool vnUtility::IsDrawable(SG::EType kind, EInterfaceType interfaceType, EInterfaceLayer interfaceLayer) {
    using T = SG::EType;
    if (kind == T::Group || interfaceLayer == EInterfaceLayer::None) return true;
    switch (interfaceType) {
    case EInterfaceType::Map:
        switch (interfaceLayer) {
        case EInterfaceLayer::MainBar: return kind == T::MainBar;
        case EInterfaceLayer::TabBar: return kind == T::TabBar;
        case EInterfaceLayer::Row: return true;
        default: return false;
        }
    case EInterfaceType::List:
        switch (interfaceLayer) {
        case EInterfaceLayer::MainBar: return kind == T::Scenario || kind == T::MainBar;
        case EInterfaceLayer::TabBar: return kind == T::Scenario || kind == T::TabBar;
        // In a list, rows take other kinds than these two, while a map's rows take them as well.
        case EInterfaceLayer::Row: return kind != T::GoTo && kind != T::Image;
        default: return false;
        }
    }
    return false;
}

engine::Vector3 vnUtility::MousePosition() {
    kplIGui3dOrthogonalCameraProController* main = kpl::Stage::Gui::System::mainCamera();
    engine::Camera* camera = main ? main->camera() : nullptr;
    if (!camera) return {};
    const engine::Vector2 p = kplHIDManager::position();
    // The third coordinate is the distance from the camera at which the screen point is placed,
    // here the near clip plane.
    return camera->ScreenToWorldPoint({p.x, p.y, camera->nearClipPlane()});
}

void vnUtility::LogHeightRow() {
    kpl::Console::WriteLine(fmt::format("HeightRow dpi: {} width: {} delta x: {} iPad: {}", engine::Screen::dpi(),
                                        vnScreen::Width(), vnScreen::Delta().x,
                                        Contains(engine::Device::model(), "iPad") ? "True" : "False"));
}

// Passes the listed modes through as their own numbers; any other value becomes -2, so a new mode
// must be added to the list to get through.
int vnUtility::EComponentGuiViewModeToInt(SG::EComponentGuiViewMode mode) {
    using M = SG::EComponentGuiViewMode;
    switch (mode) {
    case M::Widget:
    case M::Classic:
    case M::Modal:
    case M::TextOnly:
    case M::Hidden:
    case M::KeepOpened:
    case M::ClassicWithText: return static_cast<int>(mode);
    default: return -2;
    }
}

// ---- edit-mode chrome

void vnUtility::SetHomeState(EEditMode mode) {
    vnIMainController* c = MainController();
    if (!c) return;
    // True for the single-server controller; it selects different periods and colours below.
    const bool single = c == S().tavModel;
    // Colours are set before the blinking is switched on, so it does not begin with those of the
    // previous mode.
    auto blink = [c](engine::Color32 colorB, float period) {
        c->set_homeButtonColorA({255, 255, 255, 255});
        c->set_homeButtonColorB(colorB);
        c->coManagerHomeButton(true, period);
    };
    switch (mode) {
    case EEditMode::Timer: blink(SkinColor(&kplIGui3dSkinPro::tavTimerModeColor), 1.2f); break;
    case EEditMode::Recording: blink(SkinColor(&kplIGui3dSkinPro::tavRecordingModeColor), 1.2f); break;
    case EEditMode::EditUI: blink(SkinColor(&kplIGui3dSkinPro::tavSelectionColor), 2.0f); break;
    case EEditMode::ForceTimer: blink(SkinColor(&kplIGui3dSkinPro::tavSelectionColor), single ? 1.0f : 0.8f); break;
    case EEditMode::Favorites: blink({0, 255, 0, 255}, 2.0f); break;
    case EEditMode::TimerCalendar:
        blink(single ? engine::Color32(255, 165, 0, 255) : engine::Color32(0, 0, 255, 255), single ? 1.0f : 0.8f);
        break;
    // Both modes end the blinking; modes that are not listed leave the button as it is.
    case EEditMode::Info:
    case EEditMode::Normal: c->coManagerHomeButton(false, 1.2f); break;
    default: break;
    }
}

void vnUtility::SetLogBars(EEditMode mode, bool isActive) {
    kplIGui3dTavLogBarProController* bar = kpl::Stage::Gui::System::logBar();
    kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    kplIGui3dItem* item = bar ? bar->item() : nullptr;
    if (!item || !camera) {
        kpl::Console::WriteLine("SetLogBars: no log bar or main camera");
        return;
    }
    // Hidden while it is moved and restyled; it is shown again at the end if isActive asks for it.
    item->set_isActive(false);
    const float height = PlaceLogBar();
    // Places the bar again when the item reports a screen change, since its size and position come
    // from the camera's view. The lambda captures nothing and looks bar and camera up again, so it
    // holds no pointer that could go stale.
    item->onScreenChangedCallback().Set([](float, float) { PlaceLogBar(); });
    // The app area gives up the bar's height, also when the bar stays hidden. A view 4 units high
    // with a bar of 0.05 leaves 3.95, and the listeners of vnScreen are told.
    vnScreen::SetAppHeight(camera->worldViewDelta().y - height, true);
    if (mode == EEditMode::Timer || mode == EEditMode::Recording) {
        const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
        // Without a skin the bar keeps its present colour A.
        if (skin) bar->set_colorA(mode == EEditMode::Timer ? skin->tavTimerModeColor() : skin->tavRecordingModeColor());
        bar->set_colorB(engine::Color::clear());
        bar->set_isAnimated(true);
        if (kplIGui3dMeshText* text = bar->text()) {
            text->set_text("");
            text->set_fontSize(height * 0.3f);
            text->Update();
        }
    }
    if (isActive) item->set_isActive(true);
}

// ---- icon sheets

std::vector<IconModel> vnUtility::GetIcons(const std::string& id) {
    std::vector<IconModel> list;
    const SG::Scene* scene = loaded_scene();
    kpl::Stage::ResourcesManager* resources = Resources();
    if (!scene || !resources) return list;
    const auto* found = scene->images.find(id);
    const SG::SourceImage* image = found ? found->get() : nullptr;
    if (!image || !image->isIcons) return list;
    const SG::SizePx sheet = image->imageSize;
    const SG::SizePx cell = image->iconsSize;
    // Checked before the divisions below, which would otherwise divide by zero.
    if (cell.w <= 0 || cell.h <= 0) return list;
    // Whole cells count and a remainder is dropped: a sheet of 256 x 130 with cells of 64 x 64 has
    // 2 rows and 4 columns.
    const std::int64_t rows = sheet.h / cell.h;
    const std::int64_t columns = sheet.w / cell.w;
    if (rows <= 0 || columns <= 0) return list;
    // The product is formed in 64 bits, and the check comes before textures are fetched and memory
    // is reserved, so a sheet with tiny cells cannot ask for a huge list.
    if (rows * columns > kMaxSheetIcons) {
        kpl::Console::WriteLine(fmt::format("GetIcons: the icon sheet {} has {} x {} cells, more than {}", id, rows,
                                            columns, kMaxSheetIcons));
        return list;
    }
    const IconModel::Texture texture = resources->GetTexture2D(id);
    const IconModel::Texture selected = vnIconRecipe::SelectedSheet(resources, id);
    const engine::Color32 white(255, 255, 255, 255);
    list.reserve(static_cast<std::size_t>(rows * columns));
    for (std::int64_t r = 0; r < rows; ++r) {
        for (std::int64_t c = 0; c < columns; ++c) {
            SG::Icon icon;
            icon.canvasSize = sheet;
            icon.size = cell;
            // Positions are negative because they shift the sheet so that the wanted cell lands at
            // the origin: with cells of 64 x 64, row 1 and column 2 give (-128, -64). The shift
            // stays within the sheet's size, so the narrowing cast keeps its value.
            icon.position.x = static_cast<std::int32_t>(-c * cell.w);
            icon.position.y = static_cast<std::int32_t>(-r * cell.h);
            // Must follow the canvas size, cell size and position, from which the texture
            // transform is worked out.
            icon.ComputeTextureTransform();
            const auto& t = icon.textureTransform;
            const engine::Vector3 size(t.size[0], t.size[1], 0);
            const engine::Vector3 offset(t.offset[0], t.offset[1], 0);
            IconModel m;
            // The normal and the selected sheet get the same size and offset, so both must have
            // the same cell layout.
            m.Init(texture, size, offset, white, selected, size, offset, white, "", false, false, -1,
                   EEditMode::Normal);
            m.set_srcID(id);
            m.set_size(engine::Vector3(static_cast<float>(cell.w), static_cast<float>(cell.h), 0));
            m.set_mapSize(engine::Vector3(static_cast<float>(sheet.w), static_cast<float>(sheet.h), 0));
            m.set_position(
                engine::Vector3(static_cast<float>(icon.position.x), static_cast<float>(icon.position.y), 0));
            list.push_back(std::move(m));
        }
    }
    return list;
}

// Lists the keys that GetIcons accepts as ids, in the order of the scene's image container;
// entries without an image are passed over.
std::vector<std::string> vnUtility::GetIconsIDs() {
    std::vector<std::string> ids;
    const SG::Scene* scene = loaded_scene();
    if (!scene) return ids;
    for (const auto& [key, image] : scene->images)
        if (image && image->isIcons) ids.push_back(key);
    return ids;
}
