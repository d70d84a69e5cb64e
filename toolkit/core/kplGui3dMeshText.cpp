#include "toolkit/core/kplGui3dMeshText.h"

#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/TextMesh.h"
#include "platform/Culture.h"
#include "platform/Utf8.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplSystem.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct TextSettings {
    bool isArabic = false;
    std::string locale = "en-US";
    float fontSample = 1.0f;
};
TextSettings& Settings() {
    static TextSettings s;
    return s;
}

// The culture of a name with "." as its decimal separator; kept for the process's life.
const platform::Culture* DotCulture(const std::string& name) {
    static std::map<std::string, std::unique_ptr<platform::Culture>> cultures;
    auto it = cultures.find(name);
    if (it != cultures.end()) return it->second.get();
    const platform::Culture* base = platform::Culture::Get(name);
    if (!base) return nullptr;
    auto copy = std::make_unique<platform::Culture>(*base);
    copy->decimalSeparator.assign(1, '.');
    return cultures.emplace(name, std::move(copy)).first->second.get();
}

void ApplyLocale() {
    if (const platform::Culture* c = DotCulture(Settings().locale)) platform::Culture::SetCurrent(*c);
}

std::vector<std::string> CodePoints(const std::string& s) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < s.size()) {
        const std::size_t start = pos;
        char32_t cp = 0;
        if (!platform::NextCodePoint(s, pos, cp) || pos <= start) pos = start + 1;
        out.emplace_back(s.substr(start, pos - start));
    }
    return out;
}

std::string Join(const std::vector<std::string>& cps, std::size_t count) {
    std::string s;
    for (std::size_t i = 0; i < count && i < cps.size(); ++i) s += cps[i];
    return s;
}

} // namespace

std::string ToString(kplGui3dMeshTextEOverFlow e) {
    switch (e) {
    case kplGui3dMeshTextEOverFlow::Continue: return "Continue";
    case kplGui3dMeshTextEOverFlow::AddNewLine: return "AddNewLine";
    case kplGui3dMeshTextEOverFlow::AddNewLineWithoutBreak: return "AddNewLineWithoutBreak";
    }
    return std::to_string(static_cast<int>(e));
}

kplGui3dMeshText::kplGui3dMeshText(int stencil) : m_stencil(stencil) {}

bool kplGui3dMeshText::isArabic() { return Settings().isArabic; }
void kplGui3dMeshText::set_isArabic(bool v) { Settings().isArabic = v; }
std::string kplGui3dMeshText::locale() {
    ApplyLocale();
    return Settings().locale;
}
std::string kplGui3dMeshText::localeName() { return Settings().locale; }
void kplGui3dMeshText::set_locale(std::string name) {
    Settings().locale = std::move(name);
    ApplyLocale();
}
float kplGui3dMeshText::fontSample() { return Settings().fontSample; }
void kplGui3dMeshText::set_fontSample(float v) { Settings().fontSample = v; }

kplGui3dMeshText::Raster kplGui3dMeshText::RasterOf(float fontSize, float resolution) {
    const double size = fontSize;
    int pixels = static_cast<int>(size * kpl::Stage::kplSystem::height() * fontSample() * resolution);
    // Without a screen height there is nothing to follow: one pixel, so that the
    // size below stays finite.
    if (pixels < 1) pixels = 1;
    double characterSize = size * 10.0 / pixels;
    if (characterSize < 0.01) {
        pixels = static_cast<int>(size * 10.0 / 0.01);
        characterSize = 0.01;
    }
    return {pixels, static_cast<float>(characterSize)};
}

float kplGui3dMeshText::SizeDrawnAtLeast(float size, float resolution) {
    const auto drawn = [resolution](float s) {
        const Raster r = RasterOf(s, resolution);
        return static_cast<float>(r.pixels) * r.characterSize / 10;
    };
    if (!(size > 0) || drawn(size) >= size) return size;
    // cut to whole thousandths at the least character size: the next thousandth up, and
    // half a one more so that the cut lands on it
    return (std::floor(size * 1000.0f) + 1.5f) / 1000.0f;
}

void kplGui3dMeshText::Init() {
    auto* obj = engine::SceneObject::Create("kplGui3dMeshText");
    m_obj = obj;
    obj->AddComponent<engine::MeshFilter>();
    auto* renderer = obj->AddComponent<engine::MeshRenderer>();
    m_meshRender = renderer;
    engine::Font* font = nullptr;
    if (auto* skin = kpl::Stage::Gui::System::skin()) {
        auto shared = m_stencil == 1 ? skin->fontStencil1Material() : skin->fontMaterial();
        if (shared) {
            m_material = engine::Material::Copy(*shared);
            renderer->set_material(m_material);
        }
        font = skin->font();
    }
    auto* mesh = obj->AddComponent<engine::TextMesh>();
    m_meshText = mesh;
    mesh->set_font(font);
    mesh->set_richText(false);
    mesh->set_alignment(engine::TextAlignment::Left);
    mesh->set_anchor(engine::TextAnchor::MiddleLeft);
}

void kplGui3dMeshText::Term() {
    if (m_material) m_material->Destroy();
    m_material = nullptr;
    if (auto* r = m_meshRender.get()) r->set_material(nullptr);
}

engine::SceneObject* kplGui3dMeshText::gameObject() const { return m_obj.get(); }
engine::Transform* kplGui3dMeshText::transform() const {
    auto* o = m_obj.get();
    return o ? &o->transform() : nullptr;
}

bool kplGui3dMeshText::richText() const {
    auto* m = m_meshText.get();
    return m && m->richText();
}
void kplGui3dMeshText::set_richText(bool v) {
    if (auto* m = m_meshText.get()) m->set_richText(v);
}
float kplGui3dMeshText::lineSpacing() const {
    auto* m = m_meshText.get();
    return m ? m->lineSpacing() : 1.0f;
}
void kplGui3dMeshText::set_lineSpacing(float v) {
    if (auto* m = m_meshText.get()) m->set_lineSpacing(v);
}
engine::TextAnchor kplGui3dMeshText::anchor() const {
    auto* m = m_meshText.get();
    return m ? m->anchor() : engine::TextAnchor::MiddleLeft;
}
void kplGui3dMeshText::set_anchor(engine::TextAnchor v) {
    if (auto* m = m_meshText.get()) m->set_anchor(v);
}
engine::TextAlignment kplGui3dMeshText::alignment() const {
    auto* m = m_meshText.get();
    return m ? m->alignment() : engine::TextAlignment::Left;
}
void kplGui3dMeshText::set_alignment(engine::TextAlignment v) {
    if (auto* m = m_meshText.get()) m->set_alignment(v);
}
float kplGui3dMeshText::transparency() const { return m_material ? m_material->GetFloat("_transparency") : 0.0f; }
void kplGui3dMeshText::set_transparency(float v) {
    if (m_material) m_material->SetFloat("_transparency", v);
}

engine::Bounds kplGui3dMeshText::textBounds() const {
    // the text's own box: the renderer's is empty when all glyphs lie on further atlas pages
    if (auto* m = m_meshText.get()) return m->bounds();
    auto* r = m_meshRender.get();
    return r ? r->bounds() : engine::Bounds();
}

std::string kplGui3dMeshText::shownText() const {
    auto* m = m_meshText.get();
    return m ? m->text() : std::string();
}

void kplGui3dMeshText::set_shown(const std::string& s) {
    if (auto* m = m_meshText.get()) m->set_text(s);
}

float kplGui3dMeshText::shown_width() const { return textBounds().size().x; }

engine::Bounds kplGui3dMeshText::MeasureTextBounds(const std::string& text) {
    auto* m = m_meshText.get();
    if (!m) return {};
    const std::string previous = m->text();
    m->set_text(text);
    const engine::Bounds b = textBounds();
    m->set_text(previous);
    return b;
}

engine::Vector3 kplGui3dMeshText::MeasureText(const std::string& text) { return MeasureTextBounds(text).size(); }

float kplGui3dMeshText::MeasureSpace() { return MeasureText("a a").x - 2.0f * MeasureText("a").x; }

std::string kplGui3dMeshText::ellipsised(const std::vector<std::string>& cps, float W) {
    // the longest start of the word that fits with "..." after it
    std::size_t lo = 0, hi = cps.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        set_shown(Join(cps, mid) + "...");
        if (shown_width() <= W)
            lo = mid;
        else
            hi = mid - 1;
    }
    if (lo > 0) return Join(cps, lo) + "...";
    set_shown("...");
    return shown_width() <= W ? std::string("...") : std::string(".");
}

std::string kplGui3dMeshText::cut_at_word(const std::string& t, float W) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    // where each word of t ends (before the blanks after it, or at t's end)
    std::vector<std::size_t> ends;
    for (std::size_t i = 1; i <= t.size(); ++i)
        if (!blank(t[i - 1]) && (i == t.size() || blank(t[i]))) ends.push_back(i);
    // the most words that fit with "..." after them (more words are never narrower)
    std::size_t lo = 0, hi = ends.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        set_shown(t.substr(0, ends[mid - 1]) + "...");
        if (shown_width() <= W)
            lo = mid;
        else
            hi = mid - 1;
    }
    if (lo > 0) return t.substr(0, ends[lo - 1]) + "...";
    // not even the first word fits: it alone is cut
    return ellipsised(CodePoints(t.substr(0, ends.empty() ? t.size() : ends.front())), W);
}

std::string kplGui3dMeshText::cut_letters(const std::string& t, float W) {
    const std::vector<std::string> cps = CodePoints(t);
    // k: the first count of code points at which the text is W wide or wider (the widths
    // of a text's starts never shrink)
    std::size_t lo = 0, hi = cps.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        set_shown(Join(cps, mid));
        if (shown_width() >= W)
            hi = mid;
        else
            lo = mid + 1;
    }
    if (lo < 3) return ".";
    // where "..." is wider than the three letters it stands for, one letter fewer, so the
    // text never runs past its box (under the arrow beside a drop-down's name)
    std::size_t keep = lo - 3;
    set_shown(Join(cps, keep) + "...");
    while (keep > 0 && shown_width() > W) set_shown(Join(cps, --keep) + "...");
    return Join(cps, keep) + "...";
}

std::string kplGui3dMeshText::wrapped(const std::string& t, float W, bool breakWords) {
    // Lines break at spaces and tabs (and stay broken where the text breaks them). A word
    // wider than the whole line is broken before each character that would make a line too
    // wide when `breakWords` is on (so a text written without spaces, as Chinese is, fills
    // its lines), else ellipsised.
    std::string result;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = t.find('\n', start);
        const std::string paragraph = t.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        std::string line;
        std::size_t wordStart = 0;
        bool firstLine = true;
        auto flush = [&] {
            if (!firstLine) result += "\n";
            result += line;
            firstLine = false;
            line.clear();
        };
        char separator = ' '; // the one before the word, kept inside a line
        while (wordStart <= paragraph.size()) {
            const std::size_t sp = paragraph.find_first_of(" \t", wordStart);
            std::string word =
                paragraph.substr(wordStart, sp == std::string::npos ? std::string::npos : sp - wordStart);
            wordStart = sp == std::string::npos ? paragraph.size() + 1 : sp + 1;
            const char before = separator;
            if (sp != std::string::npos) separator = paragraph[sp];
            if (word.empty()) continue;
            set_shown(word);
            if (shown_width() > W && breakWords) {
                // its characters go on after the line's last word while they fit, the rest
                // onto lines of their own; a line holds at least one character
                std::string prefix = line.empty() ? std::string() : line + before, chunk;
                for (const std::string& cp : CodePoints(word)) {
                    set_shown(prefix + chunk + cp);
                    if ((prefix.empty() && chunk.empty()) || shown_width() <= W) {
                        chunk += cp;
                        continue;
                    }
                    line = chunk.empty() ? line : prefix + chunk;
                    flush();
                    prefix.clear();
                    chunk = cp;
                }
                line = prefix + chunk;
                continue;
            }
            if (shown_width() > W) word = ellipsised(CodePoints(word), W);
            const std::string candidate = line.empty() ? word : line + before + word;
            set_shown(candidate);
            if (line.empty() || shown_width() <= W) {
                line = candidate;
            } else {
                flush();
                line = word;
            }
        }
        flush();
        if (nl == std::string::npos) break;
        result += "\n";
        start = nl + 1;
    }
    return result;
}

std::string kplGui3dMeshText::cut_to_height(const std::string& t, float W, float H) {
    set_shown(t);
    if (textBounds().size().y <= H) return t;
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t nl = t.find('\n', start);
        lines.push_back(t.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    auto joined = [&lines] {
        std::string s;
        for (std::size_t i = 0; i < lines.size(); ++i) s += (i ? "\n" : "") + lines[i];
        return s;
    };
    if (lines.size() == 1) return t; // one line is kept whole, however tall
    while (lines.size() > 1) {
        lines.pop_back();
        set_shown(joined());
        if (textBounds().size().y <= H) break;
    }
    // the last line kept says that more follows (a word cut in wrapping says so already),
    // cut at a word where it must be
    std::string& last = lines.back();
    const std::string ellipsis = "...";
    if (!(last.size() >= ellipsis.size() &&
          last.compare(last.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0))
        last = cut_at_word(last, W);
    return joined();
}

void kplGui3dMeshText::apply_overflow(const std::string& t) {
    auto* tr = transform();
    const engine::Vector3 scale = tr ? tr->lossyScale() : engine::Vector3(1, 1, 1);
    // An offset moves the text in from either edge (left or upper anchors move it with a
    // positive offset, right or lower ones with a negative one): the room left is the
    // container less the offset's length.
    const float across = m_containerSize.x - std::fabs(m_textOffset.x);
    const float W =
        (m_overflowOfContainer ? std::min(m_containerSize.x * m_overflowScale.x, across) : across * m_overflowScale.x) *
        scale.x;
    const float H = (m_containerSize.y - std::fabs(m_textOffset.y)) * m_overflowScale.y * scale.y;
    if (W <= 0 || H <= 0) {
        set_shown("");
        return;
    }
    if (m_eOverflow == EOverFlow::Continue) {
        if (shown_width() > W) set_shown(cut_letters(t, W));
        m_overflowText = shownText();
        return;
    }
    // AddNewLine and AddNewLineWithoutBreak both break between words, AddNewLine a word too
    // wide for a line inside it too; a text that fits is its own overflow text (never the
    // one an earlier, longer text was wrapped into)
    if (shown_width() > W) set_shown(wrapped(t, W, m_eOverflow == EOverFlow::AddNewLine));
    if (m_fitHeight) set_shown(cut_to_height(shownText(), W, H));
    m_overflowText = shownText();
}

void kplGui3dMeshText::Update() {
    auto* mesh = m_meshText.get();
    auto* tr = transform();
    if (!mesh || !tr) return;
    // 1. font size
    if (m_isV2) {
        mesh->set_fontSize(static_cast<int>(m_fontSize));
        mesh->set_characterSize(m_characterSize);
    } else {
        const Raster r = RasterOf(m_fontSize, m_resolution);
        if (r.pixels != mesh->fontSize() || r.characterSize != mesh->characterSize()) {
            mesh->set_fontSize(r.pixels);
            mesh->set_characterSize(r.characterSize);
        }
    }
    // 2. the text, cut to whole code points
    std::string s = m_text;
    if (platform::CountCodePoints(s) >= static_cast<std::size_t>(m_maxChar))
        s = std::string(platform::CutCodePoints(s, static_cast<std::size_t>(m_maxChar - 3))) + "...";
    const bool shape = isArabic() && !mesh->richText();
    if (s.empty()) {
        // 3. the placeholder
        mesh->set_color(m_placeholderColor);
        mesh->set_fontStyle(m_placeholderFontStyle);
        const std::string shown = shape ? engine::ShapeArabic(m_placeholderText) : m_placeholderText;
        set_shown(shown);
        if (!m_overflow) apply_overflow(shown);
    } else {
        // 4. the text
        mesh->set_color(m_textColor);
        mesh->set_fontStyle(m_fontStyle);
        std::string shown;
        if (m_bPassword) {
            auto* skin = kpl::Stage::Gui::System::skin();
            const char32_t mask = skin ? static_cast<char32_t>(skin->fontPasswordChar()) : U'\u25CF';
            std::string one;
            platform::AppendUtf8(one, mask);
            // a thin space between the marks, so that round ones do not run together
            constexpr std::string_view kGap = "\xE2\x80\x89";
            const std::size_t n = platform::CountCodePoints(s);
            shown.reserve(n * (one.size() + kGap.size()));
            for (std::size_t i = 0; i < n; ++i) {
                if (i > 0) shown += kGap;
                shown += one;
            }
        } else {
            // Shaped before the overflow handling, so that a cut or wrapped Arabic text
            // stays cut or wrapped.
            shown = shape ? engine::ShapeArabic(s) : s;
        }
        set_shown(shown);
        if (!m_overflow) apply_overflow(shown);
    }
    // 5. position in the container by the anchor
    const int a = static_cast<int>(mesh->anchor());
    const int column = a % 3;
    const int row = a / 3;
    const float ax = column == 0 ? 0.0f : (column == 1 ? m_containerSize.x / 2 : m_containerSize.x);
    const float ay = row == 0 ? 0.0f : (row == 1 ? -m_containerSize.y / 2 : -m_containerSize.y);
    const engine::Vector3 local = tr->localPosition();
    tr->set_localPosition(engine::Vector3(ax + m_textOffset.x, ay + m_textOffset.y, local.z));
    // 6.
    mesh->set_offsetZ(m_textOffset.z);
}

void kplGui3dMeshText::SaveCurrentGraphicStateAs(int id) {
    if (!m_mapStates) m_mapStates = std::make_unique<std::map<int, kplGui3dMeshTextGraphicState>>();
    (*m_mapStates)[id] = kplGui3dMeshTextGraphicState{m_textColor, m_text};
    m_onGraphicStateSaved(this, id);
}

void kplGui3dMeshText::SetGraphicState(int id) {
    if (!m_mapStates) return;
    auto it = m_mapStates->find(id);
    if (it == m_mapStates->end()) return;
    m_textColor = it->second.color;
    m_text = it->second.text;
    Update();
}

std::optional<kplGui3dMeshTextGraphicState> kplGui3dMeshText::GetGraphicState(int id) const {
    if (!m_mapStates) return std::nullopt;
    auto it = m_mapStates->find(id);
    if (it == m_mapStates->end()) return std::nullopt;
    return it->second;
}
