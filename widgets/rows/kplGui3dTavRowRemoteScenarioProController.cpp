#include "widgets/rows/kplGui3dTavRowRemoteScenarioProController.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "engine/Color32.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/LogText.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <cstdint>

using EState = kpl::Ruvo::ESceneRecorderState;
using EPlayMode = kpl::Ruvo::ESceneRecorderPlayMode;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

constexpr float kCompactPanelZ = -90;

int OptionOf(EPlayMode mode) { return mode == EPlayMode::Cicle ? 1 : 0; }

} // namespace

kplGui3dTavRowRemoteScenarioProController::kplGui3dTavRowRemoteScenarioProController() = default;
kplGui3dTavRowRemoteScenarioProController::~kplGui3dTavRowRemoteScenarioProController() = default;

void kplGui3dTavRowRemoteScenarioProController::onAwake(engine::Component* behaviour) {
    m_row.Awake(behaviour, [this] { update_presentation(); });
    if (kplIGui3dItem* row = m_row.rowItem()) {
        row->onLayerChangedCallback() += [this](engine::SceneObject* obj, int) {
            if (kplIGui3dTimingSchedulerProController* p = panel(); p && obj && p->item())
                p->item()->set_layer(obj->layer());
        };
        row->onTransparencyCallback() += [this](float t) {
            if (kplIGui3dTimingSchedulerProController* p = panel(); p && p->item())
                p->item()->set_transparency(m_row.PartTransparency(t));
        };
    }
    if (kplIGui3dButtonProController* button = m_row.CreateButton()) {
        // named, so a scripted user can tap and long-press it
        if (kplIGui3dItem* buttonItem = button->item()) buttonItem->set_name(kButtonName);
        kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
        kplIGui3dMesh* mesh = m_row.buttonMesh();
        if (mesh && skin && skin->tavIcons()) {
            const engine::Vector4 cell = skin->tavIcons()->Get("star");
            mesh->set_texture(skin->tavIcons()->texture());
            mesh->set_textureSize({cell.x, cell.y});
            mesh->set_textureOffset({cell.z, cell.w});
        }
        if (mesh) {
            mesh->set_color(engine::Color::white());
            mesh->Update();
        }
        button->set_toggle(false);
        button->set_longDown(true);
        button->onClickedCallback().Set([this](kplIGui3dButtonProController*) { on_tap(); });
        button->onLongDownCallback().Set([this](kplIGui3dButtonProController*) { on_long_press(); });
    }
    m_zHeight = -0.001f;
}

void kplGui3dTavRowRemoteScenarioProController::onDestroy() {
    close_panel();
    m_baseItem.onDestroy();
}

void kplGui3dTavRowRemoteScenarioProController::onEnable() {
    engine::Component* c = m_row.behaviour();
    if (!c) return;
    c->StopAllRoutines();
    if (isRemoteScenarioGfxActive() && m_scenarioState == EState::Play) c->StartRoutine(kFadeRoutine, co_Blink());
}

bool kplGui3dTavRowRemoteScenarioProController::isRemoteScenarioGfxActive() const {
    kplIGui3dItem* button = m_row.buttonItem();
    return button && button->isActive();
}

void kplGui3dTavRowRemoteScenarioProController::set_IsHide(bool value) {
    if (m_row.set_IsHide(value)) update_presentation();
}

void kplGui3dTavRowRemoteScenarioProController::set_IsDisable(bool value) {
    if (m_row.set_IsDisable(value)) update_presentation();
}

// ---- state

void kplGui3dTavRowRemoteScenarioProController::raise_state(EState state) {
    m_scenarioState = state;
    m_onValueChangeCallback(this, state);
}

void kplGui3dTavRowRemoteScenarioProController::on_tap() {
    if (m_row.IsHide()) return;
    if (m_row.isTimerMode()) {
        m_onClickComponentCallback();
        return;
    }
    switch (m_scenarioState) {
    case EState::Stop:
    case EState::StopAndSave: raise_state(EState::Play); break;
    case EState::Play:
    case EState::Recording: raise_state(EState::Stop); break;
    default: break;
    }
    co_Manager();
}

void kplGui3dTavRowRemoteScenarioProController::on_long_press() {
    if (m_row.IsHide() || m_row.isTimerMode()) return;
    if (m_scenarioState == EState::Recording) {
        // the icon stays red until the owner sets the state
        raise_state(EState::StopAndSave);
        return;
    }
    OpenTimingScheduler();
    if (panel()) m_onListButtonClickedCallback(this);
}

void kplGui3dTavRowRemoteScenarioProController::SetValue(EState Newvalue) {
    m_scenarioState = Newvalue;
    co_Manager();
}

void kplGui3dTavRowRemoteScenarioProController::SetIcon(std::optional<IconModel> icon) {
    m_iconScenario = std::move(icon);
    kplIGui3dMesh* mesh = m_row.buttonMesh();
    if (!m_iconScenario || !mesh) return;
    // the colour belongs to the state
    mesh->set_texture(m_iconScenario->Icon());
    mesh->set_textureSize({m_iconScenario->IconTextureSize().x, m_iconScenario->IconTextureSize().y});
    mesh->set_textureOffset({m_iconScenario->IconTextureOffset().x, m_iconScenario->IconTextureOffset().y});
    mesh->Update();
}

void kplGui3dTavRowRemoteScenarioProController::co_Manager() {
    engine::Component* c = m_row.behaviour();
    if (c) c->StopAllRoutines();
    if (m_scenarioState == EState::Play) {
        kplIGui3dItem* row = item();
        if (c && row && row->isActiveInHierarchy()) c->StartRoutine(kFadeRoutine, co_Blink());
        return;
    }
    if (kplIGui3dMesh* mesh = m_row.buttonMesh()) {
        mesh->set_color(m_scenarioState == EState::Recording ? engine::Color::red() : engine::Color::white());
        mesh->Update();
    }
}

engine::Routine kplGui3dTavRowRemoteScenarioProController::co_Blink() { return m_row.coFade(); }

// ---- the list panel

kplIGui3dTimingSchedulerProController* kplGui3dTavRowRemoteScenarioProController::panel() const {
    kplIGui3dTimingSchedulerProController* p = m_timingScheduler.get();
    if (!p || !m_timingSchedulerObject || m_timingSchedulerObject->isDestroyRequested()) return nullptr;
    return p;
}

void kplGui3dTavRowRemoteScenarioProController::close_panel() {
    for (kpl::ScopedConnection& handler : m_timingSchedulerHandlers) handler.Reset();
    if (engine::SceneObject* obj = m_timingSchedulerObject.get()) obj->Destroy();
    m_timingScheduler = nullptr;
    m_timingSchedulerObject = nullptr;
}

void kplGui3dTavRowRemoteScenarioProController::OpenTimingScheduler() {
    close_panel();
    kplControllerRef<kplIGui3dTimingSchedulerProController> created;
    try {
        created = vnFactory::CreateTimingSchedulerRef(kListName);
    } catch (const kpl::kplException& e) {
        kpl::Console::WriteLine(std::string("recorded scenario: the list cannot open: ") + e.what());
        return;
    }
    kplIGui3dTimingSchedulerProController* p = created.get();
    kplIGui3dItem* panelItem = p ? p->item() : nullptr;
    if (!panelItem) return;
    m_timingScheduler = created;
    m_timingSchedulerObject = panelItem->gameObject();

    if (kplIGui3dItem* row = item()) {
        panelItem->set_transparency(row->transparency());
        panelItem->set_layer(row->layer());
    }
    panelItem->set_name(kListName);
    p->set_label(m_baseItem.label());
    p->setOptionIcon(IconModel::Rec());
    p->setOptionsIcon({IconModel::SwitchOnIcon(), IconModel::RepeatIcon()});
    p->setCommandIcon(IconModel::Camera());
    if (m_playMode == EPlayMode::Cicle || m_playMode == EPlayMode::Normal) p->set_optionsSelected(OptionOf(m_playMode));
    p->set_enableDays(false);
    m_timingSchedulerHandlers[0] =
        p->onOptionBarButtonClickedCallback().Connect([this](kplIGui3dTimingSchedulerProController*) { on_record(); });
    m_timingSchedulerHandlers[1] =
        p->onBackCallback().Connect([this](kplIGui3dTimingSchedulerProController*) { on_back(); });
    m_timingSchedulerHandlers[2] =
        p->onOptionsButtonClickedCallback().Connect([this](kplIGui3dTimingSchedulerProController*) { on_options(); });
    m_timingSchedulerHandlers[3] =
        p->onCommandsButtonClickedCallback().Connect([this](kplIGui3dTimingSchedulerProController*) { on_command(); });
    update_presentation();
}

void kplGui3dTavRowRemoteScenarioProController::on_record() {
    switch (m_scenarioState) {
    case EState::Stop:
    case EState::StopAndSave: raise_state(EState::Recording); break;
    case EState::Play: raise_state(EState::Stop); break;
    case EState::Recording: raise_state(EState::StopAndSave); break;
    default: break;
    }
    co_Manager();
    close_panel();
}

void kplGui3dTavRowRemoteScenarioProController::on_back() {
    m_onCloseListCallback(this);
    if (kplIGui3dTimingSchedulerProController* p = panel()) p->removeItems();
    close_panel();
}

void kplGui3dTavRowRemoteScenarioProController::on_options() {
    kplIGui3dTimingSchedulerProController* p = panel();
    if (!p) return;
    const int option = p->optionsSelected();
    if (option == 0) m_onPlayModeCallback(this, EPlayMode::Normal);
    if (option == 1) m_onPlayModeCallback(this, EPlayMode::Cicle);
}

void kplGui3dTavRowRemoteScenarioProController::on_command() { m_onSnapshotClickedCallback(this); }

void kplGui3dTavRowRemoteScenarioProController::SetPlayMode(EPlayMode playMode) {
    m_playMode = playMode;
    if (kplIGui3dTimingSchedulerProController* p = panel();
        p && (playMode == EPlayMode::Cicle || playMode == EPlayMode::Normal))
        p->set_optionsSelected(OptionOf(playMode));
}

void kplGui3dTavRowRemoteScenarioProController::addItemToList(kplIGui3dBaseController* item) {
    if (kplIGui3dTimingSchedulerProController* p = panel(); p && item) p->addItem(item);
}

void kplGui3dTavRowRemoteScenarioProController::removeItemToList(kplIGui3dBaseController* item) {
    if (kplIGui3dTimingSchedulerProController* p = panel(); p && item) p->removeItem(item);
}

void kplGui3dTavRowRemoteScenarioProController::removeItemsToList() {
    if (kplIGui3dTimingSchedulerProController* p = panel()) p->removeItems();
}

std::optional<std::vector<kplIGui3dBaseController*>> kplGui3dTavRowRemoteScenarioProController::GetItems() const {
    if (kplIGui3dTimingSchedulerProController* p = panel()) return p->GetItems();
    return std::nullopt;
}

// ---- layout

void kplGui3dTavRowRemoteScenarioProController::place_panel() {
    kplIGui3dTimingSchedulerProController* p = panel();
    kplIGui3dItem* row = item();
    kplIGui3dItem* panelItem = p ? p->item() : nullptr;
    if (!panelItem || !row) return;
    panelItem->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    panelItem->AlignToScreen(vnScreen::AlignmentMode());
    engine::Transform* t = panelItem->transform();
    const engine::Vector3 at = t->position();
    const float z = row->eVisualStyle() == EStyle::RowStyle ? row->transform()->position().z - 1 : kCompactPanelZ;
    t->set_position({at.x, at.y, z});
}

void kplGui3dTavRowRemoteScenarioProController::update_presentation() {
    m_row.LayoutButton();
    place_panel();
    m_row.ApplyHideDisable();
    if (!m_row.disableAllInteraction())
        if (kplIGui3dItem* row = item())
            engine::Log::Info(std::string(m_row.IsDisable() ? "DISABLE INTERACTIONS " : "ENABLE INTERACTIONS ") +
                              platform::EscapeLogText(row->name()));
    m_row.LayoutBase();
}
