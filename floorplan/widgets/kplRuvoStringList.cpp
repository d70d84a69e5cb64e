/*
 * Reads a JSON text into id and name pairs and shows them as a menu that hands the chosen pair
 * back to its caller. Read only parses and checks, while Open builds the scene objects and
 * on_selection finds the entry of the selected button in `m_entries`. One menu is held at a time,
 * and `m_menu` is read only through menu(), which first asks `m_object` whether the scene object
 * still lives. The toolkit callbacks hold a weak pointer to `m_alive`, which expires with this
 * object.
 */
#include "floorplan/widgets/kplRuvoStringList.h"

#include "core/kplException.h"
#include "core/kplJson.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "floorplan/widgets/kplRuvoPopUp.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMenuProController.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Being [[noreturn]], it lets the checks in Read go without a return: the lines after a check run
// only when the value is there.
[[noreturn]] void Fail(const std::string& message) { throw kpl::kplException(kpl::EError::InvalidArgument, message); }

} // namespace

std::optional<kplRuvoStringListDocument> kplRuvoStringList::Read(const std::string& text) {
    std::string error;
    const std::optional<kpl::JsonValue> root = kpl::kplJson::ParseValue(text, &error);
    if (!root) Fail("the list is no JSON text"); // the reader logged its own description
    const kpl::JsonObjectPtr doc = root->asObject();
    if (!doc) Fail("Root node not found");
    const kpl::JsonValue* type = doc->find("type");
    if (!type) Fail("Type node not found");
    // The presence of both nodes is checked before the type's text, so an object with an unknown
    // type and no data reports the missing data.
    const kpl::JsonValue* data = doc->find("data");
    if (!data) Fail("Data node not found");
    const std::string typeText = type->TextForm().value_or("");
    if (typeText != "stringlist") Fail("Unknown type " + typeText);
    const kpl::JsonArrayPtr items = data->asArray();
    if (!items) return std::nullopt;
    kplRuvoStringListDocument out;
    out.unpaired = items->size() % 2 != 0;
    out.entries.reserve(items->size() / 2);
    // Five elements give the pairs at 0 and 2, and element 4 is left out. Testing i + 1 against
    // the size, instead of i against size - 1, keeps an empty array from wrapping the unsigned
    // count.
    for (std::size_t i = 0; i + 1 < items->size(); i += 2)
        out.entries.push_back({(*items)[i].TextForm().value_or(""), (*items)[i + 1].TextForm().value_or("")});
    return out;
}

kplRuvoStringListMenu::~kplRuvoStringListMenu() {
    *m_alive = false;
    // The modal region belongs to the whole system, so it is hidden only if this menu is open;
    // destroying an idle one leaves another widget's region alone.
    if (isOpen()) Close(true);
}

kplIGui3dMenuProController* kplRuvoStringListMenu::menu() const {
    engine::SceneObject* o = m_object.get();
    // An object already marked for destruction counts as closed, although its handle may still
    // resolve.
    return o && !o->isDestroyRequested() ? m_menu : nullptr;
}

void kplRuvoStringListMenu::Open(kplIGui3dItem& host, const std::string& title,
                                 const std::vector<kplRuvoStringListData>& entries, Picked picked,
                                 LostFocus lostFocus) {
    Close(false);
    m_entries.clear();
    kplIGui3dMenuProController* menu = kpl::Stage::Factory::CreateMenu(host.transform(), true);
    if (!menu || !menu->item()) throw kpl::kplException(kpl::EError::InvalidPointer, "no menu could be made");
    // Both members are set before the try block, so that Close in the handler can find and destroy
    // a half-built menu.
    m_menu = menu;
    m_object = menu->item()->gameObject();
    try {
        menu->set_label(title);
        menu->set_horizontal(false);
        if (kplIGui3dScrollBarProController* bar = menu->scrollBar()) {
            if (bar->item()) bar->item()->set_isActive(true);
            bar->set_orientation(EScrollBarOrientation::LeftVertical);
        }
        for (const kplRuvoStringListData& entry : entries) {
            kplGui3dSystem::Widget made = kplGui3dSystem::Create3d("Create3dButtonPro");
            auto* button = dynamic_cast<kplIGui3dButtonProController*>(made.controller);
            if (!button || !button->item()) {
                // This button has not been added to the menu yet, so destroying the menu would not
                // take it along.
                if (made.component) made.component->sceneObject()->Destroy();
                throw kpl::kplException(kpl::EError::InvalidPointer, "no menu button could be made");
            }
            button->item()->set_name(entry.id + "|" + entry.name);
            button->set_label(entry.name);
            button->item()->set_size({1, 0.25f, 0});
            menu->AddItem(button);
            m_entries[button] = entry;
        }
        menu->CreateViewPort();
        // Drawn at world scale 1 whatever the scale of the map, so its texts stay readable.
        engine::Transform* t = menu->item()->transform();
        // Dividing the local scale by the world scale cancels the parents' share: under a parent
        // at 0.5, local 1 is world 0.5, and 1 / 0.5 = 2 brings the world scale to 1. A zero world
        // scale leaves the local one as it is.
        const engine::Vector3 world = t->lossyScale(), local = t->localScale();
        auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
        t->set_localScale({divide(local.x, world.x), divide(local.y, world.y), divide(local.z, world.z)});
        const engine::Vector3 at = host.transform()->position();
        menu->item()->transform()->set_position({at.x, at.y, 0});
        menu->item()->set_size({1, 1, 0});
        menu->Update();
        m_picked = std::move(picked);
        std::weak_ptr<bool> alive = m_alive;
        menu->onSelectionChangedCallback() +=
            [this, alive](kplIGui3dListProController*, kplIGui3dBaseController* selected, kplIGui3dBaseController*) {
                if (alive.lock()) on_selection(selected);
            };
        // a menu wider than the plan room (upright, beside the dock) is narrowed to it, and
        // one that reaches under the dock or the strip moves clear of them: they would
        // cover its entries and take their taps
        if (const std::optional<engine::Bounds> room = kplRuvoPopUp::planRoom()) {
            const float across = room->size().x;
            if (across > 0 && menu->item()->bounds().size().x > across) {
                // A menu 4 wide in a room 2 wide gives k = 0.5, which halves the widths of the
                // buttons and the menu; heights stay.
                const float k = across / menu->item()->bounds().size().x;
                for (const auto& [button, entry] : m_entries) {
                    const engine::Vector3 size = button->item()->size();
                    button->item()->set_size({size.x * k, size.y, size.z});
                }
                const engine::Vector3 size = menu->item()->size();
                menu->item()->set_size({size.x * k, size.y, size.z});
                menu->Update();
            }
            {
                const engine::Bounds b = menu->item()->bounds();
                float dx = 0;
                // The right edge is tested first and the left edge last, so the left one wins if
                // both cannot hold. In a room from 0 to 10, a menu from 8 to 12 gets dx = -2 and
                // ends at 6 to 10.
                if (b.max().x > room->max().x) dx = room->max().x - b.max().x;
                if (b.min().x + dx < room->min().x) dx = room->min().x - b.min().x;
                if (dx != 0) {
                    const engine::Vector3 p = t->position();
                    t->set_position({p.x + dx, p.y, p.z});
                }
            }
            const engine::Bounds b = menu->item()->bounds();
            // The lift is what the bottom edge lacks, limited by the space left at the top. In a
            // room from 1 to 9, a menu from 0 to 4 rises by 1, but one from 0 to 8.5 only by 0.5.
            // The menu is never lowered here.
            const float lift = std::min(room->min().y - b.min().y, room->max().y - b.max().y);
            if (lift > 0) {
                const engine::Vector3 p = t->position();
                t->set_position({p.x, p.y + lift, p.z});
            }
        }
        menu->item()->MoveInsideScreen();
        // Requested last, once the menu has its final place; this is also why the handler below
        // closes without hiding a region.
        kplGui3dSystem::ShowModalRegionUnder(*menu->item(), true, true, [alive, lostFocus = std::move(lostFocus)] {
            if (alive.lock() && lostFocus) lostFocus();
        });
    } catch (...) {
        // Nothing half-built stays on screen.
        Close(false);
        throw;
    }
}

void kplRuvoStringListMenu::Close(bool hideRegion) {
    m_entries.clear();
    // Must be read before the members are cleared, as menu() depends on both. Clearing them ahead
    // of the teardown means that a nested call finds no open menu.
    kplIGui3dMenuProController* menu = this->menu();
    m_menu = nullptr;
    engine::SceneObject* object = m_object.get();
    m_object = {};
    if (hideRegion) kplGui3dSystem::HideModalRegion();
    if (!menu) return;
    menu->item()->set_isActive(false);
    menu->DestroyViewPort();
    object->Destroy();
}

void kplRuvoStringListMenu::on_selection(kplIGui3dBaseController* selected) {
    if (!selected) return;
    auto it = m_entries.find(selected);
    if (it == m_entries.end()) return;
    // Entry and callback are copied because Close empties `m_entries`, and the callback may open
    // this menu again and replace `m_picked` while it runs.
    const kplRuvoStringListData entry = it->second;
    Picked picked = m_picked;
    Close(true);
    if (picked) picked(entry);
}
