#pragma once
// kplGui3dMeshText: a text mesh on a scene object of its own that a widget places
// inside its item: a container rectangle with an anchor inside it, a placeholder for
// empty text, password masking, three ways of handling text that does not fit, a font
// size that follows the screen height, Arabic shaping and saved looks. Characters are
// counted, cut, masked and wrapped by whole code points. Main thread only.
//
// The class also holds the app-wide text settings: the Arabic option, the locale of
// number and date formatting, and the font sampling factor.
//
// process-wide: the text settings and the cultures made for them, because every label and thread uses them.
#include "engine/Handle.h"
#include "toolkit/core/kplIGui3dMeshText.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
class TextMesh;
} // namespace engine

class kplGui3dMeshText : public kplIGui3dMeshText {
public:
    using EOverFlow = kplGui3dMeshTextEOverFlow;

    explicit kplGui3dMeshText(int stencil = 0);
    ~kplGui3dMeshText() override = default;

    // Creates the label's own scene object "kplGui3dMeshText" (not parented) with its
    // renderer (a copy of the skin's text material) and text mesh (the skin's font).
    void Init();
    // Destroys the material copy; the scene object goes with its parent.
    void Term();

    // App-wide settings.
    static bool isArabic();
    static void set_isArabic(bool v);
    // Writing stores the name; reading and writing make the calling thread's culture
    // the one of that name with "." as its decimal separator (an unknown name leaves
    // the culture as it is).
    static std::string locale();
    static void set_locale(std::string name);
    // The stored name alone; the calling thread's culture stays as it is.
    static std::string localeName();
    static float fontSample();
    static void set_fontSample(float v);
    // The font's pixels and character size a text of `fontSize` takes at `resolution`
    // on the current screen (the layout step's first step). Their product over 10 is the
    // size drawn: `fontSize`, or a little less where the character size stops at its
    // least and the pixels are cut to a whole number.
    struct Raster {
        int pixels = 1;
        float characterSize = 0;
    };
    static Raster RasterOf(float fontSize, float resolution);
    // The least font size, from `size` up, that a text at `resolution` is drawn at no
    // smaller than `size` (a floor meant to hold on the screen stays one).
    static float SizeDrawnAtLeast(float size, float resolution = 0.5f);

    engine::SceneObject* gameObject() const override;
    engine::Transform* transform() const override;
    engine::Vector3 containerSize() const override { return m_containerSize; }
    void set_containerSize(const engine::Vector3& v) override { m_containerSize = v; }
    engine::Vector3 offset() const override { return m_textOffset; }
    void set_offset(const engine::Vector3& v) override { m_textOffset = v; }
    engine::Color color() const override { return m_textColor; }
    void set_color(const engine::Color& c) override { m_textColor = c; }
    engine::Color colorPlaceholder() const override { return m_placeholderColor; }
    void set_colorPlaceholder(const engine::Color& c) override { m_placeholderColor = c; }
    bool overflow() const override { return m_overflow; }
    void set_overflow(bool v) override { m_overflow = v; }
    EOverFlow eOverflow() const override { return m_eOverflow; }
    void set_eOverflow(EOverFlow v) override { m_eOverflow = v; }
    // With a line-breaking overflow mode: keep only the lines that fit the container's
    // height (at least one), the last of them ending with "..." after a whole word when
    // lines were left out. Off by default: the lines run past the container.
    bool fitHeight() const { return m_fitHeight; }
    void set_fitHeight(bool v) { m_fitHeight = v; }
    engine::Vector3 overflowScale() const override { return m_overflowScale; }
    void set_overflowScale(const engine::Vector3& v) override { m_overflowScale = v; }
    // How the overflow scale's x gives the room across: off (the default), as a share of
    // the container less the offset; on, as a share of the whole container, for an owner
    // that has taken the offset off the share itself (a row's label: the row less its
    // margin and its controls), less a quarter of the offset kept clear before what the
    // owner took off, and never running past the container's far edge.
    bool overflowOfContainer() const { return m_overflowOfContainer; }
    void set_overflowOfContainer(bool v) { m_overflowOfContainer = v; }
    bool editable() const override { return m_bEditable; }
    void set_editable(bool v) override { m_bEditable = v; }
    bool password() const override { return m_bPassword; }
    void set_password(bool v) override { m_bPassword = v; }
    std::string textPlaceholder() const override { return m_placeholderText; }
    void set_textPlaceholder(std::string v) override { m_placeholderText = std::move(v); }
    std::string text() const override { return m_text; }
    void set_text(std::string v) override { m_text = std::move(v); }
    bool richText() const override;
    void set_richText(bool v) override;
    bool isV2() const override { return m_isV2; }
    void set_isV2(bool v) override { m_isV2 = v; }
    engine::Bounds textBounds() const override;
    float lineSpacing() const override;
    void set_lineSpacing(float v) override;
    float fontSize() const override { return m_fontSize; }
    void set_fontSize(float v) override { m_fontSize = v; }
    float characterSize() const override { return m_characterSize; }
    void set_characterSize(float v) override { m_characterSize = v; }
    float fontResolution() const override { return m_resolution; }
    void set_fontResolution(float v) override { m_resolution = v; }
    engine::FontStyle fontStyle() const override { return m_fontStyle; }
    void set_fontStyle(engine::FontStyle v) override { m_fontStyle = v; }
    engine::FontStyle fontStylePlaceholder() const override { return m_placeholderFontStyle; }
    void set_fontStylePlaceholder(engine::FontStyle v) override { m_placeholderFontStyle = v; }
    engine::TextAnchor anchor() const override;
    void set_anchor(engine::TextAnchor v) override;
    engine::TextAlignment alignment() const override;
    void set_alignment(engine::TextAlignment v) override;
    float transparency() const override;
    void set_transparency(float v) override;
    engine::Vector3 MeasureText(const std::string& text) override;
    engine::Bounds MeasureTextBounds(const std::string& text) override;
    // The width of "a a" minus twice the width of "a" (text fields place their caret
    // after trailing spaces with it).
    float MeasureSpace();
    void Update() override;
    void SaveCurrentGraphicStateAs(int id) override;
    void SetGraphicState(int id) override;
    std::optional<kplGui3dMeshTextGraphicState> GetGraphicState(int id) const override;
    kplGui3dMeshTextOnGraphicStateSavedCallback& onGraphicStateSaved() override { return m_onGraphicStateSaved; }
    const std::string& OverflowText() const override { return m_overflowText; }

    // The text the mesh shows now (after cut, mask, overflow and shaping).
    std::string shownText() const;
    engine::TextMesh* textMesh() const { return m_meshText.get(); }

private:
    void set_shown(const std::string& s);
    float shown_width() const;
    void apply_overflow(const std::string& t);
    // The word of code points `cps` cut to fit `W` with "..." after it ("." when not even
    // "..." fits). Leaves the mesh holding a measuring text.
    std::string ellipsised(const std::vector<std::string>& cps, float W);
    // `t` cut after its last whole word that leaves room for "..." within `W` (all of `t`
    // when it does), then ended with "..."; inside a word only when not even the first
    // word fits. Leaves the mesh holding a measuring text.
    std::string cut_at_word(const std::string& t, float W);
    // `t` (wider than `W`) cut letter by letter: of the k code points taken while the text
    // is narrower than `W`, the first k - 3 followed by "..." ("." for k under 3), fewer
    // where "..." would still run past `W`. Leaves the mesh holding a measuring text.
    std::string cut_letters(const std::string& t, float W);
    // `t` broken into lines no wider than `W` between words; a word wider than a whole
    // line broken inside it at the characters that overflow (`breakWords`) or else cut
    // with "...". Leaves the mesh holding a measuring text.
    std::string wrapped(const std::string& t, float W, bool breakWords);
    // The wrapped text `t` cut to the lines that fit `H` (at least one), the last one
    // ending with "..." after its last whole word that leaves room for it within `W`.
    std::string cut_to_height(const std::string& t, float W, float H);

    engine::Handle<engine::SceneObject> m_obj;
    engine::Handle<engine::TextMesh> m_meshText;
    engine::Handle<engine::MeshRenderer> m_meshRender;
    std::shared_ptr<engine::Material> m_material;
    std::unique_ptr<std::map<int, kplGui3dMeshTextGraphicState>> m_mapStates;
    int m_stencil = 0;
    int m_maxChar = 2000;
    engine::Vector3 m_containerSize{0, 0, 0};
    engine::Vector3 m_textOffset{0, 0, 0};
    engine::Color m_textColor = engine::Color::white();
    engine::Color m_placeholderColor = engine::Color::white();
    bool m_overflow = true;
    EOverFlow m_eOverflow = EOverFlow::Continue;
    bool m_fitHeight = false;
    engine::Vector3 m_overflowScale{1, 1, 1};
    bool m_overflowOfContainer = false;
    bool m_bEditable = false;
    bool m_bPassword = false;
    std::string m_placeholderText;
    std::string m_text;
    bool m_isV2 = false;
    float m_fontSize = 0.05f;
    float m_characterSize = 0.001f;
    std::string m_overflowText;
    float m_resolution = 0.5f;
    engine::FontStyle m_fontStyle = engine::FontStyle::Normal;
    engine::FontStyle m_placeholderFontStyle = engine::FontStyle::Italic;
    kplGui3dMeshTextOnGraphicStateSavedCallback m_onGraphicStateSaved;
};
