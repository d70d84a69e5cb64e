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
#include <sstream>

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

Material::Material(std::shared_ptr<Shader> shader) : m_shader(std::move(shader)), m_revision(nextRevision()) {
    if (m_shader) m_name = m_shader->name();
}

Material::Material(const Material& other)
    : m_name(other.m_name), m_shader(other.m_shader), m_queue(other.m_queue), m_colors(other.m_colors),
      m_floats(other.m_floats), m_vectors(other.m_vectors), m_textures(other.m_textures),
      m_stateLines(other.m_stateLines), m_destroyed(other.m_destroyed), m_revision(nextRevision()) {}

void Material::changed() {
    m_revision = nextRevision();
    Redraw::MarkSceneChanged();
}

std::uint64_t Material::contentStamp() const {
    std::uint64_t h = m_revision;
    for (const auto& [name, slot] : m_textures) {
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
    m->m_name = name;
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
            m->m_queue = static_cast<int>(q);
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
    if (m_queue) return *m_queue;
    return m_shader ? m_shader->renderQueue() : kGeometryQueue;
}

void Material::set_renderQueue(int queue) {
    if (queue < 0)
        m_queue.reset();
    else
        m_queue = std::min(queue, 5000);
    changed();
}

bool Material::HasProperty(const std::string& name) const {
    if (m_colors.count(name) || m_floats.count(name) || m_vectors.count(name) || m_textures.count(name)) return true;
    if (!m_shader || !GraphicsDevice::isReady()) return false;
    for (int p = 0; p < m_shader->passCount(); ++p)
        if (m_shader->uniform(p, name).location >= 0) return true;
    return false;
}

void Material::SetColor(const std::string& name, const Color& c) {
    auto [it, added] = m_colors.try_emplace(name, c);
    if (!added) {
        if (Same(it->second, c)) return;
        it->second = c;
    }
    changed();
}

Color Material::GetColor(const std::string& name) const {
    if (auto it = m_colors.find(name); it != m_colors.end()) return it->second;
    if (auto it = m_vectors.find(name); it != m_vectors.end()) return Color(it->second);
    return name == "_Color" ? Color::white() : Color::clear();
}

void Material::SetFloat(const std::string& name, float v) {
    auto [it, added] = m_floats.try_emplace(name, v);
    if (!added) {
        if (it->second == v) return;
        it->second = v;
    }
    changed();
}

float Material::GetFloat(const std::string& name) const {
    auto it = m_floats.find(name);
    return it == m_floats.end() ? 0.0f : it->second;
}

void Material::SetVector(const std::string& name, const Vector4& v) {
    auto [it, added] = m_vectors.try_emplace(name, v);
    if (!added) {
        if (Same(it->second, v)) return;
        it->second = v;
    }
    changed();
}

Vector4 Material::GetVector(const std::string& name) const {
    if (auto it = m_vectors.find(name); it != m_vectors.end()) return it->second;
    if (auto it = m_colors.find(name); it != m_colors.end()) return Vector4(it->second);
    return {0, 0, 0, 0};
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    TextureSlot& slot = m_textures[name];
    if (slot.texture == texture) return;
    slot.texture = std::move(texture);
    changed();
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    auto it = m_textures.find(name);
    if (it == m_textures.end() || !it->second.texture || it->second.texture->isDestroyed()) return nullptr;
    return it->second.texture;
}

void Material::SetTextureScale(const std::string& name, const Vector2& scale) {
    TextureSlot& slot = m_textures[name];
    if (Same(slot.scale, scale)) return;
    slot.scale = scale;
    changed();
}

Vector2 Material::GetTextureScale(const std::string& name) const {
    auto it = m_textures.find(name);
    return it == m_textures.end() ? Vector2(1, 1) : it->second.scale;
}

void Material::SetTextureOffset(const std::string& name, const Vector2& offset) {
    TextureSlot& slot = m_textures[name];
    if (Same(slot.offset, offset)) return;
    slot.offset = offset;
    changed();
}

Vector2 Material::GetTextureOffset(const std::string& name) const {
    auto it = m_textures.find(name);
    return it == m_textures.end() ? Vector2(0, 0) : it->second.offset;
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
    if (m_shader != other.m_shader || m_destroyed || other.m_destroyed || renderQueue() != other.renderQueue() ||
        m_stateLines != other.m_stateLines || m_textures.size() != other.m_textures.size())
        return false;
    auto ia = m_textures.begin();
    for (auto ib = other.m_textures.begin(); ib != other.m_textures.end(); ++ia, ++ib) {
        if (ia->first != ib->first || ia->second.texture != ib->second.texture ||
            !(ia->second.scale == ib->second.scale) || !(ia->second.offset == ib->second.offset))
            return false;
    }
    if (!equalExcept(m_colors, other.m_colors, "_Color") || !equalExcept(m_floats, other.m_floats, "_transparency"))
        return false;
    if (m_vectors.size() != other.m_vectors.size()) return false;
    for (auto va = m_vectors.begin(), vb = other.m_vectors.begin(); va != m_vectors.end(); ++va, ++vb)
        if (va->first != vb->first || va->second.x != vb->second.x || va->second.y != vb->second.y ||
            va->second.z != vb->second.z || va->second.w != vb->second.w)
            return false;
    return true;
}

void Material::Destroy() {
    m_destroyed = true;
    m_textures.clear();
    changed();
}

bool Material::OverrideState(const std::string& line, std::string* error) {
    RenderState probe;
    if (!probe.ParseLine(line, error)) return false;
    m_stateLines.push_back(line);
    changed();
    return true;
}

RenderState Material::passState(int pass) const {
    RenderState s;
    if (m_shader && pass >= 0 && pass < m_shader->passCount()) s = m_shader->pass(pass).state;
    for (const std::string& line : m_stateLines) s.ParseLine(line);
    return s;
}

bool Material::SetPass(int pass) {
    if (m_destroyed || !m_shader || !GraphicsDevice::isReady()) return false;
    const unsigned program = m_shader->program(pass);
    if (!program) return false;
    glUseProgram(program);
    passState(pass).Apply();
    const auto* uniforms = m_shader->uniforms(pass);
    if (!uniforms) return false;
    apply_properties(*uniforms);
    return true;
}

bool Material::SetBatchPass() {
    if (m_destroyed || !m_shader || !GraphicsDevice::isReady()) return false;
    const unsigned program = m_shader->batchProgram();
    if (!program) return false;
    glUseProgram(program);
    passState(0).Apply();
    const auto* uniforms = m_shader->batchUniforms();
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
            } else if (m_colors.count(name) || m_vectors.count(name) || name == "_Color") {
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
