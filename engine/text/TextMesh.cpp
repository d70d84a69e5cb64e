#include "engine/text/TextMesh.h"

#include "engine/Redraw.h"
#include "engine/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace engine {

void TextMesh::OnCreate() {
    m_mesh = Mesh::Create(); // unnamed: a name is a block of its own for every label
    auto* filter = sceneObject()->GetComponent<MeshFilter>();
    if (!filter) filter = sceneObject()->AddComponent<MeshFilter>();
    filter->set_mesh(m_mesh);
    Rebuild();
}

void TextMesh::OnAfterUpdate() {
    lay_out_if_due();
    Font* f = m_font.get();
    if (!f) {
        if (m_layout.pageCount > 0) Rebuild(); // the font went away
        return;
    }
    if (m_layout.generation != f->generation()) Rebuild();
    f->UpdateTexture();
    sync_pages();
}

void TextMesh::OnDestroy() {
    set_filters_due(nullptr);
    m_due = false;
    for (auto& h : m_pageObjects)
        if (SceneObject* o = h.get()) engine::Destroy(o);
    m_pageObjects.clear();
    m_pageSources.clear();
}

void TextMesh::mark_due() {
    if (!m_mesh) return;
    m_due = true;
    set_filters_due(this);
    Redraw::MarkSceneChanged();
}

void TextMesh::set_filters_due(TextMesh* text) const {
    SceneObject* own = sceneObject();
    if (!own) return;
    if (auto* filter = own->GetComponent<MeshFilter>(); filter && (text || filter->m_dueText == this))
        filter->m_dueText = text;
    for (const auto& h : m_pageObjects)
        if (SceneObject* o = h.get())
            if (auto* filter = o->GetComponent<MeshFilter>(); filter && (text || filter->m_dueText == this))
                filter->m_dueText = text;
}

std::shared_ptr<Mesh> TextMesh::pageMesh(int page) const {
    lay_out_if_due();
    if (page == 0) return m_mesh;
    SceneObject* o = pageObject(page);
    if (!o || page >= m_layout.pageCount) return nullptr;
    auto* filter = o->GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh() : nullptr;
}

SceneObject* TextMesh::pageObject(int page) const {
    lay_out_if_due();
    if (page < 1 || page > static_cast<int>(m_pageObjects.size())) return nullptr;
    return m_pageObjects[static_cast<std::size_t>(page - 1)].get();
}

void TextMesh::sync_pages() {
    if (m_pageObjects.empty()) return;
    auto* own = sceneObject()->GetComponent<MeshRenderer>();
    const std::shared_ptr<Material>& base = own ? own->sharedMaterial() : nullptr;
    Font* f = m_font.get();
    for (std::size_t i = 0; i < m_pageObjects.size(); ++i) {
        SceneObject* o = m_pageObjects[i].get();
        if (!o) continue;
        o->set_layer(sceneObject()->layer());
        auto* r = o->GetComponent<MeshRenderer>();
        if (!r) continue;
        const int page = static_cast<int>(i) + 1;
        r->set_enabled(own && own->enabled());
        // made when a layout first reached the page, maybe long after the text: drawn in
        // the text's own order, so that what covers the text covers it whole
        if (own) r->DrawInOrderOf(*own, page);
        if (m_pageSources.size() < m_pageObjects.size()) m_pageSources.resize(m_pageObjects.size());
        PageSource& source = m_pageSources[i];
        if (!base || !f || page >= m_layout.pageCount) {
            if (r->sharedMaterial()) r->set_material(nullptr);
            source = {};
            continue;
        }
        std::shared_ptr<Texture> texture = f->pageTexture(page);
        const std::uint64_t stamp = base->contentStamp();
        const Material* current = r->sharedMaterial().get();
        if (current && current == source.made && source.base == base.get() && source.stamp == stamp &&
            source.page == texture.get())
            continue;
        auto copy = Material::Copy(*base);
        copy->set_mainTexture(texture);
        source = {base.get(), stamp, texture.get(), copy.get()};
        r->set_material(std::move(copy));
    }
}

void TextMesh::set_text(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    mark_due();
}

void TextMesh::set_font(Font* font) {
    if (font == m_font.get() && font) return;
    m_font = font;
    if (font) {
        if (auto* r = sceneObject()->GetComponent<MeshRenderer>(); r && !r->sharedMaterial())
            r->set_sharedMaterial(m_font->material());
    }
    mark_due();
}

#define TAV_TEXT_SETTER(name, field, type) \
    void TextMesh::set_##name(type v) {    \
        if (m_settings.field == v) return; \
        m_settings.field = v;              \
        mark_due();                        \
    }
TAV_TEXT_SETTER(fontSize, fontSize, int)
TAV_TEXT_SETTER(characterSize, characterSize, float)
TAV_TEXT_SETTER(lineSpacing, lineSpacing, float)
TAV_TEXT_SETTER(anchor, anchor, TextAnchor)
TAV_TEXT_SETTER(alignment, alignment, TextAlignment)
TAV_TEXT_SETTER(fontStyle, fontStyle, FontStyle)
TAV_TEXT_SETTER(richText, richText, bool)
TAV_TEXT_SETTER(offsetZ, offsetZ, float)
TAV_TEXT_SETTER(tabSize, tabSize, int)
#undef TAV_TEXT_SETTER

void TextMesh::set_color(const Color& c) {
    if (m_settings.color == c) return;
    m_settings.color = c;
    mark_due();
}

Bounds TextMesh::localBounds() const {
    lay_out_if_due();
    Bounds b;
    b.SetMinMax({m_layout.minX, m_layout.minY, m_settings.offsetZ}, {m_layout.maxX, m_layout.maxY, m_settings.offsetZ});
    return b;
}

Bounds TextMesh::bounds() const { return sceneObject()->transform().TransformBounds(localBounds()); }

namespace {

// The quads of one atlas page as geometry. Text faces the camera: without normals the
// normal input reads (0, 0, -1), the same as an array of them, for less memory a glyph;
// a page whose glyphs are all white has no colours either (the input reads white).
void WritePage(Mesh& mesh, const std::vector<TextQuad>& quads, int page, float z) {
    std::size_t n = 0;
    bool white = true;
    for (const TextQuad& g : quads) {
        if (g.page != page) continue;
        ++n;
        white = white && g.color == Color::white();
    }
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<Color> col;
    std::vector<int> tri;
    v.reserve(n * 4);
    uv.reserve(n * 4);
    col.reserve(white ? 0 : n * 4);
    tri.reserve(n * 6);
    for (const TextQuad& g : quads) {
        if (g.page != page) continue;
        int base = static_cast<int>(v.size());
        v.emplace_back(g.x0, g.y0, z);
        v.emplace_back(g.x0, g.y1, z);
        v.emplace_back(g.x1, g.y1, z);
        v.emplace_back(g.x1, g.y0, z);
        // atlas rows count down the glyph: the top edge has the smaller v
        uv.emplace_back(g.u0, g.vBottom);
        uv.emplace_back(g.u0, g.vTop);
        uv.emplace_back(g.u1, g.vTop);
        uv.emplace_back(g.u1, g.vBottom);
        if (!white)
            for (int k = 0; k < 4; ++k) col.push_back(g.color);
        tri.insert(tri.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh.Clear();
    mesh.set_vertices(std::move(v));
    mesh.set_uv(std::move(uv));
    mesh.set_colors(std::move(col));
    mesh.set_triangles(std::move(tri));
}

// The glyph quads are needed only while a text writes its geometry: every text of the
// thread lays out into this one buffer, so a text keeps its mesh and the layout's box and
// counts rather than a second copy of its glyphs (a text laid out inside another's
// layout finds the buffer taken and makes its own).
std::vector<TextQuad>& SharedQuads() {
    static thread_local std::vector<TextQuad> quads;
    return quads;
}

} // namespace

void TextMesh::Rebuild() {
    if (!m_mesh) return;
    if (m_due) {
        m_due = false;
        set_filters_due(nullptr);
    }
    m_layout.quads = std::exchange(SharedQuads(), {});
    if (Font* f = m_font.get())
        TextLayout::Build(*f, m_text, m_settings, m_layout);
    else
        m_layout.Clear();
    const float z = m_settings.offsetZ;
    WritePage(*m_mesh, m_layout.quads, 0, z);
    m_mesh->set_bounds(localBounds()); // the layout's box is the box of every page's vertices

    for (int page = 1; page < std::max(m_layout.pageCount, static_cast<int>(m_pageObjects.size()) + 1); ++page) {
        SceneObject* o = pageObject(page);
        if (!o) {
            if (page >= m_layout.pageCount) continue; // a page no longer in use that is gone already
            o = SceneObject::Create("TextMesh page " + std::to_string(page + 1), sceneObject());
            o->AddComponent<MeshFilter>()->set_mesh(Mesh::Create());
            o->AddComponent<MeshRenderer>();
            if (static_cast<int>(m_pageObjects.size()) < page) m_pageObjects.resize(static_cast<std::size_t>(page));
            m_pageObjects[static_cast<std::size_t>(page - 1)] = o;
        }
        // a page object being torn down with its parent may have lost its filter already
        auto* filter = o->GetComponent<MeshFilter>();
        if (!filter || !filter->mesh()) continue;
        const std::shared_ptr<Mesh>& mesh = filter->mesh();
        WritePage(*mesh, m_layout.quads, page, z);
        mesh->RecalculateBounds();
    }
    m_layout.quads.clear();
    SharedQuads() = std::exchange(m_layout.quads, {});
    sync_pages();
    // the atlas textures are brought up to date once per frame (OnAfterUpdate, and after
    // the frame collected what it draws), not per layout: measuring loops lay a text out
    // many times in one frame
}

} // namespace engine
