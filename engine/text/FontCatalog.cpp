#include "engine/text/FontCatalog.h"

#include "platform/EngineLog.h"
#include "platform/Paths.h"

#include <cctype>
#include <fstream>
#include <mutex>
#include <sstream>

namespace engine {

namespace {

// The few JSON forms the mapping uses: objects, arrays, strings (numbers, true,
// false and null are read and ignored). Depth and size are bounded.
struct JNode {
    enum Kind { Null, Scalar, String, Array, Object } kind = Null;
    std::string text;
    std::vector<JNode> items;
    std::vector<std::string> keys; // of an object, one per entry of items
};

class MiniJson {
public:
    explicit MiniJson(std::string_view s) : m_s(s) {}
    bool Parse(JNode& out) {
        if (!Value(out, 0)) return false;
        ws();
        return m_i == m_s.size();
    }

private:
    void ws() {
        while (m_i < m_s.size() && (m_s[m_i] == ' ' || m_s[m_i] == '\n' || m_s[m_i] == '\r' || m_s[m_i] == '\t')) ++m_i;
    }
    bool read_str(std::string& out) {
        if (m_i >= m_s.size() || m_s[m_i] != '"') return false;
        ++m_i;
        while (m_i < m_s.size()) {
            char c = m_s[m_i++];
            if (c == '"') return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_i >= m_s.size()) return false;
            char e = m_s[m_i++];
            switch (e) {
            case '"':
            case '\\':
            case '/': out += e; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                if (m_i + 4 > m_s.size()) return false;
                unsigned v = 0;
                for (int k = 0; k < 4; ++k) {
                    char h = m_s[m_i++];
                    v <<= 4;
                    if (h >= '0' && h <= '9')
                        v |= unsigned(h - '0');
                    else if (h >= 'a' && h <= 'f')
                        v |= unsigned(h - 'a' + 10);
                    else if (h >= 'A' && h <= 'F')
                        v |= unsigned(h - 'A' + 10);
                    else
                        return false;
                }
                if (v < 0x80)
                    out += char(v);
                else if (v < 0x800) {
                    out += char(0xC0 | (v >> 6));
                    out += char(0x80 | (v & 0x3F));
                } else {
                    out += char(0xE0 | (v >> 12));
                    out += char(0x80 | ((v >> 6) & 0x3F));
                    out += char(0x80 | (v & 0x3F));
                }
                break;
            }
            default: return false;
            }
        }
        return false;
    }
    bool Value(JNode& out, int depth) {
        if (depth > 16) return false;
        ws();
        if (m_i >= m_s.size()) return false;
        char c = m_s[m_i];
        if (c == '"') {
            out.kind = JNode::String;
            return read_str(out.text);
        }
        if (c == '[') {
            out.kind = JNode::Array;
            ++m_i;
            ws();
            if (m_i < m_s.size() && m_s[m_i] == ']') {
                ++m_i;
                return true;
            }
            for (;;) {
                out.items.emplace_back();
                if (!Value(out.items.back(), depth + 1)) return false;
                ws();
                if (m_i >= m_s.size()) return false;
                if (m_s[m_i] == ',') {
                    ++m_i;
                    continue;
                }
                if (m_s[m_i] == ']') {
                    ++m_i;
                    return true;
                }
                return false;
            }
        }
        if (c == '{') {
            out.kind = JNode::Object;
            ++m_i;
            ws();
            if (m_i < m_s.size() && m_s[m_i] == '}') {
                ++m_i;
                return true;
            }
            for (;;) {
                ws();
                std::string key;
                if (!read_str(key)) return false;
                ws();
                if (m_i >= m_s.size() || m_s[m_i] != ':') return false;
                ++m_i;
                out.keys.push_back(std::move(key));
                out.items.emplace_back();
                if (!Value(out.items.back(), depth + 1)) return false;
                ws();
                if (m_i >= m_s.size()) return false;
                if (m_s[m_i] == ',') {
                    ++m_i;
                    continue;
                }
                if (m_s[m_i] == '}') {
                    ++m_i;
                    return true;
                }
                return false;
            }
        }
        // number, true, false, null
        std::size_t start = m_i;
        while (m_i < m_s.size() && (std::isalnum(static_cast<unsigned char>(m_s[m_i])) || m_s[m_i] == '-' ||
                                    m_s[m_i] == '+' || m_s[m_i] == '.'))
            ++m_i;
        if (m_i == start) return false;
        out.kind = JNode::Scalar;
        out.text = std::string(m_s.substr(start, m_i - start));
        return true;
    }

    std::string_view m_s;
    std::size_t m_i = 0;
};

const JNode* Member(const JNode& o, std::string_view key) {
    for (std::size_t i = 0; i < o.keys.size() && i < o.items.size(); ++i)
        if (o.keys[i] == key) return &o.items[i];
    return nullptr;
}

std::string StringMember(const JNode& o, std::string_view key) {
    const JNode* n = Member(o, key);
    return n && n->kind == JNode::String ? n->text : std::string();
}

bool HasDotDot(std::string_view p) {
    std::filesystem::path path{std::string(p)};
    for (auto& part : path)
        if (part == "..") return true;
    return false;
}

} // namespace

FontCatalog& FontCatalog::Instance() {
    static FontCatalog catalog;
    static std::filesystem::path loadedFor;
    static bool loaded = false;
    auto res = platform::ResourcesDir();
    if (!loaded || res != loadedFor) {
        loaded = true;
        loadedFor = res;
        // No resources folder: no mapping (nothing is read relative to the working folder).
        std::ifstream in;
        if (!res.empty()) in.open(res / "fonts" / "fonts.json", std::ios::binary);
        if (!in.is_open()) {
            catalog.LoadFromText("{}", res);
        } else {
            std::stringstream ss;
            ss << in.rdbuf();
            if (!catalog.LoadFromText(ss.str(), res))
                platform::EngineLog::Write("fonts: fonts/fonts.json is not valid; no font mapping");
        }
    }
    return catalog;
}

bool FontCatalog::LoadFromText(std::string_view json, const std::filesystem::path& resourcesDir) {
    m_resources = resourcesDir;
    m_search.clear();
    m_entries.clear();
    if (json.size() > 1 << 20) return false;
    JNode root;
    if (!MiniJson(json).Parse(root) || root.kind != JNode::Object) return false;
    if (const JNode* s = Member(root, "search"); s && s->kind == JNode::Array)
        for (auto& d : s->items)
            if (d.kind == JNode::String) m_search.emplace_back(d.text);
    if (const JNode* f = Member(root, "fonts"); f && f->kind == JNode::Object) {
        for (std::size_t i = 0; i < f->keys.size() && i < f->items.size(); ++i) {
            const std::string& name = f->keys[i];
            const JNode& v = f->items[i];
            Entry e;
            e.name = name;
            if (v.kind == JNode::String) {
                e.alias = v.text;
            } else if (v.kind == JNode::Array) {
                for (auto& face : v.items) {
                    if (face.kind != JNode::Object) continue;
                    FontFaceFiles ff;
                    ff.regular = StringMember(face, "regular");
                    ff.bold = StringMember(face, "bold");
                    ff.italic = StringMember(face, "italic");
                    ff.boldItalic = StringMember(face, "boldItalic");
                    if (!ff.regular.empty()) e.faces.push_back(std::move(ff));
                }
            }
            m_entries.push_back(std::move(e));
        }
    }
    return true;
}

std::filesystem::path FontCatalog::Resolve(const std::filesystem::path& p) const {
    if (p.empty()) return {};
    std::error_code ec;
    if (p.is_absolute()) return std::filesystem::is_regular_file(p, ec) ? p : std::filesystem::path{};
    if (HasDotDot(p.generic_string())) return {};
    auto local = m_resources / "fonts" / p;
    if (std::filesystem::is_regular_file(local, ec)) return local;
    for (auto& d : m_search) {
        auto c = d / p;
        if (std::filesystem::is_regular_file(c, ec)) return c;
    }
    return {};
}

std::optional<FontDescription> FontCatalog::Find(std::string_view resourcePath) const {
    if (resourcePath.empty() || HasDotDot(resourcePath)) return std::nullopt;
    std::string name(resourcePath);
    for (int hops = 0; hops < 8; ++hops) {
        const Entry* found = nullptr;
        for (auto& e : m_entries)
            if (e.name == name) {
                found = &e;
                break;
            }
        if (!found) break;
        if (!found->alias.empty()) {
            name = found->alias;
            continue;
        }
        FontDescription d;
        d.name = std::string(resourcePath);
        for (auto& f : found->faces) {
            FontFaceFiles r{Resolve(f.regular), Resolve(f.bold), Resolve(f.italic), Resolve(f.boldItalic)};
            if (!r.regular.empty()) d.faces.push_back(std::move(r));
        }
        if (d.faces.empty()) return std::nullopt;
        return d;
    }
    // a font file shipped under resources/ at the asked path
    std::error_code ec;
    for (const char* ext : {"", ".ttf", ".otf", ".ttc"}) {
        auto p = m_resources / (std::string(resourcePath) + ext);
        if (std::filesystem::is_regular_file(p, ec)) {
            FontDescription d;
            d.name = std::string(resourcePath);
            d.faces.push_back({p, {}, {}, {}});
            return d;
        }
    }
    return std::nullopt;
}

} // namespace engine
