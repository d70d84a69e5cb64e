/*
 * Implements the scene nodes that hold or point to other nodes, together with the colour,
 * font-size and position helpers they need. Init puts a node back to its empty state, then
 * ParseComponentKeys fills it from a JSON record, resolving references through the SceneGraph it
 * is given. Lists and favourites also take live values through SetValue and derive a second list
 * of nodes from them. A map template places labels and images that it owns beside project
 * components that it refers to by bare pointer. Opening runs through references: the scene's
 * components table is searched for matching templates and their open callbacks are raised.
 */
#include "scene/SceneGraphContainers.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "platform/LogText.h"
#include "platform/StringCompare.h"
#include "scene/SceneGraphScene.h"
#include "scene/SceneJson.h"
#include "scene/SceneKindKeys.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <unordered_set>

namespace kpl::Ruvo {

namespace sj = scenejson;
using Base = SceneGraph::Base;
using scenekinds::TruncateToInt32;

namespace {

// The elements of a reference list: a JSON array, or a text holding one (an empty
// text, or one that is no array, gives none).
JsonArrayPtr ReferenceList(const JsonValue& value) {
    if (value.isArray()) return value.asArray();
    auto text = value.TextForm();
    if (!text || text->empty()) return nullptr;
    return kpl::kplJson::ParseAsArray(*text);
}

// The "UId" of a reference-list element; throws when the element is no object or
// lacks the key.
std::string ElementReference(const JsonValue& element) {
    const JsonObjectPtr object = element.asObject();
    if (!object) throw kplException(EError::Failed, "Invalid element in gui/linkedComponents");
    return sj::Text(*object, "UId");
}

// Tests presence only; whether the four values read as numbers is left to the sj::Float calls that
// follow, so callers check this before asking for a position or size.
bool HasGeometry(const JsonObject& element) {
    return element.contains("x") && element.contains("y") && element.contains("height") && element.contains("width");
}

// Gives -1 for a character that is no hexadecimal digit, which HexPair turns into an exception.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The byte of the hexadecimal pair at `pair` (0 the first); throws when missing.
std::uint8_t HexPair(const std::string& digits, std::size_t pair, std::string_view key) {
    // In "FF8000" pair 1 starts at index 2 and reads '8' and '0', giving 8 * 16 + 0 = 128.
    const std::size_t at = pair * 2;
    // Both digits are tested against the index of the second, so a lone last digit counts as
    // missing: "FFF" has pair 0 but no pair 1.
    const int hi = at + 1 < digits.size() ? HexDigit(digits[at]) : -1;
    const int lo = at + 1 < digits.size() ? HexDigit(digits[at + 1]) : -1;
    if (hi < 0 || lo < 0) throw kplException(EError::Failed, "Invalid colour for " + std::string(key));
    return static_cast<std::uint8_t>(hi * 16 + lo);
}

std::string WithoutChar(std::string_view text, char c) {
    std::string out;
    for (char x : text)
        if (x != c) out += x;
    return out;
}

std::string Without(std::string text, std::string_view part) {
    // The search restarts at the beginning after each erase, so an occurrence formed by joining
    // the two sides is removed too. `part` must not be empty: an empty one is found at 0 every
    // time and the loop would not end.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
    return text;
}

// "rgba(r,g,b,alpha)": r, g and b bytes, alpha a fraction of 255 (rounded, halves to
// even). Throws for a part that does not read or an alpha outside 0..255.
SceneGraph::ColorByte RgbaColor(const std::string& text, std::string_view key) {
    const std::string inner = Without(Without(text, "rgba("), ")");
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The part after the last comma is pushed before the break, so a text with n commas gives n +
    // 1 parts, and one without commas gives a single part. `start` is moved past the comma before
    // the loop's step searches from it.
    for (std::size_t comma = inner.find(',');; comma = inner.find(',', start)) {
        parts.push_back(inner.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Parts after the fourth are ignored; fewer than four would make the indexing below run past
    // the end.
    if (parts.size() < 4) throw kplException(EError::Failed, "Invalid colour for " + std::string(key));
    SceneGraph::ColorByte color;
    color.r = sj::ToByte(parts[0], key);
    color.g = sj::ToByte(parts[1], key);
    color.b = sj::ToByte(parts[2], key);
    const float alpha = sj::ToFloat(parts[3], key);
    // An alpha of 0.5 gives 127.5, which rounds to 128 in the default rounding mode.
    const double scaled = std::nearbyint(static_cast<double>(alpha) * 255.0);
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too. The
    // check has to come before the cast, which is undefined for a value that does not fit.
    if (!(scaled >= 0.0 && scaled <= 255.0))
        throw kplException(EError::Failed, "Invalid alpha for " + std::string(key));
    color.a = static_cast<std::uint8_t>(scaled);
    return color;
}

// A font or border colour: empty gives none; "rgba(...)"; "#RRGGBB" (alpha 255); any
// other text none. Throws for a malformed colour.
std::optional<SceneGraph::ColorByte> FontColor(const std::string& text, std::string_view key) {
    if (text.empty()) return std::nullopt;
    if (text.find("rgba") != std::string::npos) return RgbaColor(text, key);
    if (text.find('#') == std::string::npos) return std::nullopt;
    // Digits after the third pair are not read: "#11223344" gives the bytes 0x11, 0x22 and 0x33
    // with alpha 255.
    const std::string digits = WithoutChar(text, '#');
    SceneGraph::ColorByte color;
    color.r = HexPair(digits, 0, key);
    color.g = HexPair(digits, 1, key);
    color.b = HexPair(digits, 2, key);
    color.a = 255;
    return color;
}

// Applies "font_color" of `custom` to the node's first icon; an error only skips it.
void ApplyFontColor(Base& node, const JsonObject& custom) {
    try {
        auto text = sj::OptText(custom, "font_color");
        if (!text) return;
        const auto color = FontColor(*text, "font_color");
        if (!color) return;
        // Reached only with a colour in hand, so a missing or malformed "font_color" neither adds
        // an icon nor switches colours on.
        if (node.icons.empty()) node.icons.emplace_back();
        node.icons.front().enableColors = true;
        node.icons.front().color = *color;
    } catch (const std::exception& e) {
        Console::WriteLine(e);
    }
}

// A position moved back by a text's shift, held to the 32-bit range: both come from the
// project and either may sit at a bound already.
std::int32_t ShiftedBack(std::int32_t position, std::int32_t shift) {
    // Widened to 64 bits before subtracting, since the lowest 32-bit position minus 1 would
    // overflow. A negative shift moves the position forward: 100 with a shift of -5 gives 105.
    const std::int64_t moved = static_cast<std::int64_t>(position) - shift;
    if (moved < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (moved > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(moved);
}

// The element's "x" and "y" as a pixel position (floats truncated toward zero).
SceneGraph::PositionPx ElementPosition(const JsonObject& element) {
    SceneGraph::PositionPx p;
    p.x = TruncateToInt32(sj::Float(element, "x"));
    p.y = TruncateToInt32(sj::Float(element, "y"));
    return p;
}

// Gives the node an icon when it has none and sizes its first icon from the element.
void SizeFirstIcon(Base& node, const JsonObject& element) {
    if (node.icons.empty()) node.icons.emplace_back();
    node.icons.front().size.w = TruncateToInt32(sj::Float(element, "width"));
    node.icons.front().size.h = TruncateToInt32(sj::Float(element, "height"));
}

// The "custom" object of an element; throws when present but no object.
JsonObjectPtr RequireCustomObject(const JsonObject& element) {
    // Callers test contains("custom") first, so for them an absent key is no error, while a key
    // holding something other than an object throws.
    JsonObjectPtr custom = element["custom"].asObject();
    if (!custom) throw kplException(EError::Failed, "Invalid custom in gui/templateData");
    return custom;
}

std::optional<float> OptFontSize(const JsonObject& custom) {
    // A missing size and one that does not read as a number both leave the caller without a value,
    // and it then keeps the node's scale and position.
    auto text = sj::OptText(custom, "font_size");
    if (!text) return std::nullopt;
    return sj::TryFloat(*text);
}

// Every map template registered in the scene's components table, each once, in the
// table's order.
std::vector<SceneGraph::MapTemplate*> TemplatesOf(SceneGraph::Scene* scene) {
    std::vector<SceneGraph::MapTemplate*> out;
    if (!scene) return out;
    // One node can be listed under several references, so the set keeps it from being returned,
    // and later opened, more than once.
    std::unordered_set<const Base*> seen;
    for (const auto& [reference, list] : scene->components) {
        for (Base* node : list) {
            // The insert comes last in the condition, so only map templates enter the set. The
            // kind test is also what makes the static_cast below valid.
            if (!node || node->eType() != SceneGraph::EType::MapTemplate || !seen.insert(node).second) continue;
            out.push_back(static_cast<SceneGraph::MapTemplate*>(node));
        }
    }
    return out;
}

// ---- text sizes ----

struct Segment {
    // A font size of x0 maps to y0 and one of x1 to y1, with a straight line between them. x0 and
    // x1 must differ, because Interpolate divides by their difference.
    float x0, x1, y0, y1;
};
using Table = std::array<Segment, 8>;

// Rows: below 25, 25..50, 50..100, ..., 250..300, 300 and above.
constexpr Table kSizeMap = {{{1, 50, 1, 12},
                             {1, 50, 1, 12},
                             {50, 100, 12, 22},
                             {100, 150, 22, 32},
                             {150, 200, 32, 42},
                             {200, 250, 42, 54},
                             {250, 300, 54, 64},
                             {250, 300, 64, 74}}};
// Same rows as kSizeMap with larger results, for scenes without the map style.
constexpr Table kSizeList = {{{1, 50, 1, 20},
                              {1, 50, 1, 20},
                              {50, 100, 20, 40},
                              {100, 150, 40, 60},
                              {150, 200, 60, 70},
                              {200, 250, 70, 80},
                              {250, 300, 80, 90},
                              {250, 300, 90, 100}}};
// Shifts in pixels. Sizes from 100 up to 200 all give 12, as y0 and y1 are equal in those two
// rows.
constexpr Table kOffsetW = {{{0, 50, 0, 7},
                             {0, 50, 0, 7},
                             {50, 100, 7, 12},
                             {100, 150, 12, 12},
                             {150, 200, 12, 12},
                             {200, 250, 12, 16},
                             {250, 300, 16, 20},
                             {250, 300, 20, 24}}};
constexpr Table kOffsetH = {{{0, 50, 0, 12},
                             {0, 50, 0, 12},
                             {50, 100, 12, 19},
                             {100, 150, 19, 25},
                             {150, 200, 25, 35},
                             {200, 250, 35, 45},
                             {250, 300, 45, 55},
                             {250, 300, 55, 65}}};
// The one table whose first two rows differ. Below 25 the shift is negative, so ShiftedBack
// increases the position: size 10 gives -7 + 5 * 10 / 25 = -5.
constexpr Table kOffsetHInfo = {{{0, 25, -7, -2},
                                 {0, 50, -2, 4},
                                 {50, 100, 4, 13},
                                 {100, 150, 13, 25},
                                 {150, 200, 25, 33},
                                 {200, 250, 33, 45},
                                 {250, 300, 45, 55},
                                 {250, 300, 55, 65}}};

float Interpolate(const Table& table, float f) {
    // Row 7 stays chosen when no bound is greater than f, which covers 300 and above. The
    // comparison is strict, so a size equal to a bound belongs to the row above it: 50 uses the
    // 50..100 row.
    std::size_t row = 7;
    constexpr float bounds[] = {25, 50, 100, 150, 200, 250, 300};
    for (std::size_t i = 0; i < 7; ++i) {
        if (f < bounds[i]) {
            row = i;
            break;
        }
    }
    const Segment& s = table[row];
    // With kSizeMap, size 75 uses row 2: 12 + 10 * 25 / 50 = 17. Sizes outside a row's x range are
    // not clamped but follow its line, so 350 in kSizeList gives 90 + 10 * 100 / 50 = 110.
    return s.y0 + (s.y1 - s.y0) * (f - s.x0) / (s.x1 - s.x0);
}

} // namespace

// The kind plays no part; the table depends on the scene's style, and a graph without a scene uses
// the list table. Size 75 there gives 20 + 20 * 25 / 50 = 30, returned as 0.003.
float SceneGraph::calculateCharSize(float fontSize, EType) const {
    const bool mapStyle = m_scene && m_scene->isGuiMapStyle;
    return Interpolate(mapStyle ? kSizeMap : kSizeList, fontSize) / 10000.0f;
}

// The same for each kind. Size 75 gives 7 + 5 * 25 / 50 = 9.5, truncated to 9.
std::int32_t SceneGraph::calculateCharOffsetW(float fontSize, EType) const {
    return TruncateToInt32(Interpolate(kOffsetW, fontSize));
}

// Info nodes have a table of their own: size 75 gives them 8 (from 8.5) and other kinds 15 (from
// 15.5).
std::int32_t SceneGraph::calculateCharOffsetH(float fontSize, EType cmpType) const {
    return TruncateToInt32(Interpolate(cmpType == EType::Info ? kOffsetHInfo : kOffsetH, fontSize));
}

// ---- Group, MainBar ----

std::string SceneGraph::Group::ToString() const { return KindText("Group") + ",gfxStyle" + Ruvo::ToString(eGfxStyle); }

std::string SceneGraph::MainBar::ToString() const {
    return KindText("MainBar") + ",gfxStyle" + Ruvo::ToString(eGfxStyle);
}

std::string SceneGraph::TabBar::ToString() const {
    return KindText("TabBar") + ",gfxStyle" + Ruvo::ToString(eGfxStyle);
}

// ---- ListView ----

void SceneGraph::ListView::Init() {
    Base::Init();
    // The handlers must come off before m_components is cleared, because that list is the only
    // record here of which nodes were subscribed to. Nodes left subscribed would go on calling a
    // list that no longer shows them.
    for (Base* node : m_components)
        if (node) node->onValueChangeCallback() -= kpl::Bind(this, &ListView::onBaseItemChange);
    m_components.clear();
    m_filteredComponents.clear();
    m_filterValue.clear();
}

void SceneGraph::ListView::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    if (auto filter = sj::OptText(record, "gui/filtervalue")) set_filterValue(*filter);
    if (const JsonValue* linked = record.find("gui/linkedComponents")) {
        if (const JsonArrayPtr list = ReferenceList(*linked)) {
            for (const JsonValue& element : *list) {
                // An element without a usable "UId" throws out of this method, so the elements
                // after it are not linked. A reference that resolves to no node is skipped by
                // AddComponent's condition here.
                if (Base* node = graph.parse_global_component(ElementReference(element))) AddComponent(node);
            }
        }
    }
}

void SceneGraph::ListView::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::CharString, [] {});
}

// A value given as three integers has no effect on a list.
void SceneGraph::ListView::SetValue(std::int32_t, std::int32_t, std::int32_t) {}

void SceneGraph::ListView::AddComponent(Base* component) {
    if (!component) return;
    // Null is refused above, which lets rebuild_filtered dereference each entry unchecked. Adding
    // does not filter: the node can enter m_filteredComponents at the next rebuild.
    m_components.push_back(component);
    component->onValueChangeCallback() += kpl::Bind(this, &ListView::onBaseItemChange);
}

void SceneGraph::ListView::onBaseItemChange(Base*, EChanger eChanger) {
    // The filter compares values, so other kinds of change cannot alter its result and are
    // ignored.
    if (eChanger == EChanger::Tav) rebuild_filtered();
}

void SceneGraph::ListView::set_filterValue(const std::string& value) {
    // An unchanged filter returns early, which spares the rebuild and the notification to
    // listeners.
    if (value == m_filterValue) return;
    m_filterValue = value;
    rebuild_filtered();
}

void SceneGraph::ListView::rebuild_filtered() {
    // Built anew from m_components, so the filtered list keeps its order. The callback comes last
    // so that listeners find the finished list; it is raised even if the result is the same as
    // before.
    m_filteredComponents.clear();
    for (Base* node : m_components)
        if (node->HasValueEqualTo(m_filterValue)) m_filteredComponents.push_back(node);
    m_onComponentsChangeCallback(this);
}

// ---- GoTo ----

void SceneGraph::GoTo::Init() {
    Base::Init();
    // -1 marks a target not yet parsed; a parsed text that is no number gives 0 instead.
    m_x = -1;
    m_y = -1;
}

void SceneGraph::GoTo::ParseComponentKeys(SceneGraph&, const JsonObject& record) {
    // Both texts are read before either field is assigned, so a throw on a missing key leaves m_x
    // and m_y as they were.
    const std::string menu = sj::Text(record, "gui/menu_item_id");
    const std::string tab = sj::Text(record, "gui/tab_item_id");
    m_x = sj::TryInt32(menu).value_or(0);
    m_y = sj::TryInt32(tab).value_or(0);
}

// ---- Form ----

void SceneGraph::Form::Init() {
    title.clear();
    button1Title.clear();
    button2Title.clear();
    button3Title.clear();
    components.clear();
    Base::Init();
}

void SceneGraph::Form::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    // An absent key leaves its field alone, so after Init the text stays empty.
    if (auto t = sj::OptText(record, "gui/button1title")) button1Title = *t;
    if (auto t = sj::OptText(record, "gui/button2title")) button2Title = *t;
    if (auto t = sj::OptText(record, "gui/button3title")) button3Title = *t;
    if (auto t = sj::OptText(record, "gui/title")) title = *t;
    const JsonValue* linked = record.find("gui/linkedComponents");
    if (!linked) return;
    const JsonArrayPtr list = ReferenceList(*linked);
    if (!list) return;
    for (const JsonValue& element : *list) {
        // The try sits inside the loop, so a bad element is logged and the remaining ones are
        // still linked, whereas ListView stops at the first.
        try {
            components.push_back(graph.parse_global_component(ElementReference(element)));
        } catch (const std::exception& e) {
            Console::WriteLine(platform::EscapeLogText(e.what()));
        }
    }
}

// ---- Favorites ----

void SceneGraph::Favorites::Init() {
    Base::Init();
    m_value.clear();
    favoriteList.clear();
}

void SceneGraph::Favorites::SetValue(const IFrame& frame) {
    TakeFrameScope(frame);
    // Only a text frame replaces the favourites; a frame of another type still takes its scope and
    // has the GUI behaviour computed again.
    if (HasValueType(frame, kpl::EValue::CharString)) {
        m_value = frame.GetAsString();
        RaiseValueChange(EChanger::Tav);
        rebuild_favorites();
    }
    compute_gui_behaviour(*this, true);
}

void SceneGraph::Favorites::SetValue(const std::string& value) {
    if (value == m_value) return;
    m_value = value;
    ChangedByModel(std::nullopt);
}

bool SceneGraph::Favorites::HasValueEqualTo(const std::string& strCompare) const {
    return m_value == platform::ToLowerInvariant(strCompare);
}

void SceneGraph::Favorites::rebuild_favorites() {
    // Cleared before any check, so an empty value or one that is no JSON array leaves no
    // favourites from the previous value.
    favoriteList.clear();
    if (m_value.empty()) return;
    const JsonArrayPtr list = kpl::kplJson::ParseAsArray(m_value);
    if (!list) return;
    // The try encloses the whole loop: an entry of the wrong type ends the reading, but the
    // favourites found before it stay. Null entries, entries without "id" and references unknown
    // to the scene are merely skipped.
    try {
        for (const JsonValue& element : *list) {
            if (element.isNull()) continue;
            const JsonObjectPtr entry = element.asObject();
            if (!entry) throw kplException(EError::Failed, "a favourite is no object");
            const JsonValue* id = entry->find("id");
            if (!id) continue;
            auto favoriteId = id->TextForm();
            if (!favoriteId) throw kplException(EError::Failed, "a favourite's id is no text");
            // Looks up existing nodes only; a favourite does not cause its component to be parsed.
            if (Base* node = scene() ? scene()->GetComponentByReference(*favoriteId) : nullptr)
                favoriteList.push_back(node);
        }
    } catch (const std::exception& e) {
        Console::WriteLine("error on parsing favorites json: " + platform::EscapeLogText(e.what()));
    }
}

// ---- MapTemplate ----

void SceneGraph::MapTemplate::Init() {
    Base::Init();
    m_components.clear();
    m_containerSize.reset();
    m_containerPosition.reset();
    m_showComponent = nullptr;
    m_backgroundColor.reset();
    m_borderColor.reset();
    m_isTrigger = false;
}

void SceneGraph::MapTemplate::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    if (const JsonValue* data = record.find("gui/templateData")) {
        const JsonObjectPtr object = data->asObject();
        // Data without a "components" array is skipped quietly, and the template to show is still
        // read afterwards.
        if (object && object->find("components") && (*object)["components"].isArray())
            parse_template_data(graph, *object);
    }
    parse_show_template(graph, record);
}

void SceneGraph::MapTemplate::parse_template_data(SceneGraph& graph, const JsonObject& data) {
    // Gathered apart and moved into m_components at the end, so a throw midway leaves the earlier
    // placement standing. Owned parts and container fields are written directly and may already
    // have changed by then.
    std::vector<Base*> placed;
    for (const JsonValue& value : *data["components"].asArray()) {
        const JsonObjectPtr element = value.asObject();
        if (!element) throw kplException(EError::Failed, "Invalid element in gui/templateData");
        const JsonObject& e = *element;
        auto type = sj::OptText(e, "type");
        // Only "none" is matched without regard to case. The kinds below are compared exactly, so
        // "Label" would be handled as a project component.
        if (!type || type->empty() || platform::EqualsOrdinalIgnoreCase(*type, "none")) continue;

        if (*type == "label") {
            auto labelName = sj::OptText(e, "name");
            if (!labelName) continue;
            auto label = std::make_unique<Label>(scene());
            label->Init();
            label->name = *labelName;
            // Skipping here destroys the label, as nothing else owns it yet.
            if (!HasGeometry(e)) continue;
            label->position = ElementPosition(e);
            SizeFirstIcon(*label, e);
            if (JsonObjectPtr custom = e["custom"].asObject()) {
                if (auto f = OptFontSize(*custom)) {
                    label->scaleFactor = graph.calculateCharSize(*f, EType::Label);
                    // Needs the position set above. Labels are shifted only vertically: y 200 with
                    // font size 75 becomes 200 - 15 = 185.
                    label->position.y = ShiftedBack(label->position.y, graph.calculateCharOffsetH(*f, EType::Label));
                }
                ApplyFontColor(*label, *custom);
            }
            // The bare pointer is taken before the move empties `label`; the node itself keeps its
            // address, and m_ownedParts keeps it alive for m_components.
            placed.push_back(label.get());
            m_ownedParts.push_back(std::move(label));
            continue;
        }

        if (*type == "image") {
            const JsonObjectPtr image = sj::Require(e, "image").asObject();
            if (!image) continue;
            std::string path = sj::Text(*image, "path");
            const std::string height = sj::Text(*image, "height");
            const std::string width = sj::Text(*image, "width");
            // Keeps what lies between the first and second comma, which strips a data URI's
            // prefix: "data:image/png;base64,AAAA" becomes "AAAA". A path without a comma is used
            // whole.
            if (auto comma = path.find(','); comma != std::string::npos) {
                const auto next = path.find(',', comma + 1);
                path = path.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
            }
            // The image object's own height and width only have to be non-empty; the size applied
            // below comes from the element's geometry.
            if (path.empty() || height.empty() || width.empty() || !HasGeometry(e)) continue;
            auto node = std::make_unique<Image>(scene());
            node->Init();
            node->imageBase64 = path;
            node->position = ElementPosition(e);
            SizeFirstIcon(*node, e);
            placed.push_back(node.get());
            m_ownedParts.push_back(std::move(node));
            continue;
        }

        // A container adds no node. It describes the template's own canvas, and when several have
        // geometry the last one sets the size and position.
        if (*type == "container") {
            const JsonObjectPtr custom = e["custom"].asObject();
            if (HasGeometry(e)) {
                SizePx size;
                size.w = TruncateToInt32(sj::Float(e, "width"));
                size.h = TruncateToInt32(sj::Float(e, "height"));
                m_containerSize = size;
                m_containerPosition = ElementPosition(e);
                if (custom && custom->contains("bg_color")) {
                    try {
                        const std::string text = sj::Text(*custom, "bg_color");
                        if (text.find("rgba") != std::string::npos) {
                            if (auto color = FontColor(text, "bg_color")) m_backgroundColor = *color;
                        } else {
                            // This form needs four pairs, the last being alpha: "#10203080" gives
                            // 16, 32, 48 and 128. With fewer pairs HexPair throws, and since the
                            // colour is built in a local first, m_backgroundColor is left
                            // unchanged.
                            const std::string digits = WithoutChar(text, '#');
                            ColorByte color;
                            color.r = HexPair(digits, 0, "bg_color");
                            color.g = HexPair(digits, 1, "bg_color");
                            color.b = HexPair(digits, 2, "bg_color");
                            color.a = HexPair(digits, 3, "bg_color");
                            m_backgroundColor = color;
                        }
                    } catch (const std::exception& ex) {
                        Console::WriteLine(ex);
                    }
                }
            }
            if (custom) {
                // Read apart from the background and without needing geometry, so an error in one
                // colour does not prevent the other.
                try {
                    const std::string text = sj::Text(*custom, "dash_color");
                    if (!text.empty()) {
                        if (auto color = FontColor(text, "dash_color")) m_borderColor = *color;
                    }
                } catch (const std::exception& ex) {
                    Console::WriteLine(ex);
                }
            }
            continue;
        }

        // A component of the project, placed on the canvas.
        const std::string componentId = sj::Text(e, "component_id");
        if (componentId.empty() || componentId == "null") continue;
        Base* node = graph.parse_global_component(componentId);
        if (!node) continue;
        // Done before the geometry check, so a component without geometry is still registered
        // under its id although it is not placed.
        graph.scene_update_component_reference(componentId, node);
        const EType kind = node->eType();
        if ((kind == EType::Info || kind == EType::InfoText) && e.contains("custom")) {
            const JsonObjectPtr custom = RequireCustomObject(e);
            // The scale applies to both Info and InfoText and needs no geometry; the font colour
            // and the position shift below are for Info alone.
            if (auto f = OptFontSize(*custom)) node->scaleFactor = graph.calculateCharSize(*f, kind);
            if (kind == EType::Info) ApplyFontColor(*node, *custom);
        }
        if (!HasGeometry(e)) continue;
        node->position = ElementPosition(e);
        if (kind == EType::Info && e.contains("custom")) {
            const JsonObjectPtr custom = RequireCustomObject(e);
            if (auto f = sj::TryFloat(sj::Text(*custom, "font_size"))) {
                // An Info node is shifted on both axes, after its position is set: (100, 200) with
                // font size 75 becomes (91, 192), from shifts of 9 and 8.
                node->position.x = ShiftedBack(node->position.x, graph.calculateCharOffsetW(*f, kind));
                node->position.y = ShiftedBack(node->position.y, graph.calculateCharOffsetH(*f, kind));
            }
        }
        SizeFirstIcon(*node, e);
        if (e.contains("custom")) {
            // An error in these options does not cost the node its place: the catch sets the view
            // mode to Classic, even if one was read just before, and the node is still added.
            try {
                const JsonObjectPtr custom = RequireCustomObject(e);
                if (auto mode = sj::OptText(*custom, "viewmode"); mode && !mode->empty()) {
                    if (auto number = sj::TryInt32(*mode)) node->viewMode = static_cast<EComponentGuiViewMode>(*number);
                }
                if (auto circle = sj::OptText(*custom, "circle_icon")) {
                    if (auto flag = sj::TryBool(*circle)) node->disableCircle = *flag;
                }
            } catch (const std::exception&) {
                node->viewMode = EComponentGuiViewMode::Classic;
            }
        }
        placed.push_back(node);
    }
    // Replaces the earlier placement as a whole, in the order of the template data.
    m_components = std::move(placed);
}

void SceneGraph::MapTemplate::parse_show_template(SceneGraph& graph, const JsonObject& record) {
    auto shown = sj::OptText(record, "gui/showtemplate");
    if (!shown || shown->empty()) return;
    // The lower-case copy serves only to recognise "none" and "null"; the lookups below use the
    // text as written.
    const std::string lower = platform::ToLowerInvariant(*shown);
    if (lower == "none" || lower == "null") return;
    // A node already in the scene is preferred. Otherwise the component is parsed and registered,
    // so that later lookups of the same reference can find it.
    Base* node = scene() ? scene()->GetComponentByReference(*shown) : nullptr;
    if (!node) {
        node = graph.parse_global_component_without_duplicates(*shown);
        if (node) graph.scene_update_component_reference(*shown, node);
    }
    if (!node) return;
    const EType kind = node->eType();
    // Other kinds cannot be shown and leave m_showComponent unset after Init, though a node parsed
    // above stays registered.
    if (kind == EType::Pulse || kind == EType::Image || kind == EType::MapTemplate) m_showComponent = node;
}

bool SceneGraph::MapTemplate::IsTrigger() const {
    for (MapTemplate* other : TemplatesOf(scene())) {
        // Compared by reference text rather than by pointer, so another node with the same
        // reference counts too. The scan includes this template itself.
        if (other->ShowComponent() && other->ShowComponent()->reference == reference) return true;
    }
    return false;
}

void SceneGraph::MapTemplate::OpenMapTemplate() {
    // Raises the callbacks of the templates that show this one, not its own unless it shows
    // itself. They are collected first so that a callback changing the components table or a shown
    // component cannot disturb the search; the collected nodes must outlive the calls.
    std::vector<MapTemplate*> opened;
    for (MapTemplate* other : TemplatesOf(scene())) {
        if (other->ShowComponent() && other->ShowComponent()->reference == reference) opened.push_back(other);
    }
    for (MapTemplate* other : opened) other->onOpenSelected()();
}

// ---- CustomWidget (its template's open callback lives with the templates) ----

void SceneGraph::CustomWidget::OpenMapTemplate() {
    if (!m_mapTemplateClick || !scene()) return;
    // Goes by reference because several nodes can be registered under one. Here the callbacks
    // raised are those of the clicked template's own entries, not of templates that show it.
    const auto* list = scene()->components.find(m_mapTemplateClick->reference);
    if (!list) return;
    std::vector<MapTemplate*> opened;
    std::unordered_set<const Base*> seen;
    for (Base* node : *list) {
        if (!node || node->eType() != EType::MapTemplate || !seen.insert(node).second) continue;
        opened.push_back(static_cast<MapTemplate*>(node));
    }
    // Called after the loop is done, because `list` points into the scene's table, which a
    // callback may change.
    for (MapTemplate* tpl : opened) tpl->onOpenSelected()();
}

} // namespace kpl::Ruvo
