#pragma once
// kplGui3dTavLoginProParts: the building and layout steps the two login screens share
// (the normal login screen and the dashboard's server column): the clear base, the bar
// with its add and settings buttons, the list of connection rows and the rows' layout.
#include "engine/Color32.h"
#include "toolkit/core/kplControllerRef.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class LoginDataModel;
class kplGui3dButtonProController;
class kplIGui3dBaseController;
class kplIGui3dButtonProController;
class kplIGui3dItem;
class kplIGui3dListProController;
class kplIGui3dTavLoginRowProController;
namespace engine {
class Texture2D;
struct Vector3;
} // namespace engine
namespace kpl {
class kplAccounts;
} // namespace kpl

class kplGui3dTavLoginProParts {
public:
    kplGui3dTavLoginProParts() = delete;

    // The skin's login style is Small.
    static bool Small();
    // The skin's edition is Morlanda or Morlanda_Quintel.
    static bool Morlandas();

    // The screen's base at the origin: an empty label 0.001 in front, no texture, clear.
    static void PrepareBase(kplGui3dButtonProController& base);
    // The bar "_bar" under the base: no texture, the skin's scene background colour in
    // the Morlanda editions and black in the others, not interactive, the skin's bar
    // transparency.
    static kplControllerRef<kplIGui3dButtonProController> CreateBar(kplIGui3dItem& base);
    // The add button "_editButton" on the bar: the skin's profile picture.
    static kplControllerRef<kplIGui3dButtonProController> CreateAddButton(kplIGui3dItem& bar);
    // The settings button "_settingButton" on the bar: the "setting" icon of the skin.
    static kplControllerRef<kplIGui3dButtonProController> CreateSettingButton(kplIGui3dItem& bar);
    // The list "_list" under the base: vertical, app-aligned, no outline, no scroll bar,
    // clear for Small rows and black at alpha 100 otherwise, 0.001 in front.
    static kplControllerRef<kplIGui3dListProController> CreateList(kplIGui3dItem& base);

    // Sizes a part and places it at local (x, y, z); nothing without an item.
    static void Place(kplIGui3dBaseController* part, const engine::Vector3& size, float x, float y, float z);
    // A bar button B x B at (x, y, -0.001) with its picture scaled to half of it.
    static constexpr float kBarIconScale = 0.5f;
    static void PlaceBarButton(kplIGui3dBaseController* button, float B, float x, float y);
    // The rows' layout: Small rows (list width / 1.3 by `rowHeight`, centred, 0.2 row
    // heights apart from the top down) or Normal rows (list width by `rowHeight`), then
    // the list's own reordering.
    static void LayoutRows(kplIGui3dListProController& list,
                           const std::vector<kplIGui3dTavLoginRowProController*>& rows, float rowHeight);
    // The rows of a list in list order.
    static std::vector<kplIGui3dTavLoginRowProController*> Rows(const kplIGui3dListProController* list);
    // What a saved connection's row reports to its screen: its options opened (`shown`),
    // its edit button (`edit`) and a tap on its face (`login`), with the row's record.
    struct RowHandlers {
        std::function<void(kplIGui3dTavLoginRowProController*)> shown;
        std::function<void(const LoginDataModel&)> edit;
        std::function<void(const LoginDataModel&)> login;
    };
    // A saved connection's row from the factory in the skin's login style, holding the
    // given data, added to `list`; its star stores the favourite flag in `accounts`.
    // None, with a log line naming `owner`, when the factory makes no row.
    static kplIGui3dTavLoginRowProController*
    AddRow(kplIGui3dListProController& list, std::string_view owner, kpl::kplAccounts& accounts, RowHandlers handlers,
           const std::string& name, const std::string& ip, const std::string& username, const std::string& password,
           std::shared_ptr<engine::Texture2D> image, engine::Color32 nameColor, engine::Color32 imageColor,
           bool isFavourite, bool isNotificationEnabled, bool isEditable, bool autoResolveIP);
    // Closes the options of every row but `shown`.
    static void HideOtherRows(const std::vector<kplIGui3dTavLoginRowProController*>& rows,
                              const kplIGui3dTavLoginRowProController* shown);
    // A colour written as hex text; throws for anything else.
    static engine::Color32 HexColor(const std::string& text);
};
