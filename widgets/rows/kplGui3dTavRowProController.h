#pragma once
// kplGui3dTavRowProController: the base row. Every row widget owns one (built in the
// row's constructor), runs its onAwake first from its own onAwake with the same
// component, and calls its update_presentation from its own layout after placing its
// children; the row's item and label are the base row's.
//
// onAwake builds the row item on the component's object (its box collider, the row
// background in the skin's row look, click, long-press and swipe handling) and the
// row's parts, each on its own object under the item at depth -0.007: the label
// ("_textItem"), the feedback bar, the confirm-action bar, the sub-menu arrow, the timer
// icon and the separator ("_lines"). The bars, the arrow and the timer icon start
// inactive, and most rows never show them: each is made when it is first shown or asked
// for, placed and looking as the last layout, layer and transparency change left the
// others.
//
// update_presentation closes open options (unless they are sliding) and lays the parts
// out for the row item's visual style (RowStyle, IconStyle, SummaryStyle); then the
// hidden look switches the renderers of the background, the feedback bar, the arrow,
// the timer icon and the separator off and makes the label invisible, and the disabled
// look makes the item not interactive and gives the label, the feedback bar, the arrow,
// the timer icon and the separator transparency 0.5. A hidden row never shows its
// label. The confirm-action bar is touched by neither.
//
// Interaction: a click raises onClickedCallback (in row style only while the options
// are closed and only inside PercentualAreaRegion % of the width, measured from the
// left edge at the point the selection manager's ray hit); a long press raises
// onLongDownCallback; in row style a left swipe on a row with options (unless
// ignoreOptions) raises onShowOptions and slides the row left by one row height per
// option in 0.05 s, a right swipe raises onHideOptions and slides it back to local x 0;
// a tap on an option raises onOptionElementClicked with the option's edit mode, closes
// the options and raises onHideOptions (without a handler the tap does nothing).
#include "engine/Bounds.h"
#include "engine/Handle.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplGestureCallbacks.h"
#include "toolkit/core/kplSelectionManager.h"
#include "widgets/rows/kplIGui3dTavRowProController.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMesh;
class kplGui3dMeshChart;
class kplGui3dMeshText;
class kplIGui3dItem;
class kplIGui3dTavImageProController;
class kplAnimationClipBehaviour;
enum class kplGui3dItemEVisualStyle;

class kplGui3dTavRowProController final : public kplIGui3dTavRowProController {
public:
    // A local depth in front of every part of the row (parts lie from -0.007 to -0.009):
    // where a row puts a value text that fills the icon-style square, so that the feedback
    // and confirm-action rings drawn over the whole square never cover it.
    static constexpr float kFrontOfParts = -0.011f;

    kplGui3dTavRowProController();
    ~kplGui3dTavRowProController() override;
    kplGui3dTavRowProController(const kplGui3dTavRowProController&) = delete;
    kplGui3dTavRowProController& operator=(const kplGui3dTavRowProController&) = delete;

    // Builds the row on the component's scene object (see above).
    void onAwake(engine::Component* behaviour);
    // Terminates the separator, the timer icon, the arrow, the bars, the label and the
    // row item; calling it twice is harmless.
    void onDestroy();
    // The layout (see above). Runs on size and screen changes and from Update.
    void update_presentation();
    // Slide the row open (options in view) or closed; nothing when already so.
    void Show();
    void Hide();

    // The label's text; the setter stores it without redrawing (it shows at the next
    // layout).
    std::string label() const;
    void set_label(const std::string& text);

    // The component that owns the row (none before onAwake).
    engine::Component* behaviour() const { return m_behaviour; }
    // The row's parts (none before onAwake or after onDestroy). The bars, the arrow and
    // the timer icon are made by the first ask.
    kplGui3dItem* baseItem() const { return m_baseItem.get(); }
    kplGui3dMeshText* textItem() const { return m_textItem.get(); }
    kplGui3dMesh* feedbackBar() const;
    kplGui3dMesh* confirmActionBar() const;
    kplGui3dMesh* arrowSubMenu() const;
    kplGui3dMesh* timerIcon() const;
    kplGui3dMeshChart* lines() const { return m_lines.get(); }
    // The option icons still alive, in the order they were added.
    std::vector<kplIGui3dTavImageProController*> options() const;
    // True while the options are closed (also while they slide closed).
    bool isHide() const { return m_isHide; }
    // True while the row slides.
    bool isOnAnimation() const { return m_isOnAnimation; }

    // ---- kplIGui3dBaseController
    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    // ---- kplIGui3dTavRowProController
    bool isFeedbackBarVisible() const override;
    void set_isFeedbackBarVisible(bool visible) override;
    bool isConfirmActionBarVisible() const override;
    void set_isConfirmActionBarVisible(bool visible) override;
    bool isArrowSubMenuVisible() const override;
    void set_isArrowSubMenuVisible(bool visible) override;
    bool isRequiredField() const override;
    void set_isRequiredField(bool required) override;
    float PercentualAreaRegion() const override { return m_percentualAreaRegion; }
    void set_PercentualAreaRegion(float percent) override { m_percentualAreaRegion = percent; }

    kplGui3dTavRowProEvent& onClickedCallback() override { return m_onClickedCallback; }
    void set_onClickedCallback(const kplGui3dTavRowProEvent& callback) override { m_onClickedCallback = callback; }
    kplGui3dTavRowProEvent& onLongDownCallback() override { return m_onLongDownCallback; }
    void set_onLongDownCallback(const kplGui3dTavRowProEvent& callback) override;
    kplGui3dTavRowProEvent& onShowOptions() override { return m_onShowOptions; }
    void set_onShowOptions(const kplGui3dTavRowProEvent& callback) override { m_onShowOptions = callback; }
    kplGui3dTavRowProEvent& onHideOptions() override { return m_onHideOptions; }
    void set_onHideOptions(const kplGui3dTavRowProEvent& callback) override { m_onHideOptions = callback; }
    kplGui3dTavRowProSwipeEvent& onOptionElementClicked() override { return m_onOptionElementClicked; }
    void set_onOptionElementClicked(const kplGui3dTavRowProSwipeEvent& callback) override {
        m_onOptionElementClicked = callback;
    }

    engine::Vector3 overflowScale() const override;
    void set_overflowScale(const engine::Vector3& scale) override;
    // The title keeps inside the row's height: the lines that fit, the last cut with
    // "..." at a word (off by default: rows that grow with their title leave it off).
    void set_titleFitsHeight(bool fits);
    bool customFont() const override { return m_customFont; }
    void set_customFont(bool custom) override { m_customFont = custom; }
    bool isTimed() const override;
    void set_isTimed(bool timed) override;
    bool isMapStyle() const override { return m_isMapStyle; }
    void set_isMapStyle(bool mapStyle) override { m_isMapStyle = mapStyle; }
    void SetOptions(const std::vector<IconModel>& icons) override;

    bool ignoreTextOffset() const override { return m_ignoreTextOffset; }
    void set_ignoreTextOffset(bool v) override { m_ignoreTextOffset = v; }
    bool ignoreOptions() const override { return m_ignoreOptions; }
    void set_ignoreOptions(bool v) override { m_ignoreOptions = v; }
    bool withoutBackground() const override { return m_withoutBackground; }
    void set_withoutBackground(bool v) override { m_withoutBackground = v; }
    bool withTimerBackground() const override { return m_withTimerBackground; }
    void set_withTimerBackground(bool v) override { m_withTimerBackground = v; }
    bool forceCircleBackground() const override { return m_forceCircleBackground; }
    void set_forceCircleBackground(bool v) override { m_forceCircleBackground = v; }
    bool IsHide() const override { return m_IsHide; }
    void set_IsHide(bool v) override { m_IsHide = v; }
    bool IsDisable() const override { return m_IsDisable; }
    void set_IsDisable(bool v) override { m_IsDisable = v; }
    bool LetterBoxFeedbackBar() const override { return m_letterBoxFeedbackBar; }
    void set_LetterBoxFeedbackBar(bool v) override { m_letterBoxFeedbackBar = v; }
    bool disableLines() const override;
    void set_disableLines(bool v) override;
    bool enableLongDown() const override;
    void set_enableLongDown(bool v) override;
    bool boldText() const override { return m_boldText; }
    void set_boldText(bool v) override { m_boldText = v; }
    engine::Color32 backgroundColor() const override { return m_backgroundColor; }
    void set_backgroundColor(engine::Color32 color) override { m_backgroundColor = color; }
    // A line that says why a row with nothing of its own to show is empty (a page this
    // platform cannot show). In row style it stands in the value's place, right-aligned in
    // the row's right half; in icon style it fills the box under the label, centred, both
    // broken between words within the box; summary style leaves it out. Empty (the
    // default): none. It shows at the next layout.
    const std::string& notice() const { return m_notice; }
    void set_notice(const std::string& text) { m_notice = text; }
    // The notice's text mesh (none until a layout with a notice).
    kplGui3dMeshText* noticeItem() const { return m_noticeItem.get(); }

    // ---- the item's handlers
    void onScreenChanged(float width, float height);
    void onLayerChanged(engine::SceneObject* obj, int previousLayer);
    void onSizeChanged(kplIGui3dItem* item, engine::Vector3 newSize, engine::Vector3 previousSize);
    void onTransparencyChanged(float transparency);
    void onClicked(const kplSelectionManager::SelectionDataPtr& data);

private:
    struct Option {
        kplControllerRef<kplIGui3dTavImageProController> widget;
        kpl::ScopedConnection clicked;
    };

    void onLongDown(const kplSelectionManager::SelectionDataPtr& data);
    void onGesture(kplGestureCallbacks* sender, kplGestureCallbacks::EGesture gesture);
    void onOptionClicked(kplIGui3dTavImageProController* image, int id);
    void slide_to(float x);
    std::unique_ptr<kplGui3dMesh> create_part(engine::SceneObject& parent, const char* name);
    enum class Part { Feedback, Confirm, Arrow, Timer };
    // The part, made now if it was not yet (none before onAwake or after onDestroy).
    kplGui3dMesh* part(Part which);
    void place_part(Part which);
    void place_bar(Part which, float width, float Hr);
    void place_icon_bar(Part which, float W, float Hr);
    void place_arrow(float O, float Hr);
    // The clock's square `side` wide in the bottom-left corner.
    void place_timer(float side, float Hr);
    void place_icon_timer(float W, float Hr);
    void laid_out(kplGui3dItemEVisualStyle style, float W, float Hr);
    void layout_row(float W, float Hr, float H);
    void layout_icon(float W, float Hr, float H);
    void layout_summary(float W, float Hr, float H);
    void place_separator(float W, float Hr);
    void place_notice(kplGui3dItemEVisualStyle style, float W, float Hr, float H);
    // The label's offset from the left edge in row style: 0.4 of a row.
    float label_margin() const;
    // In row style: the arrow and the clock placed in the label's margin.
    void place_margin_parts(float Hr);
    void apply_hidden_and_disabled();

    engine::Component* m_behaviour = nullptr;
    engine::Handle<engine::SceneObject> m_object;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    std::unique_ptr<kplGui3dMeshText> m_noticeItem;
    std::string m_notice;
    std::unique_ptr<kplGui3dMesh> m_feedbackBar;
    std::unique_ptr<kplGui3dMesh> m_confirmActionBar;
    std::unique_ptr<kplGui3dMesh> m_arrowSubMenu;
    std::unique_ptr<kplGui3dMesh> m_timerIcon;
    // What a part made late takes from the last layout and look changes.
    struct PartsState {
        bool open = false;   // from onAwake to onDestroy
        int style = -1;      // the visual style of the last layout (none yet: -1)
        float W = 0, Hr = 0; // the sizes it laid out for
        float O = 0;         // the label's offset then
        bool lookSet = false, confirmLookSet = false;
        float transparency = 0, confirmTransparency = 0;
        bool hidden = false;
    } m_parts;
    std::unique_ptr<kplGui3dMeshChart> m_lines;
    std::array<engine::Vector3, 2> m_linesPoints{};
    std::array<engine::Color, 2> m_linesColors{};
    std::vector<std::unique_ptr<Option>> m_options;
    engine::Handle<kplAnimationClipBehaviour> m_slide;
    bool m_isHide = true;
    bool m_isOnAnimation = false;
    bool m_ignoreTextOffset = false;
    bool m_ignoreOptions = false;
    bool m_forceCircleBackground = false;
    bool m_letterBoxFeedbackBar = false;
    bool m_boldText = false;
    float m_percentualAreaRegion = 50;
    bool m_isMapStyle = false;
    bool m_IsHide = false;
    bool m_IsDisable = false;
    engine::Color32 m_backgroundColor;
    float m_zHeight = 0;
    bool m_withoutBackground = false;
    bool m_withTimerBackground = false;
    kplGui3dTavRowProEvent m_onShowOptions;
    kplGui3dTavRowProEvent m_onHideOptions;
    kplGui3dTavRowProEvent m_onClickedCallback;
    kplGui3dTavRowProEvent m_onLongDownCallback;
    kplGui3dTavRowProSwipeEvent m_onOptionElementClicked;
    bool m_customFont = false;
};
