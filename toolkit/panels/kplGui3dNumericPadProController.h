#pragma once
// kplGui3dNumericPadProController: the digit key pad of the panels. Three columns and
// four rows of cells over the item (backgroundColor, backgroundTexture): keys "1" to "9"
// row by row from the top-left, "0" in the middle of the bottom row, the free keys
// "_optionLeft" and "_optionRight" beside it, and a separator line along the top edge of
// each row ("_lines", the skin's lineColor). Each key's item fills its cell; its picture
// (itemBackgroundTexture) is the key's face with rounded corners (KeyFace): a square of
// kKeyShare of the cell's shorter edge, widened on a wide low pad, its numeral in
// proportion to it.
//
// Digit keys show their digit on a face set apart from the page (kplGui3dKeyFace: the
// pad's own background, or the app's page, tavBackgroundColorB, where the pad's is not
// drawn) and a highlighted face while pressed:
//   Selected     backgroundSelectedColor, text textSelectedColor
//   NotSelected  the key face, text textColor
//   LongDown     backgroundColor and textColor at half of every channel
//   Disable      backgroundDisabledColor, textDisabledColor
// A click of a digit key stores its digit in lastNumber, then raises onNumberCallback;
// every click raises it, the same digit again too. The free keys are transparent, have
// no label and a frozen look, and the pad listens to none of their events.
//
// Built by onAwake (from its shell, kplGui3dNumericPadPro); laid out on Update, on size
// and on screen changes; main thread only.
#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dNumericPadProController.h"

#include <array>
#include <memory>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshChart;
class kplGui3dMeshText;
class kplIGui3dSkinPro;

class kplGui3dNumericPadProController final : public kplIGui3dNumericPadProController {
public:
    kplGui3dNumericPadProController();
    ~kplGui3dNumericPadProController() override;
    kplGui3dNumericPadProController(const kplGui3dNumericPadProController&) = delete;
    kplGui3dNumericPadProController& operator=(const kplGui3dNumericPadProController&) = delete;

    // Builds the item, the label, the ten digit keys, the separators and the free keys.
    void onAwake(engine::Component* behaviour);
    // Drops the keys' handlers; terminates the line mesh, the label and the item.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override { update_presentation(); }

    std::array<kplIGui3dButtonProController*, 10> numbers() const override;
    kplIGui3dButtonProController* optionLeft() const override { return m_optionLeft.get(); }
    kplIGui3dButtonProController* optionRight() const override { return m_optionRight.get(); }
    int lastNumber() const override { return m_lastNumber; }
    kplGui3dNumericPadProNumberEvent& onNumberCallback() override { return m_onNumberCallback; }

    // The separators' mesh and end points, for the library's own code and tests.
    kplGui3dMeshChart* lines() const { return m_lines.get(); }
    const std::array<engine::Vector3, 8>& linesPoints() const { return m_linesPoints; }

    // The share of its cell's shorter edge a key's face spans.
    static constexpr float kKeyShare = 0.9f;

    // A digit key's face in a cell of the given size and its numeral's font size (the
    // panels' world units): kKeyShare of the cell's shorter edge high; square, or in a
    // cell more than twice as wide as high, as wide as leaves the room of one more face
    // and two gaps between the faces of a row; the numeral sized to the face.
    // The smallest numeral, an em in screen pixels, where the face holds it.
    static constexpr float kNumeralPixels = 24;
    struct FaceSize {
        float width = 0, height = 0, fontSize = 0;
    };
    static FaceSize KeyFace(float cellWidth, float cellHeight);

private:
    void update_presentation();
    // The digit keys' resting face on the page the pad stands on.
    engine::Color key_face(const kplIGui3dSkinPro& skin) const;
    void on_key_state(kplIGui3dButtonProController* key, kplGui3dButtonProControllerEGfxState state);
    kplControllerRef<kplIGui3dButtonProController> create_free_key(engine::SceneObject& parent, const char* name);
    void move_to_layer(int layer);
    void set_transparency(float t);

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    std::array<kplControllerRef<kplIGui3dButtonProController>, 10> m_numbers;
    kplControllerRef<kplIGui3dButtonProController> m_optionLeft;
    kplControllerRef<kplIGui3dButtonProController> m_optionRight;
    std::unique_ptr<kplGui3dMeshChart> m_lines;
    std::array<engine::Vector3, 8> m_linesPoints{};
    std::array<engine::Color, 8> m_linesColors{};
    int m_lastNumber = -1;
    kplGui3dNumericPadProNumberEvent m_onNumberCallback;
    std::array<kpl::ScopedConnection, 10> m_stateConnections;
    std::array<kpl::ScopedConnection, 10> m_clickConnections;
};
