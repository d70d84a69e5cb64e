/*
 * Builds and runs a PIN keypad: a row of indicators above a matrix of ten digits, delete and save.
 * onAwake creates the parts and hooks their callbacks, and Layout places them from the body's
 * current size. A key click goes to Press, which keeps the typed text, its count and the
 * indicators in step and reports delete and save to the owner. The key look handler reads the same
 * count to decide whether a digit or save may light up. onAwake has to come before Layout, which
 * uses the indicators created there.
 */
#include "widgets/entry/kplGui3dTavPinKeypadBody.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Redraw.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dDisc.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplIGui3dTavButtonMatrixProController.h"
#include "toolkit/panels/kplIGui3dTavButtonPresetProController.h"

#include <algorithm>
#include <vector>

using engine::Vector3;
using KeyState = kplGui3dTavButtonPresetProControllerEGfxState;

namespace {

// Local z offset of the parts from the body, so that they don't lie in the plane of its
// background.
constexpr float kChildDepth = -0.001f;
// In the matrix's button order: the id at index i goes to the button at index i, so 9 is delete,
// 10 is "0" and 11 is save. Press and on_key_look tell the keys apart by these strings.
const char* const kKeyIDs[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "delete", "0", "save"};

bool IsDigit(const std::string& id) { return id.size() == 1 && id[0] >= '0' && id[0] <= '9'; }

// The app keypad draws its delete and save icons at half the key; the scene pad's fill
// their key's square.
bool HalfIcon(kplGui3dTavPinKeypadBody::Style style) { return style == kplGui3dTavPinKeypadBody::Style::App; }

kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

} // namespace

// The indicator count is clamped, the digit count is not. Press stops at the smaller of the two
// while save needs exactly m_digits, so a code can be saved only if there are at least as many
// indicators as digits.
kplGui3dTavPinKeypadBody::kplGui3dTavPinKeypadBody(Style style, int indicators, int digits)
    : m_style(style), m_indicators(std::clamp(indicators, 0, kMaxIndicators)), m_digits(digits) {}

kplGui3dTavPinKeypadBody::~kplGui3dTavPinKeypadBody() { wipe(); }

void kplGui3dTavPinKeypadBody::wipe() {
    // no copy of the digits stays behind in the string's buffer
    std::fill(m_typed.begin(), m_typed.end(), '\0');
    m_typed.clear();
    // The count has to fall with the text, as Press and on_key_look test m_count and not the
    // string's length.
    m_count = 0;
}

// Null for an index out of range and for an indicator not built yet. With no indicators, asking
// for the last one passes -1 and also gives null.
kplGui3dMesh* kplGui3dTavPinKeypadBody::indicator(int i) const {
    return i >= 0 && i < m_indicators ? m_buttons[static_cast<std::size_t>(i)].get() : nullptr;
}

void kplGui3dTavPinKeypadBody::onAwake(engine::Component* behaviour, Reports reports) {
    m_reports = std::move(reports);
    m_base.onAwake(behaviour);
    kplIGui3dItem* body = m_base.item();
    // Without a body item nothing below is built or hooked; only the reports are kept.
    if (!body) return;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float R = vnUtility::CalculateHeightRow(0);

    kplGui3dPanelParts::Follow(*body, {.layout = [this] { Layout(); },
                                       .layer = [this](int layer) { move_to_layer(layer); },
                                       .transparency = [this](float t) { set_transparency(t); }});
    body->transform()->set_localPosition({0, 0, 0});
    if (kplIGui3dMeshText* label = m_base.text()) {
        if (engine::SceneObject* o = label->gameObject()) {
            const Vector3 p = o->transform().localPosition();
            o->transform().set_localPosition({p.x, p.y, p.z + kChildDepth});
        }
        label->set_text("");
        label->Update();
    }
    m_base.onGfxStateCallback().Set(&kplGui3dPanelParts::IgnoreGfxState);
    if (kplIGui3dMesh* mesh = body->mesh()) {
        if (skin) {
            mesh->set_color(skin->tavBackgroundColorB());
            mesh->set_texture(skin->tavBackgroundTexture());
        }
        // The test keeps a zero row height out of the division: a height of 0.5 gives 4, a height
        // of 0 gives 1.
        mesh->set_textureSize({1, R > 0 ? 2 / R : 1});
        mesh->Update();
    }

    // the key matrix
    try {
        m_numPad = vnFactory::CreateButtonMatrix();
    } catch (const kpl::kplException& e) {
        // A failed creation is logged and leaves m_numPad empty. The code below tests for that, so
        // the keypad still gets its background and indicators, only without keys.
        kpl::Console::WriteLine(e);
    }
    if (kplIGui3dTavButtonMatrixProController* matrix = m_numPad.get(); matrix && matrix->item()) {
        kplIGui3dItem* m = matrix->item();
        m->set_name("_numPad");
        m->transform()->SetParent(body->transform(), false);
        m->set_layer(body->layer());
        // Has to come before the key loop below, which reads the buttons this call creates.
        matrix->CreateMatrix(3, 4);
        if (kplIGui3dMesh* mesh = m->mesh()) {
            mesh->set_texture(nullptr);
            // Fully transparent, so the body's background shows between the keys.
            mesh->set_color({0, 0, 0, 0});
            mesh->Update();
        }
    }

    // the indicators
    for (int i = 0; i < m_indicators; ++i) {
        engine::SceneObject* obj = engine::SceneObject::Create("_button" + std::to_string(i));
        obj->transform().SetParent(body->transform(), false);
        obj->set_layer(body->layer());
        auto mesh = std::make_unique<kplGui3dMesh>(0);
        mesh->Init(obj);
        if (skin) {
            mesh->set_texture(skin->tavCircleEmptyBackground());
            mesh->set_color(skin->tavDefaultIconColor());
        }
        // A provisional size; Layout replaces it with the indicator's own cell.
        mesh->set_size(body->size());
        mesh->Update();
        m_buttons[static_cast<std::size_t>(i)] = std::move(mesh);
    }

    // the keys
    if (kplIGui3dTavButtonMatrixProController* matrix = m_numPad.get()) {
        const std::vector<kplIGui3dTavButtonPresetProController*> keys = matrix->buttons();
        // Bounded by both lists: buttons past the twelfth get no id and no handler, and a shorter
        // matrix leaves the last ids unused.
        for (std::size_t i = 0; i < keys.size() && i < 12; ++i) {
            kplIGui3dTavButtonPresetProController* key = keys[i];
            if (!key || !key->item()) continue;
            const std::string id = kKeyIDs[i];
            const bool digit = IsDigit(id);
            key->set_ID(id);
            // named by the key it is, so a scripted user can find it ("_key7", "_keysave")
            key->item()->set_name("_key" + id);
            // Delete and save carry an icon in place of a caption.
            key->set_label(digit ? id : "");
            if (kplIGui3dMeshText* label = key->text()) {
                if (digit) label->set_fontSize(0.5f * R);
                label->Update();
            }
            if (kplGui3dMesh* shade = key->secondImage(); shade && skin) {
                if (digit && m_style == Style::App) {
                    shade->set_texture(skin->tavCircleEmptyBackground());
                    shade->set_color(skin->tavDefaultIconColor());
                    shade->set_scale({0.1f, 0.1f, 0});
                } else if (digit) {
                    shade->set_color({0, 0, 0, 0});
                } else {
                    shade->set_texture(id == "save" ? skin->tavConfirmTexture() : skin->trashTexture());
                    if (id == "save") shade->set_color(skin->tavDefaultIconColor());
                    if (HalfIcon(m_style)) shade->set_scale(vnUtility::CalculateScale(key->item()->size(), 0.5f));
                }
                shade->Update();
            }
            key->onGfxStateCallback().Set(
                [this](kplIGui3dTavButtonPresetProController* k, KeyState s) { on_key_look(k, s); });
            // only the key's picture and caption show
            if (kplIGui3dMesh* mesh = key->item()->mesh()) {
                mesh->set_texture(nullptr);
                mesh->set_color({0, 0, 0, 0});
                mesh->Update();
            }
            // The id is read from the key at the time of the click, so the handler follows the
            // key's current ID.
            key->onClickedCallback() += [this](kplIGui3dTavButtonPresetProController* k) {
                if (k) Press(k->ID());
            };
            // A key lays itself out again on its own size and screen changes, giving its
            // icon the key's square; the half-size icons follow right after.
            if (!digit && HalfIcon(m_style)) {
                kplIGui3dItem* item = key->item();
                item->onScreenChangedCallback() += [this](float, float) { rescale_icons(); };
                item->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { rescale_icons(); };
            }
        }
    }
}

// The indicator meshes are ended before the base that holds their parent object, and the typed
// digits are cleared last.
void kplGui3dTavPinKeypadBody::onDestroy() {
    for (std::unique_ptr<kplGui3dMesh>& mesh : m_buttons)
        if (mesh) mesh->Term();
    m_base.onDestroy();
    wipe();
}

kplIGui3dTavButtonPresetProController* kplGui3dTavPinKeypadBody::Key(const std::string& id) const {
    // Null when there is no matrix or no key carries the id; callers have to test for it.
    if (kplIGui3dTavButtonMatrixProController* matrix = m_numPad.get())
        for (kplIGui3dTavButtonPresetProController* key : matrix->buttons())
            if (key && key->ID() == id) return key;
    return nullptr;
}

// ---- layout

void kplGui3dTavPinKeypadBody::Layout() {
    kplIGui3dItem* body = m_base.item();
    if (!body) return;
    const Vector3 size = body->size();
    const float W = size.x;
    const float H = size.y;
    const float R = vnUtility::CalculateHeightRow(0);

    // three columns, four rows under a band of two rows, half a row free at each side
    if (kplIGui3dItem* matrix = ItemOf(m_numPad.get())) {
        // With W = 5, H = 8 and R = 1 the matrix is 4 x 6 at (0.5, -2): y runs downwards from the
        // top edge, so the offset is the 2 R band.
        const Vector3 matrixSize{W - R, H - 2 * R, 0};
        matrix->set_size(matrixSize);
        matrix->transform()->set_localPosition({R * 0.5f, -(H - matrixSize.y), kChildDepth});
        m_numPad->Update();
    }

    // The row starts two cells left of the middle, which centres four indicators: with W = 6 and R
    // = 1 they start at x = 1, 2, 3 and 4 and end at 5. Starting at -R / 2, a cell R high sits in
    // the middle of the 2 R band.
    if (m_style == Style::App) {
        const Vector3 cell{R, R, 0};
        const Vector3 scale = vnUtility::CalculateScale(cell, 0.5f);
        for (int i = 0; i < m_indicators; ++i) {
            kplGui3dMesh* mesh = indicator(i);
            mesh->set_size(cell);
            mesh->set_scale(scale);
            if (engine::SceneObject* o = mesh->gameObject())
                o->transform().set_localPosition({W * 0.5f + (static_cast<float>(i) - 2) * R, -R * 0.5f, kChildDepth});
            // The last indicator's Update waits until the icons are rescaled below, so each
            // indicator still gets one Update in this pass.
            if (i + 1 < m_indicators) mesh->Update();
        }
        rescale_icons();
        if (kplGui3dMesh* last = indicator(m_indicators - 1)) last->Update();
    } else {
        // At least 1, so a code length of zero doesn't divide by zero. With W = 8 and four digits
        // the band is 4 wide and starts at x = 2, giving cells 1 wide at 2, 3, 4 and 5.
        const float N = static_cast<float>(std::max(m_digits, 1));
        const float bandWidth = W * 0.5f;
        const float bandHeight = 2 * R;
        const Vector3 cell{bandWidth / N, bandHeight, 0};
        const Vector3 scale = vnUtility::CalculateScale(cell, 0.5f);
        const float x0 = (W - bandWidth) * 0.5f;
        const float y = (bandHeight - cell.y) * -0.5f;
        for (int i = 0; i < m_indicators; ++i) {
            kplGui3dMesh* mesh = indicator(i);
            mesh->set_size(cell);
            mesh->set_scale(scale);
            if (engine::SceneObject* o = mesh->gameObject()) {
                o->transform().set_localPosition({x0 + static_cast<float>(i) * cell.x, y, kChildDepth});
                // the indicators past the code's length are switched off
                o->set_active(i < m_digits);
            }
            mesh->Update();
        }
        // Returns at once for this style, whose icons keep the full key square.
        rescale_icons();
    }
    engine::Redraw::MarkSceneChanged();
}

// The matrix's layout gives each key's icon the key's own square; the app keypad draws
// its delete and save icons at half the key.
void kplGui3dTavPinKeypadBody::rescale_icons() {
    if (!HalfIcon(m_style)) return;
    for (const char* id : {"delete", "save"}) {
        kplIGui3dTavButtonPresetProController* key = Key(id);
        kplGui3dMesh* shade = key ? key->secondImage() : nullptr;
        if (!shade) continue;
        shade->set_scale(vnUtility::CalculateScale(key->item()->size(), 0.5f));
        shade->Update();
    }
}

void kplGui3dTavPinKeypadBody::move_to_layer(int layer) {
    kplGui3dPanelParts::MoveToLayer(ItemOf(m_numPad.get()), layer);
    for (int i = 0; i < m_indicators; ++i) kplGui3dPanelParts::MoveToLayer(indicator(i)->gameObject(), layer);
}

void kplGui3dTavPinKeypadBody::set_transparency(float t) {
    if (kplIGui3dItem* matrix = ItemOf(m_numPad.get())) matrix->set_transparency(t);
    for (int i = 0; i < m_indicators; ++i) indicator(i)->set_transparency(t);
}

// ---- keys

void kplGui3dTavPinKeypadBody::set_indicator(int i, bool filled) {
    kplGui3dMesh* mesh = indicator(i);
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    // Without a skin the indicator keeps its look, but Press still counts the digit.
    if (!mesh || !skin) return;
    // a filled indicator is a disc the size of the empty ring
    if (filled)
        kplGui3dDisc::ShowFilled(*mesh, *skin);
    else
        kplGui3dDisc::ShowRing(*mesh, *skin);
    mesh->Update();
}

void kplGui3dTavPinKeypadBody::Press(const std::string& id) {
    if (IsDigit(id)) {
        // A digit past the code's length is dropped without a report: with four digits and four
        // indicators, the fifth press changes nothing.
        if (m_count >= m_digits || m_count >= m_indicators) return;
        // Uses the count before it is raised, so the first digit fills indicator 0.
        set_indicator(m_count, true);
        m_typed += id;
        ++m_count;
        engine::Redraw::MarkSceneChanged();
    } else if (id == "delete") {
        // Delete empties the whole entry, not just the last digit.
        m_count = 0;
        for (int i = 0; i < m_indicators; ++i) set_indicator(i, false);
        engine::Redraw::MarkSceneChanged();
        // Decided before the wipe, while m_typed still shows whether anything was entered. With
        // "12" typed, the first delete reports false and clears; a second one reports true if
        // m_autoHide is set.
        const bool close = m_typed.empty() && m_autoHide;
        if (m_reports.deleted) m_reports.deleted(close);
        // Comes after the report, so m_typed still holds the digits while the owner's handler
        // runs, although m_count is already 0.
        wipe();
    } else if (id == "save") {
        // An incomplete code is ignored without a report. After a complete one the digits stay
        // until delete or onDestroy clears them.
        if (m_count != m_digits) return;
        if (m_reports.saved) m_reports.saved();
    }
}

void kplGui3dTavPinKeypadBody::on_key_look(kplIGui3dTavButtonPresetProController* key, KeyState state) {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (!key || !skin) return;
    kplGui3dMesh* shade = key->secondImage();
    kplIGui3dMeshText* label = key->text();
    const std::string id = key->ID();
    const bool digit = IsDigit(id);
    const engine::Color text = skin->textColor();
    // Going back to the resting look doesn't depend on the count, so a key that lit up for the
    // last digit is reset even though the code is now full.
    if (state == KeyState::NotSelected) {
        if (digit) {
            if (shade) {
                if (m_style == Style::App) {
                    kplGui3dDisc::ShowRing(*shade, *skin);
                } else {
                    shade->set_texture(nullptr);
                    shade->set_color({0, 0, 0, 0});
                }
            }
            if (label) {
                label->set_color(text);
                label->Update();
            }
        } else if (shade) {
            shade->set_color(text);
        }
    } else if (state == KeyState::Selected) {
        if (digit) {
            // With the code full, a held digit stays dark, matching Press, which would ignore it.
            // For a four-digit code the fourth key still lights, as the count is 3 at that point.
            if (m_count >= m_digits) return;
            if (shade) kplGui3dDisc::ShowFilled(*shade, *skin);
            // The scene pad's held digit: its inverted caption would be dark on the dark
            // page, so the disc behind it takes the caption's own colour (the app keypad's
            // disc is in tavDefaultIconColor already).
            if (shade && m_style == Style::Scene) shade->set_color(text);
            if (label) {
                // Each channel is inverted to stand out from the disc: a text value of 0.9 becomes
                // 0.1. The alpha comes from the selection colour.
                label->set_color({1 - text.r, 1 - text.g, 1 - text.b, skin->tavSelectionColor().a});
                label->Update();
            }
        } else if (id == "save") {
            // Save lights up only at the count at which Press would report it.
            if (m_count != m_digits) return;
            if (shade) shade->set_color(skin->tavSelectionColor());
        } else if (id == "delete") {
            if (shade) shade->set_color({1, 0, 0, 1});
        } else {
            return;
        }
    } else {
        // Other states change nothing, so they skip the mesh update and the redraw below.
        return;
    }
    if (shade) shade->Update();
    engine::Redraw::MarkSceneChanged();
}
