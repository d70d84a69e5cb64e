#pragma once
// kplIGui3dMeshText: the text label of the toolkit, as widgets use it. Apart from
// richText, lineSpacing, anchor, alignment and transparency (which act at once), the
// properties take effect at the owner's next Update.
#include "engine/Bounds.h"
#include "engine/Color.h"
#include "engine/Vector3.h"
#include "engine/text/TextTypes.h"
#include "platform/Delegate.h"

#include <optional>
#include <string>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

// One saved look of a label.
struct kplGui3dMeshTextGraphicState {
    engine::Color color{0, 0, 0, 0};
    std::string text;
};

class kplIGui3dMeshText;
// Raised after a look was saved under the id `state`.
using kplGui3dMeshTextOnGraphicStateSavedCallback = kpl::Delegate<void(kplIGui3dMeshText* sender, int state)>;

// What a label does with a text wider than its container. Continue cuts it letter by
// letter: of the characters that fit, the last three give way to "..."; both
// line-breaking modes break between words, and only a word too wide for a whole line is
// broken (or cut) inside it.
enum class kplGui3dMeshTextEOverFlow {
    Continue = 0,               // cut letter by letter and end it with "..."
    AddNewLine = 1,             // break lines between words
    AddNewLineWithoutBreak = 2, // break lines between words
};
std::string ToString(kplGui3dMeshTextEOverFlow e);

class kplIGui3dMeshText {
public:
    virtual ~kplIGui3dMeshText() = default;

    virtual engine::SceneObject* gameObject() const = 0;
    virtual engine::Transform* transform() const = 0;
    virtual engine::Vector3 containerSize() const = 0;
    virtual void set_containerSize(const engine::Vector3& v) = 0;
    virtual engine::Vector3 offset() const = 0;
    virtual void set_offset(const engine::Vector3& v) = 0;
    virtual engine::Color color() const = 0;
    virtual void set_color(const engine::Color& c) = 0;
    virtual engine::Color colorPlaceholder() const = 0;
    virtual void set_colorPlaceholder(const engine::Color& c) = 0;
    virtual bool overflow() const = 0;
    virtual void set_overflow(bool v) = 0;
    virtual kplGui3dMeshTextEOverFlow eOverflow() const = 0;
    virtual void set_eOverflow(kplGui3dMeshTextEOverFlow v) = 0;
    virtual engine::Vector3 overflowScale() const = 0;
    virtual void set_overflowScale(const engine::Vector3& v) = 0;
    virtual bool editable() const = 0;
    virtual void set_editable(bool v) = 0;
    virtual bool password() const = 0;
    virtual void set_password(bool v) = 0;
    virtual std::string textPlaceholder() const = 0;
    virtual void set_textPlaceholder(std::string v) = 0;
    virtual std::string text() const = 0;
    virtual void set_text(std::string v) = 0;
    virtual bool richText() const = 0;
    virtual void set_richText(bool v) = 0;
    virtual bool isV2() const = 0;
    virtual void set_isV2(bool v) = 0;
    virtual engine::Bounds textBounds() const = 0;
    virtual float lineSpacing() const = 0;
    virtual void set_lineSpacing(float v) = 0;
    virtual float fontSize() const = 0;
    virtual void set_fontSize(float v) = 0;
    virtual float characterSize() const = 0;
    virtual void set_characterSize(float v) = 0;
    virtual float fontResolution() const = 0;
    virtual void set_fontResolution(float v) = 0;
    virtual engine::FontStyle fontStyle() const = 0;
    virtual void set_fontStyle(engine::FontStyle v) = 0;
    virtual engine::FontStyle fontStylePlaceholder() const = 0;
    virtual void set_fontStylePlaceholder(engine::FontStyle v) = 0;
    virtual engine::TextAnchor anchor() const = 0;
    virtual void set_anchor(engine::TextAnchor v) = 0;
    virtual engine::TextAlignment alignment() const = 0;
    virtual void set_alignment(engine::TextAlignment v) = 0;
    virtual float transparency() const = 0;
    virtual void set_transparency(float v) = 0;
    // The size of `text` as the label would draw it unchanged (no cut, mask or shaping).
    virtual engine::Vector3 MeasureText(const std::string& text) = 0;
    virtual engine::Bounds MeasureTextBounds(const std::string& text) = 0;
    virtual void Update() = 0;
    virtual void SaveCurrentGraphicStateAs(int id) = 0;
    virtual void SetGraphicState(int id) = 0;
    virtual std::optional<kplGui3dMeshTextGraphicState> GetGraphicState(int id) const = 0;
    virtual kplGui3dMeshTextOnGraphicStateSavedCallback& onGraphicStateSaved() = 0;
    // The text as the overflow handling last shortened or wrapped it.
    virtual const std::string& OverflowText() const = 0;
};
