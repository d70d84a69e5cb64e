/*
 * Turns a tap on the row's list button into a request to the node, and the document held in the
 * node's value into the rows of a pop-up. open() sends the request, makes the pop-up and fills it
 * at once from the value the node then holds; later values arrive through show_value() and rebuild
 * the same list. m_popUp ties these steps together: while it is empty no list is open and
 * UpdateEventList() returns without reading the value. A closing raised by the pop-up ends in
 * on_closed(), one started here goes through close(), and both empty m_popUp and hide the pop-up
 * layer.
 */
#include "controllers/features/eventListViewMVController.h"

#include "core/Console.h"
#include "core/kplJson.h"
#include "engine/Transform.h"
#include "link/ITavClientController.h"
#include "platform/EngineLog.h"
#include "platform/LogText.h"
#include "platform/NumberFormat.h"
#include "platform/StringCompare.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/events/kplIGui3dRowEventListProController.h"
#include "widgets/page/kplIGui3dTavEventListViewProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

using SG = kpl::Ruvo::SceneGraph;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::TimerOnly,
                                                  vnDisplayMVController::EOptionsVariant::EditOnly};

// Each link is tested because open() also calls this after a failure, when there may be no pop-up
// or one without an item.
void DestroyObject(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

// An absent key and a value without a text form both give nullopt. Where the difference matters,
// as for "blink", the caller has to ask contains() first.
std::optional<std::string> TextOf(const kpl::JsonObject& event, const char* key) {
    const kpl::JsonValue* value = event.find(key);
    return value ? value->TextForm() : std::nullopt;
}

// "true" or "false" in any letter case, blanks around allowed.
std::optional<bool> ParseBool(std::string text) {
    // The parameter is unsigned because std::isspace is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) text.pop_back();
    // A text of blanks only is already empty here and matches neither word. " True " becomes
    // "True" and gives true, while "1" gives nullopt and not false.
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    text.erase(text.begin(), first);
    if (platform::EqualsAsciiIgnoreCase(text, "true")) return true;
    if (platform::EqualsAsciiIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

// Takes the colour as a pointer to a member function, so the caller can choose one before it is
// known whether a skin exists; without a skin the result is white.
engine::Color SkinColor(engine::Color (kplIGui3dSkinPro::*color)() const) {
    kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    return skin ? (skin->*color)() : engine::Color::white();
}

} // namespace

eventListViewMVController::eventListViewMVController(Node* eventListNode, kpl::Ruvo::ITavClientController* tav,
                                                     kplIGui3dTavEventListViewProController* eventListViewGfx,
                                                     const kpl::Stage::ResourcesManager* resources,
                                                     vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, dynamic_cast<SG::EventList*>(eventListNode), tav, eventListViewGfx,
                            sceneController),
      m_row(eventListViewGfx), m_resources(resources) {
    // These two calls stand before the check, so they are made even without a node or widget; the
    // lines after it dereference m_row and m_node.
    follow_edit_mode();
    follow_reload([this] { close(); });
    if (!has_node_and_widget()) return;
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->set_boldText(m_node->boldText);
    follow_behaviour();
    follow_value();
    compute_behaviour();
    m_openConnection =
        m_row->onListViewPopUpClick().Connect([this](kplIGui3dTavEventListViewProController*) { open(); });
    follow_options(m_row->onClickComponentCallback());
}

// Destroy() is called here and not left to a base destructor, where virtual calls would no longer
// reach the overrides of this class.
eventListViewMVController::~eventListViewMVController() { Destroy(); }

SG::EventList* eventListViewMVController::EventListNode() const { return static_cast<SG::EventList*>(m_node); }

void eventListViewMVController::open() {
    SG::EventList* node = m_node ? EventListNode() : nullptr;
    if (!node || !isValid()) return;
    // every tap asks again: the node takes the same text without comparing
    node->SetValue(std::string(kRequest));
    // An earlier pop-up has to go first: the assignment below replaces the reference to it while
    // its close handler would still be bound.
    close();
    try {
        m_popUp = vnFactory::CreatePopUp();
        kplIGui3dTavPopUpProController* popUp = m_popUp.get();
        // A missing pop-up or item takes the same way out as an exception from the factory: one
        // log line, and m_popUp empty for the next tap.
        if (!popUp || !popUp->item()) throw std::runtime_error("CreatePopUp gave no pop-up");
        if (!node->icons.empty()) {
            const SG::Icon& icon = node->icons.front();
            popUp->set_iconTexture(m_resources ? m_resources->GetTexture2D(icon.srcId) : nullptr);
            popUp->set_iconColor(icon.enableColors
                                     ? engine::Color32(icon.color.r, icon.color.g, icon.color.b, icon.color.a)
                                     : engine::Color32(255, 255, 255, 255));
            popUp->set_iconTextureOffset({icon.textureTransform.offset[0], icon.textureTransform.offset[1]});
            popUp->set_iconTextureSize({icon.textureTransform.size[0], icon.textureTransform.size[1]});
        }
        popUp->set_title(node->name);
        engine::Transform* t = popUp->item()->transform();
        const engine::Vector3 at = t->localPosition();
        t->set_localPosition({at.x, at.y, -1.0f});
        popUp->set_oneItem(false);
        UpdateEventList();
        // Bound last, so if filling the list throws, the catch block destroys a pop-up that has no
        // close handler from here yet.
        popUp->onClosePopUp().Set([this](kplIGui3dTavPopUpProController*) { on_closed(); });
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("event list: the list could not be opened: ") + e.what());
        DestroyObject(m_popUp.get());
        m_popUp = nullptr;
    }
}

void eventListViewMVController::on_closed() {
    kpl::Stage::Gui::System::HideLayerPopUp();
    m_popUp = nullptr;
}

// m_popUp is emptied before the pop-up is told to close, so whatever the closing sets off finds no
// open list, and a second call returns at once. As the cleared handler keeps on_closed() from
// running, the layer is hidden here.
void eventListViewMVController::close() {
    kplIGui3dTavPopUpProController* popUp = m_popUp.get();
    m_popUp = nullptr;
    if (!popUp) return;
    popUp->onClosePopUp().Clear();
    popUp->ClosePopUp(false);
    kpl::Stage::Gui::System::HideLayerPopUp();
}

void eventListViewMVController::UpdateEventList() {
    kplIGui3dTavPopUpProController* popUp = m_popUp.get();
    SG::EventList* node = m_node ? EventListNode() : nullptr;
    if (!node || !popUp) return;
    kplIGui3dListProController* list = popUp->list();
    // The old rows go before the value is read, so an empty or unreadable value clears the list
    // and does not leave outdated events in it.
    if (list) list->RemoveAllItems(true);

    const std::string& value = node->value();
    const kpl::JsonObjectPtr root = value.empty() ? nullptr : kpl::kplJson::Parse(value);
    if (root) platform::EngineLog::Write("event list: " + platform::BoundLogText(value));
    // A missing key and a value that is no array both end as null. Both arrays are needed: without
    // "icons" no row is shown, even if none would use a picture.
    const kpl::JsonValue* iconsValue = root ? root->find("icons") : nullptr;
    const kpl::JsonValue* rowsValue = root ? root->find("rows") : nullptr;
    const kpl::JsonArrayPtr icons = iconsValue ? iconsValue->asArray() : nullptr;
    const kpl::JsonArrayPtr rows = rowsValue ? rowsValue->asArray() : nullptr;

    std::size_t shown = 0;
    // the list is laid out once, by the pop-up's update after the last row
    const kplListItemsBatch batch(list);
    if (list && icons && rows) {
        const float R = vnUtility::CalculateHeightRow(0);
        bool colorA = true;
        for (std::size_t i = 0; i < rows->size(); ++i) {
            const kpl::JsonObjectPtr event = (*rows)[i].asObject();
            if (!event) continue;
            const std::optional<std::string> timestamp = TextOf(*event, "timestamp");
            const std::optional<std::string> user = TextOf(*event, "user");
            const std::optional<std::string> description = TextOf(*event, "description");
            const std::optional<std::string> iconID = TextOf(*event, "iconID");
            // Only absence counts: an empty text is still a value, so an event with an empty
            // description gets its row.
            if (!timestamp || !user || !description || !iconID) continue;

            kplIGui3dRowEventListProController* row = nullptr;
            try {
                row = vnFactory::CreateRowEventList("row_" + std::to_string(i)).get();
            } catch (const std::exception& e) {
                kpl::Console::WriteLine(std::string("event list: a row cannot be made: ") + e.what());
                // A factory that throws ends the loop, and the rows added so far stay in the list.
                // A null row, tested below, only costs its own event.
                break;
            }
            if (!row || !row->item()) continue;
            kplIGui3dItem& item = *row->item();
            if (kplIGui3dMesh* mesh = item.mesh())
                mesh->set_color(SkinColor(colorA ? &kplIGui3dSkinPro::tavBackgroundColorA
                                                 : &kplIGui3dSkinPro::tavBackgroundColorB));
            // Switched only once a row exists, so skipped events do not disturb the banding: if
            // event 1 of 0, 1, 2 lacks its user, row_0 gets colour A and row_2 colour B.
            colorA = !colorA;

            std::int32_t n = -1;
            // The sign is tested before the cast, which would turn a negative number into a huge
            // index. With three icons "2" picks the last one, while "3", "-1" and "x" give the
            // blank icon.
            const bool known = platform::TryParseInt32(*iconID, n, platform::Culture::Invariant()) && n >= 0 &&
                               static_cast<std::size_t>(n) < icons->size();
            const std::optional<std::string> picture =
                known ? (*icons)[static_cast<std::size_t>(n)].TextForm() : std::nullopt;
            row->SetIcon(picture ? *picture : std::string(kplIGui3dRowEventListProController::kBlankIcon));

            row->set_Description(*description);
            row->set_DateTimeLog(*timestamp);
            row->set_User(*user);

            float h = 0;
            if (kplIGui3dMeshText* text = row->text()) {
                // The wrapping mode and the update come before the measuring, because the height
                // wanted is that of the wrapped text. Without a text mesh h stays 0 and the row is
                // 1.5 R high.
                text->set_eOverflow(kplGui3dMeshTextEOverFlow::AddNewLine);
                text->Update();
                h = text->MeasureText(text->OverflowText()).y;
            }
            const engine::Vector3 size = item.size();
            const float height = h + 1.5f * R;
            item.set_size({size.x, height, size.z});
            if (kplIGui3dMesh* mesh = item.mesh()) {
                // The texture size grows with the row, in units of one row height. With R = 0.2
                // and a text 0.4 high, the row is 0.4 + 0.3 = 0.7 high and the second value is
                // 3.5; the test of R avoids a division by zero.
                mesh->set_textureSize({1, R > 0 ? height / R : 1});
                mesh->Update();
            }
            row->Update();

            if (event->contains("blink")) {
                if (const std::optional<std::string> blink = TextOf(*event, "blink"))
                    if (const std::optional<bool> on = ParseBool(*blink)) row->set_Blink(*on);
            } else {
                row->set_Blink(false);
            }
            list->AddItem(row, kpl::Value{}, false);
            ++shown;
        }
    }
    // an empty log says so, as the app's empty pages do
    if (kplIGui3dMeshText* text = popUp->text())
        kplGui3dPanelParts::ShowPageMessage(*text, shown == 0 ? kNoEvents : "");
    // Also reached when the document gave no rows, so that the removal and the message are taken
    // in too.
    popUp->Update();
}

void eventListViewMVController::show_value() { UpdateEventList(); }

void eventListViewMVController::set_timer_mode(bool on) {
    // m_row is null after on_destroy(), so a late call does nothing; the same holds for the two
    // methods below.
    if (m_row) m_row->set_isTimerMode(on);
}

void eventListViewMVController::set_feedback_bar(bool on) {
    if (kplGui3dTavRowProController* base = m_row ? m_row->baseItemRow() : nullptr) base->set_isFeedbackBarVisible(on);
}

void eventListViewMVController::apply_behaviour(const Node& sender) {
    if (!m_row) return;
    m_row->set_IsHide(sender.isHide);
    m_row->set_IsDisable(sender.isDisable);
}

void eventListViewMVController::on_destroy() {
    // The tap handler holds a bare this pointer, so it is disconnected before the row is given up.
    m_openConnection.Reset();
    m_row = nullptr;
}
