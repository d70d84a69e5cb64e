#pragma once
// Draws a string with a font on its scene object: the text is laid out (shaping,
// right-to-left runs, fallback faces, "\n" line breaks) into the mesh of the object's
// mesh filter once its properties changed and something reads the result (its bounds,
// its meshes, the mesh filters it writes, the renderer drawing it, the frame's late
// step), so several properties set in a row cost one layout, and the mesh and the
// renderer's bounds can still be read in the same frame. One font pixel is characterSize / 10 units; the
// anchor point of the block sits at the object's origin; vertices get the colour and
// z = offsetZ. Rich text (<b>, <i>, <color=...>) is off unless switched on. The font's
// atlas textures are updated after the frame's updates (OnAfterUpdate), and once more
// by the frame for a text that drawing lays out (one first read when its frame collects
// what it draws), before anything is drawn.
//
// The glyphs on the font's first atlas page go into the object's own mesh; those on
// each further page into the mesh of a child object ("TextMesh page N") that draws
// with a copy of the object's renderer material showing that page, on the object's
// layer, in its renderer's drawing order and while that renderer is enabled (kept in step
// after every layout and every frame's updates). The object's mesh keeps the bounds of
// the whole text.
#include "engine/Bounds.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Material;
class Texture;

class Mesh;

class TextMesh : public Component {
public:
    TextMesh() = default;

    const std::string& text() const { return m_text; }
    void set_text(std::string text);
    // None once the font was destroyed (Resources::UnloadAll); the mesh then empties.
    Font* font() const { return m_font.get(); }
    // The font stays owned by whoever made it (engine::Resources for loaded ones).
    void set_font(Font* font);
    int fontSize() const { return m_settings.fontSize; }
    void set_fontSize(int px);
    float characterSize() const { return m_settings.characterSize; }
    void set_characterSize(float s);
    float lineSpacing() const { return m_settings.lineSpacing; }
    void set_lineSpacing(float s);
    TextAnchor anchor() const { return m_settings.anchor; }
    void set_anchor(TextAnchor a);
    TextAlignment alignment() const { return m_settings.alignment; }
    void set_alignment(TextAlignment a);
    FontStyle fontStyle() const { return m_settings.fontStyle; }
    void set_fontStyle(FontStyle s);
    Color color() const { return m_settings.color; }
    void set_color(const Color& c);
    bool richText() const { return m_settings.richText; }
    void set_richText(bool on);
    float offsetZ() const { return m_settings.offsetZ; }
    void set_offsetZ(float z);
    int tabSize() const { return m_settings.tabSize; }
    void set_tabSize(int n);

    // The layout's box in the object's local space (zero size when nothing is drawn).
    Bounds localBounds() const;
    // The same box in world space. Unlike the renderer's bounds it holds the whole text
    // also when every glyph lies on a further atlas page (the object's own mesh then has
    // no vertex).
    Bounds bounds() const;
    int lineCount() const {
        lay_out_if_due();
        return m_layout.lineCount;
    }
    // The mesh of the first atlas page (the object's own).
    const std::shared_ptr<Mesh>& mesh() const {
        lay_out_if_due();
        return m_mesh;
    }
    // The atlas pages the text uses (0 when nothing is drawn), and the mesh of page
    // `page` (the object's own for page 0; none past the pages in use).
    int pageCount() const {
        lay_out_if_due();
        return m_layout.pageCount;
    }
    std::shared_ptr<Mesh> pageMesh(int page) const;
    // The child object drawing page `page` (1 or more), or none.
    SceneObject* pageObject(int page) const;
    // Lays the text out again now (normally automatic).
    void Rebuild();
    // Lays the text out when a property changed since the last layout.
    void lay_out_if_due() const {
        if (m_due) const_cast<TextMesh*>(this)->Rebuild();
    }

protected:
    void OnCreate() override;
    void OnAfterUpdate() override;
    void OnDestroy() override;

private:
    // Material, layer, drawing order and enabled state of the page objects from the object's
    // renderer.
    void sync_pages();
    // A property changed: the layout is due (the filters it writes ask for it on a read).
    void mark_due();
    void set_filters_due(TextMesh* text) const;

    std::string m_text;
    Handle<Font> m_font;
    TextSettings m_settings;
    TextLayoutResult m_layout;
    std::shared_ptr<Mesh> m_mesh;
    // objects of pages 1, 2, ... (index page - 1), made when a text first needs them
    std::vector<Handle<SceneObject>> m_pageObjects;
    // What each page object's material was copied from (index page - 1): the copy is
    // made again only when one of these changed, so a settled text marks no frame.
    struct PageSource {
        const Material* base = nullptr;
        std::uint64_t stamp = 0;
        const Texture* page = nullptr;
        const Material* made = nullptr; // the copy given to the page's renderer
    };
    std::vector<PageSource> m_pageSources;
    bool m_due = false;
};

} // namespace engine
