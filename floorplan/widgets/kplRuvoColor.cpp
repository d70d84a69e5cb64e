#include "floorplan/widgets/kplRuvoColor.h"

#include "engine/Color32.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Texture2D.h"
#include "floorplan/widgets/kplRuvoPopUp.h"
#include "protocol/IFrame.h"
#include "toolkit/classic/kplGui3dClassicParts.h"
#include "toolkit/classic/kplGui3dColorController.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplMathUtility.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// the mark's diameter as a share of the map's height, and its rings' as shares of it
constexpr float kMarkSide = 0.1f;
constexpr float kMarkRings[3] = {1.0f, 0.82f, 0.62f};
// in front of the map and the buttons (at -0.01 in the panel), behind nothing
constexpr float kMarkZ[3] = {-0.02f, -0.021f, -0.022f};
const engine::Color kMarkRingColours[2] = {{0.1f, 0.1f, 0.1f, 1}, {1, 1, 1, 1}};

bool Same(const engine::Color& a, const engine::Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The texel of `map` nearest to `c` at full brightness, as a texture coordinate (its
// centre); none for an empty map.
std::optional<engine::Vector2> NearestOnMap(const engine::Texture2D& map, const engine::Color& c) {
    const int w = map.width(), h = map.height();
    if (w <= 0 || h <= 0) return std::nullopt;
    const float top = std::max({c.r, c.g, c.b});
    const engine::Color want = top > 0 ? engine::Color{c.r / top, c.g / top, c.b / top, 1} : c;
    float best = std::numeric_limits<float>::max();
    int bx = 0, by = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const engine::Color p = map.GetPixel(x, y);
            const float d =
                (p.r - want.r) * (p.r - want.r) + (p.g - want.g) * (p.g - want.g) + (p.b - want.b) * (p.b - want.b);
            if (d < best) {
                best = d;
                bx = x;
                by = y;
            }
        }
    return engine::Vector2{(static_cast<float>(bx) + 0.5f) / static_cast<float>(w),
                           (static_cast<float>(by) + 0.5f) / static_cast<float>(h)};
}

} // namespace

kplRuvoColor::kplRuvoColor() : kplRuvoWidgetFrame(Steps{EHostInput::Clicks}) { bind_link(_ruvoController); }

std::uint32_t kplRuvoColor::Pack(const engine::Color& c) {
    return kplMathUtility::ColorUint32FromColor(engine::Color32(c));
}

float kplRuvoColor::now() { return engine::Time::realtimeSinceStart(); }

void kplRuvoColor::on_created() {
    kplGui3dSystem::Widget made = kplGui3dSystem::Create3dColor();
    auto* picker = dynamic_cast<::kplIGui3dColorController*>(made.controller);
    if (!picker || !picker->item()) return;
    _controller = kplControllerRef<::kplIGui3dColorController>(picker, made.component);
    m_connections.push_back(picker->onChangeCallback().Connect([this](engine::Color c) { kpl_OnColorChange(c); }));
    m_connections.push_back(picker->onChangeUpCallback().Connect([this](engine::Color c) { kpl_OnColorChangeUp(c); }));
    m_connections.push_back(
        picker->onChangeDownCallback().Connect([this](engine::Color c) { kpl_OnColorChangeDown(c); }));
    if (kplIGui3dButtonController* black = picker->black())
        m_connections.push_back(
            black->onClickedCallback().Connect([this](kplIGui3dButtonController*) { kpl_OnChangeToBlack(); }));
    if (kplIGui3dButtonController* white = picker->white())
        m_connections.push_back(
            white->onClickedCallback().Connect([this](kplIGui3dButtonController*) { kpl_OnChangeToWhite(); }));
    kplIGui3dItem* item = picker->item();
    kplRuvoPopUp::Park(*item, *this);
    make_mark();
    place_mark(picker->GetColor());
    item->set_isActive(false);
}

kplIGui3dItem* kplRuvoColor::colourMark() const { return kplGui3dClassicParts::ItemOf(m_mark[2].get()); }

void kplRuvoColor::make_mark() {
    ::kplIGui3dColorController* picker = _controller.get();
    engine::SceneObject* panel = picker && picker->item() ? picker->item()->gameObject() : nullptr;
    if (!panel) return;
    for (int i = 0; i < 3; ++i) {
        m_mark[i] = kplGui3dClassicParts::CreateButton(*panel, i == 2 ? "_colourMark" : "_colourMarkRing", kMarkZ[i],
                                                       "kplRuvoColor");
        kplIGui3dItem* item = kplGui3dClassicParts::ItemOf(m_mark[i].get());
        if (!item) continue;
        // a tap on the mark reaches the map or the button under it
        item->set_isInteractive(false);
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_texture(nullptr);
            if (i < 2) mesh->set_color(kMarkRingColours[i]);
        }
    }
}

void kplRuvoColor::place_mark(const engine::Color& c) {
    auto* picker = dynamic_cast<kplGui3dColorController*>(_controller.get());
    kplIGui3dItem* map = picker ? kplGui3dClassicParts::ItemOf(picker->colorMap()) : nullptr;
    kplIGui3dItem* panel = picker ? picker->item() : nullptr;
    if (!map || !panel || !map->transform()) return;
    const engine::Vector3 mapAt = map->transform()->localPosition(), mapSize = map->size();
    // the centre of the mark in the panel's axes
    engine::Vector3 at{};
    const bool white = Same(c, {1, 1, 1, 1}), black = Same(c, {0, 0, 0, 1});
    kplIGui3dButtonController* button = white ? picker->white() : black ? picker->black() : nullptr;
    const float side = kMarkSide * mapSize.y;
    if (kplIGui3dItem* b = kplGui3dClassicParts::ItemOf(button); b && b->transform()) {
        // on the button's left end, clear of its caption
        const engine::Vector3 p = b->transform()->localPosition(), s = b->size();
        at = {p.x + std::min(s.x / 2, s.y / 2), p.y - s.y / 2, 0};
    } else {
        const std::shared_ptr<engine::Texture2D> texture = kplGui3dSystem::colorMapTexture();
        const std::optional<engine::Vector2> uv = texture ? NearestOnMap(*texture, c) : std::nullopt;
        if (!uv) {
            for (auto& m : m_mark)
                if (kplIGui3dItem* item = kplGui3dClassicParts::ItemOf(m.get())) item->set_isActive(false);
            return;
        }
        // texture rows run upwards, the map's axes down from its top-left corner
        at = {mapAt.x + uv->x * mapSize.x, mapAt.y - (1 - uv->y) * mapSize.y, 0};
    }
    const int layer = panel->gameObject() ? panel->gameObject()->layer() : 0;
    for (int i = 0; i < 3; ++i) {
        kplIGui3dItem* item = kplGui3dClassicParts::ItemOf(m_mark[i].get());
        if (!item || !item->transform()) continue;
        const float d = side * kMarkRings[i];
        item->set_size({d, d, 0});
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_cornerRadius(d / 2);
            mesh->set_cornerResolution(16);
            mesh->set_cornerMask(15);
            if (i == 2) mesh->set_color({c.r, c.g, c.b, 1});
            mesh->Update();
        }
        item->transform()->set_localPosition({at.x - d / 2, at.y + d / 2, kMarkZ[i]});
        kplGui3dClassicParts::MoveToLayer(item, layer);
        item->set_isActive(true);
    }
}

void kplRuvoColor::solid_panel() {
    ::kplIGui3dColorController* picker = _controller.get();
    kplIGui3dMesh* mesh = picker && picker->item() ? picker->item()->mesh() : nullptr;
    if (!mesh) return;
    // the picker tints its panel with the colour at part opacity: the same tint laid over
    // the boxes' opaque panel colour, so that nothing of the map shows through
    const engine::Color tint = mesh->color();
    const engine::Color back = kplRuvoPopUp::PanelColour();
    const float a = std::clamp(tint.a, 0.0f, 1.0f);
    mesh->set_textureRender(nullptr);
    mesh->set_color({tint.r * a + back.r * (1 - a), tint.g * a + back.g * (1 - a), tint.b * a + back.b * (1 - a), 1});
}

void kplRuvoColor::kpl_OnColorChange(const engine::Color& c) {
    solid_panel();
    place_mark(c);
    const float t = now();
    if (t - _interactTime < kWriteInterval) return;
    set_value(Pack(c));
    _interactTime = t;
}

void kplRuvoColor::kpl_OnColorChangeDown(const engine::Color&) { _interactTime = now(); }

void kplRuvoColor::kpl_OnColorChangeUp(const engine::Color& c) {
    set_value(Pack(c));
    _interactTime = now();
}

void kplRuvoColor::kpl_OnChangeToBlack() {
    _interactTime = now();
    set_value(kBlack);
}

void kplRuvoColor::kpl_OnChangeToWhite() {
    _interactTime = now();
    set_value(kWhite);
}

void kplRuvoColor::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    _interactTime = now();
    _value = frame.GetAsUInt();
    if (::kplIGui3dColorController* picker = _controller.get()) {
        engine::Color c = kplMathUtility::ColorFromUint32(_value);
        c.a = 1;
        picker->SetColor(c);
    }
    refresh_status();
}

void kplRuvoColor::kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) {
    ::kplIGui3dColorController* picker = _controller.get();
    if (_componentGui.readOnly() || !picker) return;
    kplIGui3dItem& item = *picker->item();
    bool transparent = true;
    switch (view_mode()) {
    case kplERuvoConponentGuiViewMode::Classic:
    case kplERuvoConponentGuiViewMode::Hidden:
        item.set_isActive(true);
        kplRuvoPopUp::AtWorldScaleOne(item);
        kplRuvoPopUp::ScaleToMapWidth(item, *_btn->item());
        kplRuvoPopUp::OnIcon(item, *_btn->item());
        break;
    case kplERuvoConponentGuiViewMode::Modal:
        item.set_isActive(true);
        kplRuvoPopUp::AtWorldScaleOne(item);
        kplRuvoPopUp::Centred(item, *_btn->item());
        transparent = false;
        break;
    default: return;
    }
    solid_panel();
    place_mark(picker->GetColor());
    kplGui3dSystem::ShowModalRegionUnder(item, true, transparent,
                                         kplRuvoPopUp::Weak(this, [](kplRuvoColor& w) { w.kpl_OnLostFocus(); }));
}

void kplRuvoColor::kpl_OnLostFocus() {
    if (::kplIGui3dColorController* picker = _controller.get()) picker->item()->set_isActive(false);
    refresh_gui();
}
