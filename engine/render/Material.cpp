#include "engine/render/Material.h"

#include "engine/Redraw.h"
#include "engine/Resources.h"
#include "engine/render/Gl.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ResourceFile.h"
#include "engine/render/Texture2D.h"
#include "platform/EngineLog.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstring>
#include <functional>
#include <mutex>
#include <sstream>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

bool toFloat(std::string_view w, float& out) {
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc() && p == w.data() + w.size();
}

// 1 x 1 white: what a sampler reads when its texture is missing.
unsigned whiteTexture() {
    static std::shared_ptr<Texture2D> white = [] {
        auto t = Texture2D::Create(1, 1);
        t->SetPixel(0, 0, Color::white());
        t->Apply();
        return t;
    }();
    return white->glTexture();
}

// Numbers every material's content: a new material or a change takes the next one.
std::atomic<std::uint64_t> g_materialRevisions{0};

std::uint64_t nextRevision() { return g_materialRevisions.fetch_add(1, std::memory_order_relaxed) + 1; }

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

} // namespace

namespace {

// Exactly the same bits (not the approximate equality of the vector types): values that
// are shared must be the very same.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

template <class T>
std::size_t HashBytes(std::size_t h, const T& v) {
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    for (std::size_t i = 0; i < sizeof v; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}
std::size_t HashText(std::size_t h, std::string_view s) { return (h ^ std::hash<std::string_view>{}(s)) * 31; }

template <class V>
std::size_t ContentHash(const V& v) {
    std::size_t h = HashText(14695981039346656037ull, v.name);
    h = HashBytes(h, v.queue ? *v.queue : -1);
    for (const auto& [k, c] : v.colors) h = HashBytes(HashText(h, k), c);
    for (const auto& [k, f] : v.floats) h = HashBytes(HashText(h, k), f);
    for (const auto& [k, x] : v.vectors) h = HashBytes(HashText(h, k), x);
    for (const auto& [k, t] : v.textures)
        h = HashBytes(HashBytes(HashBytes(HashText(h, k), t.texture.get()), t.scale), t.offset);
    for (const auto& line : v.stateLines) h = HashText(h, line);
    return h;
}

template <class V>
bool SameContent(const V& a, const V& b) {
    auto sameMap = [](const auto& x, const auto& y, auto same) {
        if (x.size() != y.size()) return false;
        for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j)
            if (i->first != j->first || !same(i->second, j->second)) return false;
        return true;
    };
    auto bits = [](const auto& x, const auto& y) { return SameBits(x, y); };
    auto slots = [](const auto& x, const auto& y) {
        return x.texture == y.texture && SameBits(x.scale, y.scale) && SameBits(x.offset, y.offset);
    };
    return a.name == b.name && a.queue == b.queue && a.stateLines == b.stateLines &&
           sameMap(a.colors, b.colors, bits) && sameMap(a.floats, b.floats, bits) &&
           sameMap(a.vectors, b.vectors, bits) && sameMap(a.textures, b.textures, slots);
}

// process-wide: the values that writes made, by content, because a material may take a set another made.
//
// Values a write made go in the table while anything holds them, so a material that makes
// the same ones again takes those instead (rows of one kind, made from one material and
// given the same colours). Values in the table are never written in place while another
// material holds them. Entries of values that went are dropped as they are met and in a
// sweep once the table has taken as many new entries as it holds.
struct SharedValuesTable {
    struct Entry {
        std::size_t hash = 0;
        std::weak_ptr<const void> values;
    };
    std::mutex lock;
    std::unordered_multimap<std::size_t, std::weak_ptr<const void>> byHash;
    std::unordered_map<const void*, Entry> listed;
    std::size_t sinceSweep = 0;

    static bool Same(const std::weak_ptr<const void>& w, const std::shared_ptr<const void>& s) {
        return !w.owner_before(s) && !s.owner_before(w);
    }
    // Whether `v` itself is listed (not values that went from the same address).
    bool Holds(const std::shared_ptr<const void>& v) const {
        auto it = listed.find(v.get());
        return it != listed.end() && Same(it->second.values, v);
    }
    void Erase(const std::shared_ptr<const void>& v) {
        auto it = listed.find(v.get());
        if (it == listed.end() || !Same(it->second.values, v)) return;
        auto [first, last] = byHash.equal_range(it->second.hash);
        for (auto b = first; b != last; ++b)
            if (Same(b->second, v)) {
                byHash.erase(b);
                break;
            }
        listed.erase(it);
    }
    void Sweep() {
        for (auto it = byHash.begin(); it != byHash.end();)
            it = it->second.expired() ? byHash.erase(it) : std::next(it);
        for (auto it = listed.begin(); it != listed.end();)
            it = it->second.values.expired() ? listed.erase(it) : std::next(it);
        sinceSweep = 0;
    }
};

SharedValuesTable& Table() {
    static SharedValuesTable* table = new SharedValuesTable; // outlives every material
    return *table;
}

// Sets of values that writes made (a memory check).
std::atomic<std::uint64_t> g_valueSetsMade{0};

template <class V>
std::shared_ptr<V> MakeSet(const V& content) {
    g_valueSetsMade.fetch_add(1, std::memory_order_relaxed);
    return std::make_shared<V>(content);
}

// The values in the table with the content `v`, or none; the caller holds the lock.
template <class V>
std::shared_ptr<V> FindLocked(SharedValuesTable& t, std::size_t hash, const V& v) {
    auto [first, last] = t.byHash.equal_range(hash);
    for (auto it = first; it != last;) {
        auto held = std::static_pointer_cast<V>(std::const_pointer_cast<void>(it->second.lock()));
        if (!held) {
            it = t.byHash.erase(it);
            continue;
        }
        if (SameContent(*held, v)) return held;
        ++it;
    }
    return nullptr;
}

// The values in the table with the content of `v`, or none (`v` then goes in).
template <class V>
std::shared_ptr<V> ListOrFind(const std::shared_ptr<V>& v) {
    const std::size_t hash = ContentHash(*v);
    SharedValuesTable& t = Table();
    std::lock_guard l(t.lock);
    if (std::shared_ptr<V> held = FindLocked(t, hash, *v)) return held;
    t.byHash.emplace(hash, v);
    t.listed[v.get()] = {hash, v};
    if (++t.sinceSweep > t.listed.size()) t.Sweep();
    return nullptr;
}

// The values in the table with the content `v`, or none.
template <class V>
std::shared_ptr<V> Find(const V& v) {
    const std::size_t hash = ContentHash(v);
    SharedValuesTable& t = Table();
    std::lock_guard l(t.lock);
    return FindLocked(t, hash, v);
}

// Whether nothing but `values` holds its set, which may then be written in place: taken
// out of the table if it was there (`wasListed`), checked under the table's lock, so no
// material takes it meanwhile.
template <class V>
bool TakeIfAlone(const std::shared_ptr<V>& values, bool& wasListed) {
    SharedValuesTable& t = Table();
    std::lock_guard l(t.lock);
    wasListed = t.Holds(values);
    if (values.use_count() != 1) return false;
    if (wasListed) t.Erase(values);
    return true;
}

// Makes `values` writable in place: kept when nothing else holds it, else replaced by a
// copy. Returns whether it was in the table.
template <class V>
bool MakeOwn(std::shared_ptr<V>& values) {
    bool wasListed = false;
    if (TakeIfAlone(values, wasListed)) return wasListed;
    values = MakeSet(*values);
    return true;
}

// Takes `values` out of the table when the caller is the last to hold them, so that the
// table keeps no entry (nor the values' block) of values that go.
template <class V>
void ForgetIfLast(const std::shared_ptr<V>& values) {
    if (!values) return;
    SharedValuesTable& t = Table();
    std::lock_guard l(t.lock);
    if (values.use_count() == 1) t.Erase(values);
}

// Writes through `apply`: in place on values only this material holds and that were
// never shared; otherwise on values of its own, which then go in the table (or give way
// to equal ones found there).
template <class V, class F>
void WriteValues(std::shared_ptr<V>& values, F&& apply) {
    bool wasListed = false;
    if (TakeIfAlone(values, wasListed)) {
        apply(*values);
        if (!wasListed) return;
        if (std::shared_ptr<V> same = ListOrFind(values)) std::swap(values, same);
        return;
    }
    // Values others hold: the new content is put together in a set this thread keeps for
    // it (an assignment reuses the set's map entries), and a set of its own is made only
    // when no material holds that content yet: rows of one kind given the same colours
    // make no set at all.
    thread_local V scratch;
    scratch = *values;
    apply(scratch);
    std::shared_ptr<V> same = Find(scratch);
    if (!same) {
        same = MakeSet(scratch);
        if (std::shared_ptr<V> listed = ListOrFind(same)) same = std::move(listed);
    }
    values = std::move(same);
    // the scratch set keeps no texture alive
    for (auto& slot : scratch.textures) slot.second.texture.reset();
}

} // namespace

bool Material::TextureSlot::isDefault() const {
    return !texture && scale.x == 1 && scale.y == 1 && offset.x == 0 && offset.y == 0;
}

Material::Values& Material::edit() {
    MakeOwn(m_values);
    return *m_values;
}

Material::Material(std::shared_ptr<Shader> shader)
    : m_values(std::make_shared<Values>()), m_shader(std::move(shader)), m_revision(nextRevision()) {
    if (m_shader) m_values->name = m_shader->name();
}

// The copy shares the values (each material keeps its own revision, so what compares
// revisions sees two materials).
Material::Material(const Material& other)
    : m_values(other.m_values), m_shader(other.m_shader), m_destroyed(other.m_destroyed), m_revision(nextRevision()) {}

Material::~Material() { ForgetIfLast(m_values); }

std::uint64_t Material::valueSetsMade() { return g_valueSetsMade.load(std::memory_order_relaxed); }

std::size_t Material::sharedValueSets() {
    SharedValuesTable& t = Table();
    std::lock_guard l(t.lock);
    return t.listed.size();
}

void Material::changed() {
    m_revision = nextRevision();
    Redraw::MarkSceneChanged();
}

std::uint64_t Material::contentStamp() const {
    std::uint64_t h = m_revision;
    for (const auto& [name, slot] : values().textures) {
        const Texture* t = slot.texture.get();
        const std::uint64_t v = t ? t->contentRevision() : 0;
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    }
    return h;
}

std::shared_ptr<Material> Material::Load(const std::string& path, std::string* error) {
    auto text = render_detail::ReadResourceText(path, ".mat");
    if (!text) {
        if (error) *error = "material " + path + ": " + Resources::NotFoundText(path + ".mat");
        return nullptr;
    }
    std::string why;
    auto m = FromDescription(path, *text, &why);
    if (!m) {
        const auto file = Resources::Resolve(path + ".mat");
        why = "material " + path + (file ? " (" + file->string() + ")" : std::string()) + ": " + why;
        if (error)
            *error = std::move(why);
        else
            platform::EngineLog::Write(why);
    }
    return m;
}

std::shared_ptr<Material> Material::FromDescription(const std::string& name, const std::string& text,
                                                    std::string* error) {
    auto fail = [&](std::string why, int line) -> std::shared_ptr<Material> {
        if (error) *error = "line " + std::to_string(line) + ": " + why;
        return nullptr;
    };
    auto m = std::make_shared<Material>(nullptr);
    m->m_values->name = name;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    bool haveShader = false;
    while (std::getline(in, raw)) {
        ++lineNo;
        const auto w = words(raw);
        if (w.empty() || w[0].starts_with("#") || w[0].starts_with("//")) continue;
        const std::string_view key = w[0];
        if (key == "shader") {
            if (w.size() != 2) return fail("shader takes one resource path", lineNo);
            std::string why;
            auto shader = Shader::Find(std::string(w[1]), &why);
            if (!shader) return fail(why, lineNo);
            m->m_shader = std::move(shader);
            haveShader = true;
        } else if (key == "queue") {
            float q = 0;
            if (w.size() != 2 || !toFloat(w[1], q) || q < 0 || q > 5000) return fail("queue must be 0 to 5000", lineNo);
            m->m_values->queue = static_cast<int>(q);
        } else if (key == "color" || key == "vector") {
            if (w.size() != 6) return fail(std::string(key) + " takes a name and four numbers", lineNo);
            float v[4];
            for (int i = 0; i < 4; ++i)
                if (!toFloat(w[static_cast<std::size_t>(i) + 2], v[i])) return fail("bad number", lineNo);
            if (key == "color")
                m->SetColor(std::string(w[1]), Color(v[0], v[1], v[2], v[3]));
            else
                m->SetVector(std::string(w[1]), Vector4(v[0], v[1], v[2], v[3]));
        } else if (key == "float") {
            float v = 0;
            if (w.size() != 3 || !toFloat(w[2], v)) return fail("float takes a name and a number", lineNo);
            m->SetFloat(std::string(w[1]), v);
        } else if (RenderState::IsStateKeyword(key)) {
            std::string why;
            if (!m->OverrideState(raw, &why)) return fail(why, lineNo);
        } else {
            return fail("unknown line", lineNo);
        }
    }
    if (!haveShader) return fail("no shader named", lineNo);
    return m;
}

namespace {
// Exactly the same value (setting what is there already changes nothing).
bool Same(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool Same(const Vector4& a, const Vector4& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
bool Same(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }
} // namespace

void Material::set_shader(std::shared_ptr<Shader> shader) {
    if (shader == m_shader) return;
    m_shader = std::move(shader);
    changed();
}

int Material::renderQueue() const {
    if (const auto& q = values().queue) return *q;
    return m_shader ? m_shader->renderQueue() : kGeometryQueue;
}

void Material::set_renderQueue(int queue) {
    std::optional<int> q;
    if (queue >= 0) q = std::min(queue, 5000);
    if (q != values().queue) WriteValues(m_values, [&](Values& d) { d.queue = q; });
    changed();
}

bool Material::HasProperty(const std::string& name) const {
    const Values& v = values();
    if (v.colors.count(name) || v.floats.count(name) || v.vectors.count(name) || v.textures.count(name)) return true;
    if (!m_shader || !GraphicsDevice::isReady()) return false;
    for (int p = 0; p < m_shader->passCount(); ++p)
        if (m_shader->uniform(p, name).location >= 0) return true;
    return false;
}

// Each setter first looks whether the value is there already (then nothing changes and
// shared values stay shared), and only then writes its own copy.
void Material::SetColor(const std::string& name, const Color& c) {
    const auto& colors = values().colors;
    if (auto it = colors.find(name); it != colors.end() && Same(it->second, c)) return;
    WriteValues(m_values, [&](Values& d) { d.colors.insert_or_assign(name, c); });
    changed();
}

Color Material::GetColor(const std::string& name) const {
    const Values& v = values();
    if (auto it = v.colors.find(name); it != v.colors.end()) return it->second;
    if (auto it = v.vectors.find(name); it != v.vectors.end()) return Color(it->second);
    return name == "_Color" ? Color::white() : Color::clear();
}

void Material::SetFloat(const std::string& name, float v) {
    const auto& floats = values().floats;
    if (auto it = floats.find(name); it != floats.end() && it->second == v) return;
    WriteValues(m_values, [&](Values& d) { d.floats.insert_or_assign(name, v); });
    changed();
}

float Material::GetFloat(const std::string& name) const {
    const auto& floats = values().floats;
    auto it = floats.find(name);
    return it == floats.end() ? 0.0f : it->second;
}

void Material::SetVector(const std::string& name, const Vector4& v) {
    const auto& vectors = values().vectors;
    if (auto it = vectors.find(name); it != vectors.end() && Same(it->second, v)) return;
    WriteValues(m_values, [&](Values& d) { d.vectors.insert_or_assign(name, v); });
    changed();
}

Vector4 Material::GetVector(const std::string& name) const {
    const Values& v = values();
    if (auto it = v.vectors.find(name); it != v.vectors.end()) return it->second;
    if (auto it = v.colors.find(name); it != v.colors.end()) return Vector4(it->second);
    return {0, 0, 0, 0};
}

// A texture slot that is missing reads as the default one, so writing the default into
// a missing slot changes nothing.
void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    const auto& textures = values().textures;
    const auto it = textures.find(name);
    if (it == textures.end() ? !texture : it->second.texture == texture) return;
    WriteValues(m_values, [&](Values& d) { d.textures[name].texture = std::move(texture); });
    changed();
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    const auto& textures = values().textures;
    auto it = textures.find(name);
    if (it == textures.end() || !it->second.texture || it->second.texture->isDestroyed()) return nullptr;
    return it->second.texture;
}

bool Material::HoldsTexture(const Texture* texture) const {
    if (!texture) return false;
    for (const auto& [name, slot] : values().textures)
        if (slot.texture.get() == texture) return true;
    return false;
}

void Material::SetTextureScale(const std::string& name, const Vector2& scale) {
    if (Same(GetTextureScale(name), scale)) return;
    WriteValues(m_values, [&](Values& d) { d.textures[name].scale = scale; });
    changed();
}

Vector2 Material::GetTextureScale(const std::string& name) const {
    const auto& textures = values().textures;
    auto it = textures.find(name);
    return it == textures.end() ? Vector2(1, 1) : it->second.scale;
}

void Material::SetTextureOffset(const std::string& name, const Vector2& offset) {
    if (Same(GetTextureOffset(name), offset)) return;
    WriteValues(m_values, [&](Values& d) { d.textures[name].offset = offset; });
    changed();
}

Vector2 Material::GetTextureOffset(const std::string& name) const {
    const auto& textures = values().textures;
    auto it = textures.find(name);
    return it == textures.end() ? Vector2(0, 0) : it->second.offset;
}

namespace {

template <class Map>
bool equalExcept(const Map& a, const Map& b, std::string_view skip) {
    auto ia = a.begin(), ib = b.begin();
    for (;;) {
        while (ia != a.end() && ia->first == skip) ++ia;
        while (ib != b.end() && ib->first == skip) ++ib;
        if (ia == a.end() || ib == b.end()) return ia == a.end() && ib == b.end();
        if (ia->first != ib->first || !(ia->second == ib->second)) return false;
        ++ia;
        ++ib;
    }
}

} // namespace

bool Material::BatchEquals(const Material& other) const {
    if (this == &other) return true;
    if (m_shader != other.m_shader || m_destroyed || other.m_destroyed) return false;
    if (m_values == other.m_values) return true;
    const Values &a = values(), &b = other.values();
    if (renderQueue() != other.renderQueue() || a.stateLines != b.stateLines) return false;
    // Slots that draw as none (no texture, default scale and offset) are passed over.
    auto ia = a.textures.begin(), ib = b.textures.begin();
    for (;;) {
        while (ia != a.textures.end() && ia->second.isDefault()) ++ia;
        while (ib != b.textures.end() && ib->second.isDefault()) ++ib;
        if (ia == a.textures.end() || ib == b.textures.end()) {
            if (ia != a.textures.end() || ib != b.textures.end()) return false;
            break;
        }
        if (ia->first != ib->first || ia->second.texture != ib->second.texture ||
            !(ia->second.scale == ib->second.scale) || !(ia->second.offset == ib->second.offset))
            return false;
        ++ia;
        ++ib;
    }
    if (!equalExcept(a.colors, b.colors, "_Color") || !equalExcept(a.floats, b.floats, "_transparency")) return false;
    if (a.vectors.size() != b.vectors.size()) return false;
    for (auto va = a.vectors.begin(), vb = b.vectors.begin(); va != a.vectors.end(); ++va, ++vb)
        if (va->first != vb->first || va->second.x != vb->second.x || va->second.y != vb->second.y ||
            va->second.z != vb->second.z || va->second.w != vb->second.w)
            return false;
    return true;
}

void Material::Destroy() {
    m_destroyed = true;
    if (!values().textures.empty()) WriteValues(m_values, [](Values& d) { d.textures.clear(); });
    changed();
}

bool Material::OverrideState(const std::string& line, std::string* error) {
    RenderState probe;
    if (!probe.ParseLine(line, error)) return false;
    WriteValues(m_values, [&](Values& d) { d.stateLines.push_back(line); });
    changed();
    return true;
}

bool Material::RemoveStateOverride(const std::string& line) {
    const std::vector<std::string>& lines = values().stateLines;
    const auto last = std::find(lines.rbegin(), lines.rend(), line);
    if (last == lines.rend()) return false;
    const auto at = static_cast<std::ptrdiff_t>(lines.size() - 1) - (last - lines.rbegin());
    WriteValues(m_values, [&](Values& d) { d.stateLines.erase(d.stateLines.begin() + at); });
    changed();
    return true;
}

RenderState Material::passState(int pass) const {
    RenderState s;
    if (m_shader && pass >= 0 && pass < m_shader->passCount()) s = m_shader->pass(pass).state;
    for (const std::string& line : values().stateLines) s.ParseLine(line);
    return s;
}

bool Material::drawsUntextured() const { return m_shader && m_shader->hasUntextured() && !mainTexture(); }

bool Material::drawsOpaque() const {
    if (m_destroyed || !m_shader || !m_shader->batchable() || !m_shader->hasUntextured()) return false;
    // The surface shader's alpha is the picture's times the colours': a picture without
    // alpha below 1 keeps it 1.
    if (const std::shared_ptr<Texture> t = mainTexture();
        t && (t->kind() != Texture::Kind::Texture2D || !static_cast<const Texture2D&>(*t).opaque()))
        return false;
    const float transparency = GetFloat("_transparency");
    return color().a == 1.0f && transparency <= 0.0f;
}

namespace {

// The state of a pass, without blending where it blends by alpha and every pixel comes
// out with alpha 1 (the blend then gives the source itself).
void applyState(RenderState state, bool opaque) {
    if (opaque && (state.blend == RenderState::Blend::Alpha || state.blend == RenderState::Blend::Premultiplied))
        state.blend = RenderState::Blend::Off;
    state.Apply();
}

} // namespace

bool Material::SetPass(int pass, bool opaque) {
    if (m_destroyed || !m_shader || !GraphicsDevice::isReady()) return false;
    const bool untextured = drawsUntextured();
    const unsigned program = m_shader->program(pass, untextured);
    if (!program) return false;
    glUseProgram(program);
    applyState(passState(pass), opaque);
    const auto* uniforms = m_shader->uniforms(pass, untextured);
    if (!uniforms) return false;
    apply_properties(*uniforms);
    return true;
}

bool Material::SetBatchPass(bool opaque) {
    if (m_destroyed || !m_shader || !GraphicsDevice::isReady()) return false;
    const bool untextured = drawsUntextured();
    const unsigned program = m_shader->batchProgram(untextured);
    if (!program) return false;
    glUseProgram(program);
    applyState(passState(0), opaque);
    const auto* uniforms = m_shader->batchUniforms(untextured);
    if (!uniforms) return false;
    apply_properties(*uniforms);
    return true;
}

void Material::apply_properties(const std::map<std::string, Shader::Uniform, std::less<>>& uniforms) {
    int unit = 0;
    for (const auto& [name, u] : uniforms) {
        if (u.location < 0 || name.starts_with("tav_")) continue;
        switch (u.type) {
        case GL_SAMPLER_2D: {
            std::shared_ptr<Texture> t = GetTexture(name);
            unsigned id = t ? t->glTexture() : 0;
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            glBindTexture(GL_TEXTURE_2D, id ? id : whiteTexture());
            glUniform1i(u.location, unit);
            ++unit;
            break;
        }
        case GL_FLOAT_VEC4: {
            Vector4 v;
            if (endsWith(name, "_ST")) {
                const std::string tex = name.substr(0, name.size() - 3);
                const Vector2 s = GetTextureScale(tex), o = GetTextureOffset(tex);
                v = {s.x, s.y, o.x, o.y};
            } else if (endsWith(name, "_TexelSize")) {
                std::shared_ptr<Texture> t = GetTexture(name.substr(0, name.size() - 10));
                v = t ? t->texelSize() : Vector4(0, 0, 0, 0);
            } else if (values().colors.count(name) || values().vectors.count(name) || name == "_Color") {
                v = Vector4(GetColor(name));
            }
            glUniform4f(u.location, v.x, v.y, v.z, v.w);
            break;
        }
        case GL_FLOAT: glUniform1f(u.location, GetFloat(name)); break;
        case GL_INT: glUniform1i(u.location, GetInt(name)); break;
        default: break;
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

} // namespace engine
