#pragma once
// vnUtility: the app's static holder of app-wide state and shared rules: the edit mode
// and its broadcast to every model-view controller, the scene's feature flags, the
// language, the effects switch, the global scale factor, the running main controller
// and the session of the loaded scene; the row height every row, bar, button and font
// derives from, font, component and icon sizes; which node kinds each bar of each
// interface style draws; the home button's blinking and the mode bar that show the edit
// mode; icon sheets cut into icon records; colour, digest and number helpers; and the
// numbers of the nodes' number formats, translation of the texts shown to the user,
// dates in a culture and the app's one message box. All members are static; main thread only (the text locale may be
// read from any thread).
//
// process-wide: the app state, because every screen and controller of the app shares it.
#include "engine/Color.h"
#include "engine/Color32.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/Vector4.h"
#include "engine/text/TextTypes.h"
#include "platform/DateTime.h"
#include "platform/Delegate.h"
#include "scene/SceneGraph.h"
#include "services/vnTextFormat.h"
#include "toolkit/core/EEditMode.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/panels/kplIGui3dAppUtility.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kpl::Ruvo {
class ITavClientController;
class LogicDataTunnelManager;
} // namespace kpl::Ruvo
namespace kpl::Stage {
class ResourcesManager;
}
class vnIMainController;
class WebPageManager;
class kplIGui3dButtonProController;
class kplIGui3dMeshText;
class kplIGui3dMessageBoxProController;

// The edit-mode change event.
using vnUtilityEvent = kpl::Delegate<void(EEditMode mode)>;

class vnUtility {
public:
    using EFontSize = kplIGui3dAppUtility::EFontSize;
    enum class EInterfaceType { Map = 0, List = 1 };
    enum class EInterfaceLayer { MainBar = 0, TabBar = 1, Row = 2, None = 3 };
    // A date format: the standard format letters (used as the format text itself) and
    // the app's own "tav" pattern.
    enum class EDateTimeCultureType {
        t = 0,
        d = 1,
        T = 2,
        D = 3,
        f = 4,
        F = 5,
        g = 6,
        G = 7,
        m = 8,
        M = 9,
        y = 10,
        Y = 11,
        r = 12,
        R = 13,
        s = 14,
        u = 15,
        tav = 16,
    };
    // The kinds of message box: Normal and Input have no buttons, Error an Ok button,
    // Alert Ok and Cancel.
    enum class EMessaggeBoxLogType { Normal = 0, Error = 1, Alert = 2, Input = 4 };
    enum class EMessaggeBoxButtonType { Ok = 0, Cancel = 1 };
    using MessageBoxButtons = std::map<EMessaggeBoxButtonType, kplIGui3dButtonProController*>;

    vnUtility() = delete;

    // ---- start-up
    // Installs what the toolkit reads of the app: the sizing and effects of the panels
    // (kplIGui3dAppUtility) and the feature flags of the option icons; takes the labels'
    // locale (kplGui3dMeshText::locale) as the culture of the numbers. The main
    // controllers call it once at start-up.
    static void InstallToolkitHooks();
    // Back to the values of a fresh start, without handlers (tests).
    static void ResetStatic();

    // ---- app state (defaults: no timers, no sunrise and sunset, no Z-Wave, no
    // interface editing, scale 1, "en", effects on, edit mode Normal)
    static bool isTimed();
    static void set_isTimed(bool v);
    static bool isSunriseSunsetPresent();
    static void set_isSunriseSunsetPresent(bool v);
    static bool isZWave();
    static void set_isZWave(bool v);
    static bool isUIEditable();
    static void set_isUIEditable(bool v);
    // Identifiers of the scene's week timers.
    static const std::vector<std::string>& timers();
    static void set_timers(std::vector<std::string> v);
    // Multiplies every row height.
    static float scaleFactor();
    static void set_scaleFactor(float v);
    static const std::string& Language();
    static void set_Language(std::string v);
    static bool useFX();
    static void set_useFX(bool v);
    // One chronothermostat week program copied for pasting into another (empty: none).
    static const std::vector<float>& chronotermostatCopy();
    static void set_chronotermostatCopy(std::vector<float> v);
    // The running main controllers, which register themselves at start-up and go again
    // before they are destroyed.
    static vnIMainController* tav_model();
    static void set_tav_model(vnIMainController* v);
    static vnIMainController* multiTAV();
    static void set_multiTAV(vnIMainController* v);

    // The session of the loaded scene (none before a scene is ready). Its class belongs
    // to the server link, which this library does not stand on, so the setter is a
    // template: the session's scene is bound where the session's class is known.
    static kpl::Ruvo::ITavClientController* tavController();
    template <class Session>
    static void set_tavController(Session* tav) {
        set_session(tav, tav ? SceneReader([tav] { return tav->scene(); }) : SceneReader());
    }
    static void set_tavController(std::nullptr_t) { set_session(nullptr, {}); }

    // Every assignment of the edit mode raises onChangeEditMode with it, also when the
    // mode does not change; handlers run in the order added, before the setter returns.
    static EEditMode editMode();
    static void set_editMode(EEditMode mode);
    static vnUtilityEvent& onChangeEditMode();
    // Always true; the stored notch preference is kept for the settings page.
    static bool HaveNotch();
    static void set_HaveNotch(bool v);

    // ---- the running main controller (the single-server one, else the dashboard)
    // Its random instance identifier; "" when none runs.
    static std::string InstanceID();
    static kpl::Ruvo::LogicDataTunnelManager* logicDataTunnelManager();
    static kpl::Stage::ResourcesManager* Resources();
    // The web page manager on the running main controller's scene object; none without
    // one.
    static ::WebPageManager* WebPageManager();

    // ---- sizing, in world units of the main camera
    // The row height: from the screen's dpi and recorded pixel size, the camera's view,
    // the device model and the scale factor. 0 takes the side from the current
    // orientation; any other value uses the width.
    static float CalculateHeightRow(float screenDim);
    // The smaller side of `baseItemSize` x 0.15 (small), 0.2 (medium, and any other
    // value) or 0.3 (large) x `addScaleFactor`; a size below ReadableFontSize() is raised
    // to it (a text that no longer fits its box is the caller's to fit).
    static float CalculateFontSize(engine::Vector2 baseItemSize, EFontSize fontScale, float addScaleFactor);
    // The floor of the app's font sizes on the current screen: an em of 10 screen pixels
    // (capitals about 7 pixels high), under which letters no longer tell apart; sizes
    // that follow a short screen's row down stop there. 0 without a main camera.
    static float ReadableFontSize();
    // The font size a text under a world scale of `scale` (its height's) takes to be drawn
    // at ReadableFontSize() at least: that size over the scale, raised as far as the text
    // mesh's rasterising would otherwise draw it under (kplGui3dMeshText::SizeDrawnAtLeast).
    // 0 without a main camera or a scale.
    static float ReadableFontSize(float scale);
    // A size above ReadableFontSize() as it is; one below it raised toward it only as far
    // as `text` drawn by `mesh` stays within `room` (its width on one line, its em within
    // the height; 0 sets no bound), and never below `fontSize`. Leaves `mesh` at the size
    // it returns.
    static float RaiseToReadable(kplIGui3dMeshText& mesh, const std::string& text, float fontSize,
                                 engine::Vector2 room);
    // The word of `text` (words end at spaces, tabs and line breaks) that `mesh` draws
    // widest at its current size: what a text that wraps between words must fit whole.
    static std::string WidestWord(kplIGui3dMeshText& mesh, const std::string& text);
    // (min(baseItemXsize x 0.5 / 3, row height), row height); the count is not used.
    static engine::Vector2 CalculateComponentSize(float baseItemXsize, int numberOfComponent);
    // (m / x, m / y, 0) x otherScale, m the smaller side: squares a picture in an item of
    // that size (a side of 0 gives 0).
    static engine::Vector3 CalculateScale(engine::Vector3 componentSize, float otherScale);
    // (1 - s / baseItemSizex, 1, 0) with s the sum of the list; (1, 1, 0) when s is 0.
    static engine::Vector3 TextOverFlowScale(const std::vector<float>& componentSizeX, float baseItemSizex);
    // (size[0], size[1], offset[0], offset[1]); a missing element counts 0.
    static engine::Vector4 textureTransform(std::span<const float> size, std::span<const float> offset);
    // Whether a node of `kind` is drawn in `interfaceLayer` of `interfaceType`.
    static bool IsDrawable(kpl::Ruvo::SceneGraph::EType kind, EInterfaceType interfaceType,
                           EInterfaceLayer interfaceLayer);
    // The pointer's last screen position at the main camera's near plane, in world
    // coordinates ((0, 0, 0) without a camera).
    static engine::Vector3 MousePosition();
    // One log line with what the row height is made of.
    static void LogHeightRow();
    // The view mode's number for the modes Widget to ClassicWithText; -2 (Unknown) for
    // Center, Trigger and any other value.
    static int EComponentGuiViewModeToInt(kpl::Ruvo::SceneGraph::EComponentGuiViewMode mode);

    // ---- edit-mode chrome
    // Starts the home button's blinking for the blinking modes (Timer, Recording, EditUI,
    // ForceTimer, Favorites, TimerCalendar) and stops it for Info and Normal, on the
    // single-server main controller when it runs, else on the dashboard.
    static void SetHomeState(EEditMode mode);
    // Lays out the GUI system's log bar along the bottom of the main camera's view
    // (a fifth of a row high), shrinks the app area above it, colours it for Timer and
    // Recording and shows it when `isActive`.
    static void SetLogBars(EEditMode mode, bool isActive);

    // ---- icon sheets
    // The icons of the scene's icon sheet `id`, row by row from the top-left; empty
    // without a session, scene, resources manager or such a sheet (or, with a log line,
    // for a sheet of more than kMaxSheetIcons cells).
    static std::vector<IconModel> GetIcons(const std::string& id);
    static constexpr std::int64_t kMaxSheetIcons = 4096;
    // Identifiers of the scene's icon sheets in the scene's order (empty without a scene).
    static std::vector<std::string> GetIconsIDs();

    // ---- digests and hexadecimal texts
    // MD5 of the text as ASCII, every code point outside ASCII (and every invalid byte)
    // taken as "?", in 32 lower-case hexadecimal digits.
    static std::string CalculateMD5Hash(std::string_view text);
    // SHA-1 of the UTF-8 bytes in 40 lower-case hexadecimal digits.
    static std::string SHA1HashStringForUTF8String(std::string_view text);
    static std::string HexStringFromBytes(std::span<const std::uint8_t> bytes);
    // '0'..'9', 'A'..'F'; a value from 16 up fails (kpl::kplException).
    static char ByteToHexChar(std::uint8_t b);
    // The low 4 x len bits of n in len upper-case digits (digits beyond 32 bits are 0;
    // a count below 1 gives "").
    static std::string IntToHexString(int n, int len);
    // Every character 0-9, A-F or a-f (true for "").
    static bool IsHex(std::string_view text);

    // ---- colours
    // Each channel x 255 truncated toward zero (kept within 0..255).
    static engine::Color32 colorToColor32(const engine::Color& color);
    static engine::Color color32ToColor(engine::Color32 color);
    // Red from bits 0-7, green 8-15, blue 16-23, alpha 255 (bits 24-31 ignored).
    static engine::Color32 uintToColorTav(std::uint32_t value);
    static std::uint32_t Color32ToUintTav(engine::Color32 color);

    // ---- numbers, dates, files, clipboard
    static float ConvertCelsiusToFahrenheit(double c);
    static float ConvertFahrenheitToCelsius(double f);
    // kplMathUtility::RoundWithStep: `val` at the nearest multiple of `step`.
    static double RoundWithStep(double val, double step, int digits);
    // a, a + 1 day, ... up to the last whole day not after b; empty when b is before a.
    static std::vector<platform::DateTime> GetDaysByRange(const platform::DateTime& a, const platform::DateTime& b);
    // The whole file as text; "" when it does not exist or cannot be read.
    static std::string ReadFile(const std::string& path);
    static void Copy(const std::string& text);
    static std::string Paste();
    // Ends the app: the installed quit hook, or engine::Application::RequestQuit without
    // one. SetQuitHook installs one (an empty function removes it).
    static void RequestQuit();
    static void SetQuitHook(std::function<void()> hook);
    // AndroidUtility::CurrentSDCardPath, or "" when the call fails (always outside Android).
    static std::string GetAndroidSDCardPath();

    // ---- numbers of the nodes' number formats
    // The same formats as the application's records, in the same order.
    static std::vector<vnTextFormat> AsVNTextFormat(const std::vector<kpl::Ruvo::SceneGraph::TextFormat>& formats);

    // The number at the start of `value` shown with the first format that fits its
    // count of integer digits: divided by the format's divisor, written with digit
    // grouping and the format's decimals in the text locale's culture (falling back to
    // "en-us"), then one blank and the suffix. `value` comes back unchanged when it
    // starts with no number, the list is empty or no format fits. Never fails.
    static std::string AsTextFormatString(const std::string& value, const std::vector<vnTextFormat>& formats);

    // The culture the numbers are written in: the locale of the text meshes, taken at
    // start-up by InstallToolkitHooks ("en-US" until then).
    static std::string textMeshesLocale();
    static void set_textMeshesLocale(std::string name);

    // `number` in the standard numeric format "N<decimals>" of the named culture
    // ("en-us" when that culture is unknown).
    static std::string FormatNumber(double number, int decimals, const std::string& cultureName);

    // ---- translation and dates
    // The text in the dictionary of Language(): "zh" Chinese, "it" Italian, any other
    // language English; a key no dictionary line gives comes back unchanged. The three
    // dictionaries (built-in resources kDictionaryPaths, one "key,value" line per entry:
    // lines of one comma only, the first line of a key wins) are read on the first call;
    // one that could not be read, or read empty, is tried again on the next call.
    static std::string Translate(const std::string& text);
    // English, Chinese, Italian.
    static constexpr const char* kDictionaryPaths[3] = {"dravio/current_app/locale/en/dictionary",
                                                        "dravio/current_app/locale/zh/dictionary",
                                                        "dravio/current_app/locale/it/dictionary"};
    // `value` in the named culture (the current culture when the name is empty or no
    // culture) with the format's letter; "tav" is "ddd MMM d " and the culture's short
    // time ("Fri Mar 5 2:07 PM"). Never fails (a format the platform refuses gives "").
    static std::string ToStringWithCulture(const platform::DateTime& value, const std::string& culture,
                                           EDateTimeCultureType format);
    // "st" for 1, 21 and 31, "nd" for 2 and 22, "rd" for 3 and 23, "th" otherwise.
    static std::string GetDaySuffix(int day);

    // ---- the app message box (one at a time)
    // Shows `message` in a box on the GUI system's message-box layer, over a backdrop
    // covering the app area (`fullScreen`: the main camera's whole view) that closes the
    // box when tapped; with effects on and a blur camera the backdrop shows the blurred
    // interface, otherwise it is black and 0.2 transparent. The box is 0.8 of the width
    // and at least two rows high, grown to the text up to the app height, plus the
    // buttons row; it is aligned by vnScreen::AlignmentMode (centred when `fullScreen`)
    // and re-laid out on every screen change. Gives the buttons (none for Normal and
    // Input), to which the caller adds its click handlers and from which it calls
    // CloseMessageBox; the box does not close itself on a button. Error's button text is
    // buttonsText[0] when given, Alert's [0] and [1] when both are, else "Ok" and
    // "Cancel" (translated). While a box is open nothing happens and no buttons are
    // given (nor when the GUI system cannot make a box).
    static std::optional<MessageBoxButtons> showGfxMessage(const std::string& message, EMessaggeBoxLogType logType,
                                                           const std::optional<std::vector<std::string>>& buttonsText,
                                                           engine::TextAlignment textAlignment, bool fullScreen);
    // Hides and destroys the open box (its buttons go with it); nothing without one.
    static void CloseMessageBox();
    // The open box, or none.
    static kplIGui3dMessageBoxProController* oMessageBox();
    // The size of a box for the text: (0.8 x the app width, or of the view's width when
    // `fullScreen`; two row heights, or the text's height with an "I" more when that is
    // greater, at most the app height; plus `buttonSizeY`). The text is wrapped at that
    // width first.
    static engine::Vector2 calculateMessageBoxSize(kplIGui3dMeshText* meshText, float buttonSizeY, bool fullScreen);

private:
    using SceneReader = std::function<kpl::Ruvo::SceneGraph::Scene*()>;
    static void set_session(kpl::Ruvo::ITavClientController* tav, SceneReader scene);
    static kpl::Ruvo::SceneGraph::Scene* loaded_scene();
    static void reset_dictionaries();
    static void reset_message_box();
    static void layout_message_box();
};

std::string ToString(vnUtility::EDateTimeCultureType type);
std::string ToString(vnUtility::EMessaggeBoxLogType type);
std::string ToString(vnUtility::EMessaggeBoxButtonType type);
