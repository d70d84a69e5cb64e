#pragma once
// vnFactory: the app's widget factory as the libraries see it. Each creator is a slot
// that the library owning the widget fills at start-up, so every widget has exactly one
// creator; calling a creator whose slot is empty throws kpl::kplException
// (InvalidPointer), which the caller catches and logs.
//
// process-wide: the creator slots, because each widget kind has exactly one creator, filled at start-up.
#include "toolkit/core/kplControllerRef.h"

#include "engine/Color.h"
#include "engine/Vector2.h"

#include <functional>
#include <memory>
#include <string>

class kplIGui3dTavImageProController;
class kplIGui3dNotificationViewerProController;
class kplIGui3dTimingSchedulerProController;
class kplIGui3dBaseController;
class kplIGui3dResizeProController;
class kplIGui3dTavCustomRowProController;
class kplIGui3dTavPopUpProController;
class kplIGui3dTavButtonPresetProController;
class kplIGui3dTavCheckBoxSquareProController;
class kplIGui3dTavCustomButtonProController;
class kplIGui3dTavButtonMatrixProController;
class kplIGui3dPasswordMessageBoxProController;
class kplIGui3dNotificationItemProController;
class kplIGui3dTavIconProController;
class kplIGui3dTavRowSwitchProController;
class kplIGui3dTavRowBarGraphProController;
class IconModel;

namespace engine {
class Texture2D;
}

class vnFactory {
public:
    vnFactory() = delete;

    // ---- image widget: a new object with a 1 x 1 box collider under the toolkit's root,
    // on the main layer.
    using ImageCreator = std::function<kplControllerRef<kplIGui3dTavImageProController>()>;
    static void InstallCreateImage(ImageCreator creator);
    static kplIGui3dTavImageProController* CreateImage();
    // The same, with the component that owns the widget (reads none once it is gone).
    static kplControllerRef<kplIGui3dTavImageProController> CreateImageRef();

    // ---- notification viewer: over the whole app area (app width by app height), on the
    // main layer, aligned by the app alignment mode, text size 0.3 row heights, text
    // offset a quarter row height to the right, laid out and named `name`.
    using NotificationViewerCreator =
        std::function<kplControllerRef<kplIGui3dNotificationViewerProController>(const std::string& name)>;
    static void InstallCreateNotificationViewer(NotificationViewerCreator creator);
    static kplIGui3dNotificationViewerProController* CreateNotificationViewer(const std::string& name);
    static kplControllerRef<kplIGui3dNotificationViewerProController>
    CreateNotificationViewerRef(const std::string& name);

    // ---- timing scheduler panel: a new object, its item (app width x 2) named `name`,
    // aligned to the screen's centre, on the main layer, laid out once.
    using TimingSchedulerCreator =
        std::function<kplControllerRef<kplIGui3dTimingSchedulerProController>(const std::string& name)>;
    static void InstallCreateTimingScheduler(TimingSchedulerCreator creator);
    static kplIGui3dTimingSchedulerProController* CreateTimingScheduler(const std::string& name);
    static kplControllerRef<kplIGui3dTimingSchedulerProController> CreateTimingSchedulerRef(const std::string& name);

    // ---- the creators of app/factory (vnFactoryCreators::Install fills these slots);
    // each is a new widget under the GUI host on the main layer, sized from the row
    // height and the app area current at the call.
    template <class I>
    using NamedCreator = std::function<kplControllerRef<I>(const std::string& name)>;
    template <class I>
    using UnnamedCreator = std::function<kplControllerRef<I>()>;

    // Generic form row: a row (app width less three quarters of a row height, one row
    // high), centred, row text, named `name`.
    static void InstallCreateCustomRow(NamedCreator<kplIGui3dTavCustomRowProController> creator);
    static kplControllerRef<kplIGui3dTavCustomRowProController> CreateCustomRow(const std::string& name);
    // Pop-up panel: the app area, app-aligned, slightly in front (local z -0.001).
    static void InstallCreatePopUp(UnnamedCreator<kplIGui3dTavPopUpProController> creator);
    static kplControllerRef<kplIGui3dTavPopUpProController> CreatePopUp();
    // Preset button: one row height square, centred, named "TavPresetButton".
    static void InstallCreateButtonPreset(UnnamedCreator<kplIGui3dTavButtonPresetProController> creator);
    static kplControllerRef<kplIGui3dTavButtonPresetProController> CreateButtonPreset();
    // Square check box: a row, centred, row text, named `name`.
    static void InstallCreateCheckBoxSquare(NamedCreator<kplIGui3dTavCheckBoxSquareProController> creator);
    static kplControllerRef<kplIGui3dTavCheckBoxSquareProController> CreateCheckBoxSquare(const std::string& name);
    // Custom button: the app width, one row high, centred, row text, named `name`.
    static void InstallCreateCustomButton(NamedCreator<kplIGui3dTavCustomButtonProController> creator);
    static kplControllerRef<kplIGui3dTavCustomButtonProController> CreateCustomButton(const std::string& name);
    // Button matrix: the app width, one row high, not aligned, no name.
    static void InstallCreateButtonMatrix(UnnamedCreator<kplIGui3dTavButtonMatrixProController> creator);
    static kplControllerRef<kplIGui3dTavButtonMatrixProController> CreateButtonMatrix();
    // Password prompt: the app area, app-aligned, named `name`.
    static void InstallCreatePasswordMessageBox(NamedCreator<kplIGui3dPasswordMessageBoxProController> creator);
    static kplControllerRef<kplIGui3dPasswordMessageBoxProController> CreatePasswordMessageBox(const std::string& name);
    // Notification card: half the app area each way, app-aligned, row text, named `name`.
    static void InstallCreateNotificationItem(NamedCreator<kplIGui3dNotificationItemProController> creator);
    static kplControllerRef<kplIGui3dNotificationItemProController> CreateNotificationItem(const std::string& name);

    // Switch row: a row, centred, row text, feedback bar hidden, named `name`.
    static void InstallCreateSwitch(NamedCreator<kplIGui3dTavRowSwitchProController> creator);
    static kplControllerRef<kplIGui3dTavRowSwitchProController> CreateSwitch(const std::string& name);
    // Bar-graph row: a double row (two row heights), centred, row text, named `name`.
    static void InstallCreateBarGraphRow(NamedCreator<kplIGui3dTavRowBarGraphProController> creator);
    static kplControllerRef<kplIGui3dTavRowBarGraphProController> CreateBarGraphRow(const std::string& name);

    // ---- icon widget: (W, 1.8 R), not aligned, font 0.3 R, a transparent background
    // without texture, its record built from the two looks (sizes and offsets with z 0,
    // float colours as 8-bit colours), iconID set, laid out and named `name`. A texture
    // may be none: the record has no picture for that look.
    using Texture = std::shared_ptr<engine::Texture2D>;
    struct IconLooks {
        Texture icon;
        engine::Vector2 iconTextureSize;
        engine::Vector2 iconTextureOffset;
        engine::Color iconColor;
        Texture iconSelected;
        engine::Vector2 iconSelectedTextureSize;
        engine::Vector2 iconSelectedTextureOffset;
        engine::Color iconColorSelected;
    };
    using IconCreator = std::function<kplControllerRef<kplIGui3dTavIconProController>(
        const std::string& name, const IconLooks& looks, int iconID)>;
    // The same with a record of the caller's, which the widget shares (not a copy).
    using IconRecordCreator = std::function<kplControllerRef<kplIGui3dTavIconProController>(
        const std::string& name, std::shared_ptr<IconModel> icon, int iconID)>;
    static void InstallCreateIcon(IconCreator full, IconRecordCreator record,
                                  NamedCreator<kplIGui3dTavIconProController> bare);
    static kplControllerRef<kplIGui3dTavIconProController>
    CreateIcon(const std::string& name, Texture icon, engine::Vector2 iconTextureSize,
               engine::Vector2 iconTextureOffset, engine::Color iconColor, Texture iconSelected,
               engine::Vector2 iconSelectedTextureSize, engine::Vector2 iconSelectedTextureOffset,
               engine::Color iconColorSelected, int iconID);
    static kplControllerRef<kplIGui3dTavIconProController> CreateIcon(const std::string& name,
                                                                      std::shared_ptr<IconModel> icon, int iconID);
    // Only the widget: the object's 1 x 1 collider, main layer, centred, laid out, named.
    static kplControllerRef<kplIGui3dTavIconProController> CreateIcon(const std::string& name);

    // A new resize handle (0.1 x 0.1) attached to the bottom-right corner of `widget`;
    // dragging it resizes the widget. Throws kpl::kplException (InvalidPointer) for a
    // missing widget or item, or before the GUI system is started.
    static kplIGui3dResizeProController* attactToResize(kplIGui3dBaseController* widget);
};
