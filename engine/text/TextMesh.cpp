#include "engine/text/TextMesh.h"

#include "engine/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Font.h"

namespace engine {

void TextMesh::OnCreate() {
    m_mesh = Mesh::Create();
    m_mesh->set_name("TextMesh");
    auto* filter = sceneObject()->GetComponent<MeshFilter>();
    if (!filter) filter = sceneObject()->AddComponent<MeshFilter>();
    filter->set_mesh(m_mesh);
    Rebuild();
}

void TextMesh::OnAfterUpdate() {
    Font* f = m_font.get();
    if (!f) {
        if (!m_layout.quads.empty()) Rebuild(); // the font went away
        return;
    }
    if (m_layout.generation != f->generation()) Rebuild();
    f->UpdateTexture();
}

void TextMesh::set_text(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    Rebuild();
}

void TextMesh::set_font(Font* font) {
    if (font == m_font.get() && font) return;
    m_font = font;
    if (font) {
        if (auto* r = sceneObject()->GetComponent<MeshRenderer>(); r && !r->sharedMaterial())
            r->set_sharedMaterial(m_font->material());
    }
    Rebuild();
}

#define TAV_TEXT_SETTER(name, field, type) \
    void TextMesh::set_##name(type v) {    \
        if (m_settings.field == v) return; \
        m_settings.field = v;              \
        Rebuild();                         \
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
    Rebuild();
}

Bounds TextMesh::localBounds() const {
    Bounds b;
    b.SetMinMax({m_layout.minX, m_layout.minY, m_settings.offsetZ}, {m_layout.maxX, m_layout.maxY, m_settings.offsetZ});
    return b;
}

void TextMesh::Rebuild() {
    if (!m_mesh) return;
    if (Font* f = m_font.get())
        TextLayout::Build(*f, m_text, m_settings, m_layout);
    else
        m_layout.Clear();
    const auto& q = m_layout.quads;
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<Color> col;
    std::vector<Vector3> normals;
    std::vector<int> tri;
    v.reserve(q.size() * 4);
    uv.reserve(q.size() * 4);
    col.reserve(q.size() * 4);
    tri.reserve(q.size() * 6);
    const float z = m_settings.offsetZ;
    for (const TextQuad& g : q) {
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
        for (int k = 0; k < 4; ++k) {
            col.push_back(g.color);
            normals.emplace_back(0, 0, -1);
        }
        tri.insert(tri.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    m_mesh->Clear();
    m_mesh->set_vertices(std::move(v));
    m_mesh->set_normals(std::move(normals));
    m_mesh->set_uv(std::move(uv));
    m_mesh->set_colors(std::move(col));
    m_mesh->set_triangles(std::move(tri));
    m_mesh->set_bounds(localBounds()); // the layout's box is the box of the vertices
    // the atlas texture is brought up to date once per frame (OnAfterUpdate), not per
    // layout: measuring loops lay a text out many times in one frame
}

} // namespace engine
