#pragma once
// kplGui3dMeshText: a text mesh on a scene object of its own that a widget places
// inside its item: a container rectangle with an anchor inside it, a placeholder for
// empty text, password masking, three ways of handling text that does not fit, a font
// size that follows the screen height, Arabic shaping and saved looks. Characters are
// counted, cut, masked and wrapped by whole code points. Main thread only.
//
// The class also holds the app-wide text settings: the Arabic option, the locale of
// number and date formatting, and the font sampling factor.
#include "engine/Handle.h"
#include "toolkit/core/kplIGui3dMeshText.h"

#include <map>
#include <memory>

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
    static float fontSample();
    static void set_fontSample(float v);

    engine::SceneObject* gameObject() const override;
    engine::Transform* transform() const override;
    engine::Vector3 containerSize() const override { return _containerSize; }
    void set_containerSize(const engine::Vector3& v) override { _containerSize = v; }
    engine::Vector3 offset() const override { return _textOffset; }
    void set_offset(const engine::Vector3& v) override { _textOffset = v; }
    engine::Color color() const override { return _textColor; }
    void set_color(const engine::Color& c) override { _textColor = c; }
    engine::Color colorPlaceholder() const override { return _placeholderColor; }
    void set_colorPlaceholder(const engine::Color& c) override { _placeholderColor = c; }
    bool overflow() const override { return _overflow; }
    void set_overflow(bool v) override { _overflow = v; }
    EOverFlow eOverflow() const override { return _eOverflow; }
    void set_eOverflow(EOverFlow v) override { _eOverflow = v; }
    engine::Vector3 overflowScale() const override { return _overflowScale; }
    void set_overflowScale(const engine::Vector3& v) override { _overflowScale = v; }
    bool editable() const override { return _bEditable; }
    void set_editable(bool v) override { _bEditable = v; }
    bool password() const override { return _bPassword; }
    void set_password(bool v) override { _bPassword = v; }
    std::string textPlaceholder() const override { return _placeholderText; }
    void set_textPlaceholder(std::string v) override { _placeholderText = std::move(v); }
    std::string text() const override { return _text; }
    void set_text(std::string v) override { _text = std::move(v); }
    bool richText() const override;
    void set_richText(bool v) override;
    bool isV2() const override { return _isV2; }
    void set_isV2(bool v) override { _isV2 = v; }
    engine::Bounds textBounds() const override;
    float lineSpacing() const override;
    void set_lineSpacing(float v) override;
    float fontSize() const override { return _fontSize; }
    void set_fontSize(float v) override { _fontSize = v; }
    float characterSize() const override { return _characterSize; }
    void set_characterSize(float v) override { _characterSize = v; }
    float fontResolution() const override { return _resolution; }
    void set_fontResolution(float v) override { _resolution = v; }
    engine::FontStyle fontStyle() const override { return _fontStyle; }
    void set_fontStyle(engine::FontStyle v) override { _fontStyle = v; }
    engine::FontStyle fontStylePlaceholder() const override { return _placeholderFontStyle; }
    void set_fontStylePlaceholder(engine::FontStyle v) override { _placeholderFontStyle = v; }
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
    kplGui3dMeshTextOnGraphicStateSavedCallback& onGraphicStateSaved() override { return _onGraphicStateSaved; }
    const std::string& OverflowText() const override { return _overflowText; }

    // The text the mesh shows now (after cut, mask, overflow and shaping).
    std::string shownText() const;
    engine::TextMesh* textMesh() const { return _meshText.get(); }

private:
    void set_shown(const std::string& s);
    float shownWidth() const;
    void apply_overflow(const std::string& t);

    engine::Handle<engine::SceneObject> _obj;
    engine::Handle<engine::TextMesh> _meshText;
    engine::Handle<engine::MeshRenderer> _meshRender;
    std::shared_ptr<engine::Material> _material;
    std::unique_ptr<std::map<int, kplGui3dMeshTextGraphicState>> _mapStates;
    int _stencil = 0;
    int _maxChar = 2000;
    engine::Vector3 _containerSize{0, 0, 0};
    engine::Vector3 _textOffset{0, 0, 0};
    engine::Color _textColor = engine::Color::white();
    engine::Color _placeholderColor = engine::Color::white();
    bool _overflow = true;
    EOverFlow _eOverflow = EOverFlow::Continue;
    engine::Vector3 _overflowScale{1, 1, 1};
    bool _bEditable = false;
    bool _bPassword = false;
    std::string _placeholderText;
    std::string _text;
    bool _isV2 = false;
    float _fontSize = 0.05f;
    float _characterSize = 0.001f;
    std::string _overflowText;
    float _resolution = 0.5f;
    engine::FontStyle _fontStyle = engine::FontStyle::Normal;
    engine::FontStyle _placeholderFontStyle = engine::FontStyle::Italic;
    kplGui3dMeshTextOnGraphicStateSavedCallback _onGraphicStateSaved;
};
