// Feeds arbitrary text as the server value of a Dynamic node and of a Seat node's dynamic
// sub-node through their controllers, on stand-ins for the two rows: nothing may crash,
// and a write reaches the server only for a "formlist" document that names the scene's
// Info node as its destination, with an identifier the document lists.
#include "controllers/features/dynamicMVController.h"
#include "controllers/features/seatMVController.h"
#include "protocol/Frame.h"
#include "scene/SceneGraphAll.h"
#include "services/ListDataDocument.h"
#include "tests/support/RecordingTavClientController.h"
#include "toolkit/core/ResourcesManager.h"
#include "widgets/entry/kplIGui3dTavSeatProController.h"
#include "widgets/page/kplIGui3dTavDynamicProController.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using SG = kpl::Ruvo::SceneGraph;

// The entries and the selection of a drop-down row: a change of the selection raises the
// row's event once, as the real rows do.
template <class Interface, class Event>
class FakeListRow : public Interface {
public:
    kplIGui3dItem* item() const override { return nullptr; }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}
    int selectedItem() const override { return m_selected; }
    // Clamps the request before comparing: a negative value or an empty list gives -1, and an
    // index past the end gives the last entry. With three entries, 7 becomes 2; a following call
    // with 2 then returns early and raises no event.
    void set_selectedItem(int value) override {
        const int count = countItems();
        const int next = count == 0 || value < 0 ? -1 : std::min(value, count - 1);
        if (next == m_selected) return;
        // Stored before the event is raised, so a handler that reads selectedItem() gets the new
        // index, and one that sets the same index again stops at the check above instead of
        // recursing.
        m_selected = next;
        m_onSelection(this);
    }
    int countItems() const override { return static_cast<int>(m_items.size()); }
    void DisableDropDownArrow(bool) override {}
    // Drops the selection without raising the event. After a refill, picking entry 0 counts as a
    // change again, because 0 differs from -1.
    void ClearAllItems() override {
        m_items.clear();
        m_selected = -1;
    }
    void AddItem(const std::string& name) override { m_items.push_back({name, nullptr, {}, {}}); }
    void AddItem(const std::string& name, const engine::Color& color) override {
        m_items.push_back({name, nullptr, {}, color});
    }
    void AddItem(const std::string& name, std::shared_ptr<engine::Texture2D> texture,
                 const engine::Vector4& transform) override {
        m_items.push_back({name, std::move(texture), transform, {}});
    }
    void AddItem(const std::string& name, const engine::Color& color, std::shared_ptr<engine::Texture2D> texture,
                 const engine::Vector4& transform) override {
        m_items.push_back({name, std::move(texture), transform, color});
    }
    void DisableAllInteraction(bool) override {}
    // Hands out a copy, so the result stays valid after ClearAllItems; an index outside the list
    // gives an empty optional.
    std::optional<kplGui3dDropDownProControllerItem> GetItem(int index) const override {
        if (index < 0 || index >= countItems()) return std::nullopt;
        return m_items[static_cast<std::size_t>(index)];
    }
    Event& onSelectionChangedCallback() override { return m_onSelection; }
    kplGui3dTavRowProController* baseItemRow() override { return nullptr; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_component; }
    // The flags from here on are fixed: the setters discard their argument and the getters keep
    // answering false, so a controller cannot read back what it set.
    bool isFeedbackBarVisible() const override { return false; }
    void set_isFeedbackBarVisible(bool) override {}
    bool isArrowSubMenuVisible() const override { return false; }
    void set_isArrowSubMenuVisible(bool) override {}
    bool isReadOnly() const override { return false; }
    void set_isReadOnly(bool) override {}
    bool IsHide() const override { return false; }
    void set_IsHide(bool) override {}
    bool IsDisable() const override { return false; }
    void set_IsDisable(bool) override {}
    bool useTimerUI() const override { return false; }
    void set_useTimerUI(bool) override {}
    bool isTimerMode() const override { return false; }
    void set_isTimerMode(bool) override {}

private:
    std::vector<kplGui3dDropDownProControllerItem> m_items;
    // -1 means that nothing is selected; otherwise an index into m_items.
    int m_selected = -1;
    Event m_onSelection;
    kplGui3dTavRowChildComponentProEvent m_component;
};

using FakeDynamicRow = FakeListRow<kplIGui3dTavDynamicProController, kplGui3dTavDynamicProEvent>;

class FakeSeatRow final : public FakeListRow<kplIGui3dTavSeatProController, kplGui3dTavSeatProEvent> {
public:
    void SetIcon(std::optional<IconModel>) override {}
};

// Shared by all inputs. The scene is declared first because the nodes after it take its address.
// 610 is an Info node and 620 a Label, so a document can also name an existing node of the wrong
// type, which WritesAllowed refuses.
struct Fixture {
    Fixture() {
        destination.reference = "610";
        label.reference = "620";
        scene.components["610"].push_back(&destination);
        scene.components["620"].push_back(&label);
        icon.srcId = "sheet";
        icon.color = {200, 10, 20, 255};
    }
    SG::Scene scene;
    SG::Info destination{&scene};
    SG::Label label{&scene};
    SG::Icon icon;
    kpl::Stage::ResourcesManager resources;
    tavtest::RecordingTavClientController tav;
};

// The node's reference has to be set and numeric before this call, since std::stoul throws on
// anything else.
void Server(SG::Base& node, const std::string& text) {
    kpl::Ruvo::Frame frame;
    frame.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    frame.SetParameterID(static_cast<std::uint32_t>(std::stoul(node.reference)));
    frame.SetAsString(text);
    node.SetValue(frame);
}

// The text a node reads from a frame carrying `text` (a frame's text ends at its first zero byte).
std::string AsReceived(const std::string& text) {
    // The write check must judge the text the node saw: input "ab", a zero byte, "cd" arrives as
    // "ab", and parsing all five bytes could give another verdict.
    kpl::Ruvo::Frame frame;
    frame.SetAsString(text);
    return frame.GetAsString();
}

// Whether the document names the scene's Info node and lists `id`.
bool WritesAllowed(const std::string& text, const std::string& id) {
    // Text that does not parse, a different type, or a missing destination each forbid the write.
    // An empty list does too, as any_of is then false.
    const std::optional<ListDataDocument> doc = ListDataDocument::Parse(text);
    if (!doc || doc->type() != "formlist") return false;
    const kpl::JsonValue* named = doc->root().find("destinationComponentID");
    if (!named || named->TextForm() != std::optional<std::string>("610")) return false;
    const std::vector<FormListDataModel> list = doc->formList();
    return std::any_of(list.begin(), list.end(), [&](const FormListDataModel& e) { return e.id() == id; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture& f = *new Fixture;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string received = AsReceived(text);
    // The fixture outlives the input, so the Info node's value and the recorded writes are reset
    // first; a leftover write would be judged against the wrong document.
    Server(f.destination, "");
    f.tav.nodeValues.clear();
    {
        SG::Dynamic node{&f.scene};
        node.reference = "500";
        node.icons.push_back(f.icon);
        // The value is in place before the controller exists, so the first check covers the writes
        // made during construction alone.
        Server(node, text);
        FakeDynamicRow row;
        dynamicMVController controller(&node, &f.tav, &row, &f.resources, nullptr);
        for (const auto& sent : f.tav.nodeValues)
            if (sent.reference != "610" || !WritesAllowed(received, sent.text)) std::abort();
        // a pick of every entry writes only listed identifiers
        for (int i = 0; i < row.countItems(); ++i) row.set_selectedItem(i);
        // The record was not cleared after the first check, so this pass covers the construction's
        // writes again together with those of the picks.
        for (const auto& sent : f.tav.nodeValues)
            if (sent.reference != "610" || !WritesAllowed(received, sent.text)) std::abort();
        // Called while the row and the node, both declared earlier, are still alive.
        controller.Destroy();
    }
    // Without this, writes made by the Dynamic half would trip the seat half's check that nothing
    // was written.
    f.tav.nodeValues.clear();
    {
        SG::Seat seat{&f.scene};
        seat.reference = "700";
        seat.icons.push_back(f.icon);
        SG::Dynamic list{&f.scene};
        list.reference = "701";
        seat.dynamic = &list;
        FakeSeatRow row;
        seatMVController controller(&seat, &f.tav, &row, &f.resources, nullptr);
        // Unlike the Dynamic half, both values arrive after construction. The second replaces the
        // first with its leading half (nine bytes become four), so the list changes, often to a
        // cut-off document, while the row may already hold entries.
        Server(list, text);
        Server(list, text.substr(0, text.size() / 2));
        // a seat list never writes by itself, and the entries are the list's pairs
        if (!f.tav.nodeValues.empty()) std::abort();
        if (static_cast<std::size_t>(row.countItems()) > controller.stringList().size()) std::abort();
        controller.Destroy();
    }
    return 0;
}
