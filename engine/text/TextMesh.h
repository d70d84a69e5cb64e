#pragma once
// Draws a string with a font on its scene object: the text is laid out (shaping,
// right-to-left runs, fallback faces, "\n" line breaks) into the mesh of the object's
// mesh filter as soon as a property changes, so the mesh and the renderer's bounds
// can be read in the same frame. One font pixel is characterSize / 10 units; the
// anchor point of the block sits at the object's origin; vertices get the colour and
// z = offsetZ. Rich text (<b>, <i>, <color=...>) is off unless switched on. The font's
// atlas texture is updated after the frame's updates (OnAfterUpdate), before drawing.
#include "engine/Bounds.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextTypes.h"

#include <memory>
#include <string>

namespace engine {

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
    int lineCount() const { return m_layout.lineCount; }
    const std::shared_ptr<Mesh>& mesh() const { return m_mesh; }
    // Lays the text out again now (normally automatic).
    void Rebuild();

protected:
    void OnCreate() override;
    void OnAfterUpdate() override;

private:
    std::string m_text;
    Handle<Font> m_font;
    TextSettings m_settings;
    TextLayoutResult m_layout;
    std::shared_ptr<Mesh> m_mesh;
};

} // namespace engine
