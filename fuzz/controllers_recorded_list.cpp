// Feeds arbitrary text as the arguments of the logic engine's "remotescenario_get"
// answer (any "scenario" array, "pid", "value", "ms_duration", "playMode") through a
// recorded-scenario node into its controller's open list, twice, and then closes the
// list. Nothing may crash; the answers themselves send nothing, and the close the user
// makes sends at most the one save, whose steps are the node's steps in their order.
#include "controllers/scenario/remoteScenarioMVController.h"
#include "core/kplJson.h"
#include "engine/World.h"
#include "link/RuvoTavClient.h"
#include "platform/Clock.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "tests/support/RecordingTavClientController.h"
#include "tests/support/RecordingTavCommands.h"
#include "widgets/events/kplIGui3dRemoteScenarioEventSummaryProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteScenarioProController.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

using SG = kpl::Ruvo::SceneGraph;
using S = kpl::Ruvo::ESceneRecorderState;
using PlayMode = kpl::Ruvo::ESceneRecorderPlayMode;

// The row with its list held as a plain list of items.
class FakeRow final : public kplIGui3dTavRowRemoteScenarioProController {
public:
    kplIGui3dItem* item() const override { return nullptr; }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}
    bool isFeedbackBarVisible() const override { return m_feedback; }
    void set_isFeedbackBarVisible(bool v) override { m_feedback = v; }
    bool isArrowSubMenuVisible() const override { return false; }
    void set_isArrowSubMenuVisible(bool) override {}
    bool IsHide() const override { return false; }
    void set_IsHide(bool) override {}
    bool IsDisable() const override { return false; }
    void set_IsDisable(bool) override {}
    bool isTimerMode() const override { return false; }
    void set_isTimerMode(bool) override {}
    bool isRemoteScenarioGfxActive() const override { return true; }
    bool isRemoteScenarioListGfxActive() const override { return open; }
    kplGui3dTavRowRemoteScenarioProValueEvent& onValueChangeCallback() override { return m_value; }
    kplGui3dTavRowRemoteScenarioProEvent& onListButtonClickedCallback() override { return list; }
    kplGui3dTavRowRemoteScenarioProEvent& onCloseListCallback() override { return close; }
    kplGui3dTavRowRemoteScenarioProModeEvent& onPlayModeCallback() override { return m_mode; }
    kplGui3dTavRowRemoteScenarioProEvent& onSnapshotClickedCallback() override { return m_snapshot; }
    kplGui3dTavRowProController* baseItemRow() override { return nullptr; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_component; }
    S GetValue() const override { return m_state; }
    const std::optional<IconModel>& GetIcon() const override { return m_icon; }
    void DisableAllInteraction(bool) override {}
    void SetValue(S v) override { m_state = v; }
    void SetIcon(std::optional<IconModel>) override {}
    kplIGui3dMesh* remoteScenarioMesh() const override { return nullptr; }
    void addItemToList(kplIGui3dBaseController* item) override {
        if (open && item) items.push_back(item);
    }
    void removeItemToList(kplIGui3dBaseController* item) override {
        items.erase(std::remove(items.begin(), items.end(), item), items.end());
    }
    void removeItemsToList() override { items.clear(); }
    std::optional<std::vector<kplIGui3dBaseController*>> GetItems() const override {
        if (!open) return std::nullopt;
        return items;
    }
    void SetPlayMode(PlayMode) override {}

    bool open = false;
    std::vector<kplIGui3dBaseController*> items;
    kplGui3dTavRowRemoteScenarioProEvent list, close;

private:
    bool m_feedback = false;
    S m_state = S::Unknown;
    std::optional<IconModel> m_icon;
    kplGui3dTavRowRemoteScenarioProValueEvent m_value;
    kplGui3dTavRowRemoteScenarioProModeEvent m_mode;
    kplGui3dTavRowRemoteScenarioProEvent m_snapshot;
    kplGui3dTavRowChildComponentProEvent m_component;
};

// What lives for the whole process: the engine's world and the recorders.
struct Fixture {
    Fixture() {
        tav.onDispatch = [this](SG::Base* n) { kpl::Ruvo::TavClient::DispatchNodeValue(&commands, &logic, n); };
    }
    platform::FakeClock clock;
    engine::World world{&clock};
    tavtest::RecordingTavCommands commands;
    tavtest::RecordingRuvoLogic logic;
    tavtest::RecordingTavClientController tav;
};

// The recorded scenario 100 and the three components its steps may name, on a graph of
// its own: every input starts from the same graph, and none keeps the copies an earlier
// one linked.
struct Graph {
    Graph() {
        graph.InitWithoutParse();
        for (const char* record :
             {R"({"UId":"100","type":"remoteScenario","name":"Rec","reversed":"false"})",
              R"({"UId":"11","type":"switch","name":"Lamp","reversed":"false"})",
              R"({"UId":"12","type":"slider","name":"Dim","min":"0","max":"50","reversed":"false"})",
              R"({"UId":"13","type":"rgb-light","name":"Strip","reversed":"false"})"}) {
            auto object = kpl::kplJson::Parse(record);
            object->set("icons", kpl::JsonValue(std::make_shared<kpl::JsonArray>()));
            graph.AddComponentRecord(*(*object)["UId"].TextForm(), object);
        }
        for (const char* ref : {"11", "12", "13"}) graph.parse_global_component(ref);
        node = dynamic_cast<SG::RemoteScenario*>(graph.parse_global_component("100"));
        if (!node) std::abort();
    }
    SG graph;
    SG::RemoteScenario* node = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept to the end of the process: the engine's registries go before a static world would.
    static Fixture& f = *new Fixture;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Graph g;
    SG::RemoteScenario* node = g.node;
    f.tav.sceneRoot = g.graph.scene();
    f.logic.messages.clear();
    FakeRow row;
    {
        remoteScenarioMVController controller(node, &f.tav, &row, nullptr, nullptr);
        const auto answer = [&](const std::string& command, const std::string& args) {
            node->SetValue(nullptr, nullptr, command, 100, 1, command, kpl::kplJson::Parse(args));
        };
        answer("remotescenario_value_get", R"({"value":"0"})");
        row.open = true;
        row.list(&row);
        answer("remotescenario_get", text);
        answer("remotescenario_get", text.substr(0, text.size() / 2));
        if (!f.logic.messages.empty()) std::abort(); // nobody asked for anything yet
        const std::size_t steps = node->components.size();
        row.close(&row);
        row.open = false;
        // one save at most, carrying every step the node holds
        if (f.logic.messages.size() > 1) std::abort();
        if (f.logic.messages.size() == 1) {
            if (f.logic.messages[0].command != "remotescenario_set") std::abort();
            const auto saved = kpl::kplJson::Parse(f.logic.messages[0].args);
            if (!saved) std::abort();
            const auto records = (*saved)["records"].asArray();
            std::size_t written = 0;
            if (records)
                for (const auto& r : *records)
                    if (r.asObject() && r.asObject()->contains("pid")) ++written;
            if (written != steps) std::abort();
        }
        controller.Destroy();
    }
    f.tav.sceneRoot = nullptr;
    return 0;
}
