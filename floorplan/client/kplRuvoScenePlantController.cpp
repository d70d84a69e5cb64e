/*
 * Runs the floor-plan scene: builds it step by step, passes the driver's frames on to the links
 * and views registered by parameter id, and keeps dock, tab strip, maps and camera background in
 * step with the navigation. StartBuild creates the routine and runs its first step; Update then
 * runs one step per call until the routine ends or StopBuild drops it. The build calls depend on
 * each other: scene_begin makes the dock, entries get tab lists, tabs get backgrounds, backgrounds
 * get components, and the logout item and scene_end close the scene. Clicks, gestures, screen
 * changes and navigator frames share m_mainDock, m_currentTab and m_navigatorPosition. Exceptions
 * are mostly caught and logged where they occur, so that one bad message or handler does not stop
 * the others.
 */
#include "floorplan/client/kplRuvoScenePlantController.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "core/storage/Ruvo.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Texture2D.h"
#include "floorplan/client/DriverTav.h"
#include "floorplan/client/kplIRuvoClientController.h"
#include "floorplan/client/kplRuvoComponentFactory.h"
#include "floorplan/client/kplRuvoScenePlantBuild.h"
#include "floorplan/widgets/kplIRuvoParameterController.h"
#include "floorplan/widgets/kplRuvoPopUp.h"
#include "platform/LogText.h"
#include "protocol/ETavCommand.h"
#include "protocol/IFrame.h"
#include "protocol/logic/RuvoLogicShellCallback.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dTabListController.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplAnimator.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIAnimatorPosition.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListController.h"
#include "toolkit/core/kplIGui3dLoaderProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dMessageBoxProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplImageManipulatorCallbacks.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/core/kplResourcesBuilder.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/core/kplSystem.h"
#include "toolkit/login/kplLoginVersion.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

// The controller that ran Init last. Term and the destructor clear it only while it still points
// to themselves, so an old controller that goes late does not unregister its successor.
kplRuvoScenePlantController* g_currentInstance = nullptr;
// Guards g_defaultCreator alone; g_currentInstance is read and written without it.
std::mutex g_creatorMutex;
kplRuvoScenePlantController::ComponentCreator g_defaultCreator;

void Log(const std::string& text) { kpl::Console::WriteLine(text); }
void Log(const std::exception& e) { kpl::Console::WriteLine(e); }

kplIGui3dSkinPro* Skin() { return kplGui3dSystem::skin(); }
// A missing skin counts as false, so a caller may use Skin() without another test after a true
// answer.
bool IsSorel() {
    kplIGui3dSkinPro* skin = Skin();
    return skin && static_cast<int>(skin->eSkin()) == 1;
}

// The widget of a creator, or an exception (the object made is destroyed).
template <class C>
kplControllerRef<C> Make(const kplGui3dSystem::Widget& w) {
    // The toolkit returns an untyped controller. The cast checks its kind, and a null controller
    // fails here in the same way as one of another kind.
    auto* c = dynamic_cast<C*>(w.controller);
    if (!c) {
        // The caller gets no reference to the object when this throws, so it is destroyed here;
        // otherwise it would stay in the scene with nobody to remove it.
        if (w.component) w.component->sceneObject()->Destroy();
        throw kpl::kplException(kpl::EError::InvalidPointer, "widget of an unexpected kind");
    }
    return kplControllerRef<C>(c, w.component);
}

} // namespace

// Takes effect for controllers constructed afterwards. Existing ones keep the creator they copied
// in their constructor.
void kplRuvoScenePlantController::set_defaultComponentCreator(ComponentCreator creator) {
    std::lock_guard lock(g_creatorMutex);
    g_defaultCreator = std::move(creator);
}

kplRuvoScenePlantController::kplRuvoScenePlantController() {
    std::lock_guard lock(g_creatorMutex);
    // The default is copied while the lock is held, so a concurrent change cannot be seen half
    // done. An empty default gives the component factory.
    create_component = g_defaultCreator ? g_defaultCreator : ComponentCreator(&kplRuvoComponentFactory::Create);
}

kplRuvoScenePlantController::~kplRuvoScenePlantController() {
    if (g_currentInstance == this) g_currentInstance = nullptr;
}

kplIRuvoScenePlantController* kplRuvoScenePlantController::currentInstance() { return g_currentInstance; }

// ---------------------------------------------------------------- lifecycle

void kplRuvoScenePlantController::Init(engine::Transform* parent) {
    // The last controller to run Init becomes the current one, even if an earlier one has not run
    // Term yet.
    g_currentInstance = this;
    // the pop-ups' room is the shown plant's, while there is one
    kplRuvoPopUp::set_planRoom([]() -> std::optional<engine::Bounds> {
        // The lambda captures nothing and looks the instance up on each call. It may therefore
        // stay installed after this controller has gone, and then answers that there is no room to
        // report.
        if (!g_currentInstance) return std::nullopt;
        return g_currentInstance->plan_room();
    });
    // May be null: the places that attach the dock and the tab lists test it first and otherwise
    // leave them without a parent.
    m_parent = parent;
    m_gestureCallbacks = std::make_unique<kplGestureCallbacks>();
    // The end of the gesture path: drag begin, move and end are parsed by the gesture object, and
    // a recognised gesture arrives in on_gesture_broadcast, which moves the navigator by one.
    m_gestureCallbacks->onGestureCallback() += kpl::Bind(this, &kplRuvoScenePlantController::on_gesture_broadcast);
    // nothing feeds this recogniser yet: no pointer events reach it
    m_selectionBroadcastCallbacks = std::make_unique<kplSelectionCallbacks>(nullptr, false);
    // The three handlers below capture this raw pointer, so the gesture object has to live at
    // least as long as the selection callbacks that hold them.
    kplGestureCallbacks* gestures = m_gestureCallbacks.get();
    m_selectionBroadcastCallbacks->onDragStartCallback() +=
        [gestures](const kplSelectionManager::SelectionDataPtr& d) { gestures->ParseBegin(d); };
    m_selectionBroadcastCallbacks->onDragEndCallback() +=
        [gestures](const kplSelectionManager::SelectionDataPtr& d) { gestures->ParseEnd(d); };
    m_selectionBroadcastCallbacks->onDragCallback() +=
        [gestures](const kplSelectionManager::SelectionDataPtr& d) { gestures->ParseMove(d); };
    // This colour also goes to the tab lists and their strips. The cross button takes its red,
    // green and blue from it, but with an alpha of 0.9.
    m_mainDockColor.a = 0;
    // The scene can run without the cross button: the other methods test m_crossButton before they
    // use it, so a failure here is logged and Init still completes.
    try {
        build_cross_button();
    } catch (const std::exception& e) {
        Log(e);
    }
}

void kplRuvoScenePlantController::Update() {
    if (!m_build) return;
    // The routine is held here while it steps: a callback it raises may stop this build
    // or start a new one, and the routine must outlive its own step.
    std::unique_ptr<BuildRoutine> running = std::move(m_build);
    // StopBuild raises this number, and StartBuild calls StopBuild. A changed number after the
    // step therefore means that a callback ended or replaced this build in the meantime.
    const unsigned generation = m_buildGeneration;
    // If the step throws, the routine is destroyed while the exception leaves this method and
    // m_build stays empty, so the build is not resumed by the next call.
    const bool more = running->Step();
    // The routine goes back only if it has more to do, was not stopped and has no successor.
    // Example: a callback calls StartBuild during generation 4; the number becomes at least 5,
    // m_build may hold the new routine, and the old one is destroyed at the end of this method.
    if (more && generation == m_buildGeneration && !m_build) m_build = std::move(running);
}

// Replaces whatever build or scene there is. The first step runs inside this call, so a listener
// can be called back before StartBuild returns.
void kplRuvoScenePlantController::StartBuild(kplIRuvoClientController* client, const std::string& strDbPath,
                                             const std::string& strUser) {
    try {
        // Has to come before m_client is replaced: the cleanup clears the messages and parameters
        // of the driver that belongs to the old client, and with the new pointer already set it
        // would reach the wrong driver.
        StopBuild();
        m_client = client;
        m_dbPath = strDbPath;
        m_userName = strUser;
        m_build = std::make_unique<BuildRoutine>(*this);
        Update();
    } catch (const std::exception& e) {
        Log(e);
    }
}

void kplRuvoScenePlantController::StopBuild() {
    try {
        // Raised even if m_build is empty. A routine in the middle of its step has been moved out
        // of m_build by Update, and this number is then the only thing that keeps Update from
        // putting it back.
        ++m_buildGeneration;
        m_build.reset();
        destroy_resources();
    } catch (const std::exception& e) {
        Log(e);
    }
}

// Reports the failure and leaves the scene as it is; what was built so far stays until StopBuild,
// StartBuild or Term clears it.
void kplRuvoScenePlantController::build_failed(const std::string& message) {
    Log(message);
    m_onBuildFailedCallback(*this, message);
}

// Pauses or resumes the driver, not the build: Update goes on stepping a routine while the driver
// is paused. Without a client the call does nothing.
void kplRuvoScenePlantController::Pause(bool bPause) {
    try {
        if (!m_client) return;
        if (bPause)
            m_client->driver().Pause();
        else
            m_client->driver().Resume();
    } catch (const std::exception& e) {
        Log(e);
    }
}

// Unlike StopBuild, which leaves the cross button for the next build, this also removes the cross
// button, the information panel and the message box. Init has to run again before there is a cross
// button to show.
void kplRuvoScenePlantController::Term() {
    try {
        // Runs while m_client is still set, because the cleanup has to reach its driver. The
        // pointer is dropped at the end of this method.
        StopBuild();
        SetStateMode("normal");
        // The logo was made a child of the cross button in build_cross_button, so below just its
        // reference is dropped.
        if (m_crossButton && m_crossButton->item()) m_crossButton->item()->gameObject()->Destroy();
        m_crossButton = nullptr;
        m_logo = nullptr;
        if (m_infoView && m_infoView->item()) m_infoView->item()->gameObject()->Destroy();
        m_infoView = nullptr;
        if (m_messageBox && m_messageBox->item()) {
            m_messageBox->item()->gameObject()->Destroy();
            // An open server message has stopped the engine's time, and normally its OK handler
            // starts it again. With the box destroyed that handler can no longer run, so the time
            // scale has to be restored here or the engine would stay frozen.
            engine::Time::set_timeScale(1);
        }
        m_messageBox = nullptr;
    } catch (const std::exception& e) {
        Log(e);
    }
    if (g_currentInstance == this) g_currentInstance = nullptr;
    // The client is not ours: it may go before this controller is told again (the scene
    // ends the plant, then the plant's object goes after the client's).
    m_client = nullptr;
    m_terminated = true;
}

void kplRuvoScenePlantController::destroy_resources() {
    try {
        // These are static settings of the text class and not part of any scene object, so
        // dropping the scene would not undo them.
        kplGui3dMeshText::set_isArabic(false);
        kplGui3dMeshText::set_locale("en-US");
        // The tables hold raw pointers to links and views. They are emptied before the scene is
        // taken down, so that a frame dispatched later finds no component of the old plant.
        m_ruvoGuis.clear();
        m_ruvoParameters.clear();
        m_ruvoSids.clear();
        m_ruvoViewSids.clear();
        m_uiNavigatorRuvoSids.clear();
        m_navigatorRanges.clear();
        // Ends a running recording as well: if the mode was "record", the record-end callback is
        // raised from here.
        SetStateMode("normal");
        // There is no client before the first StartBuild and none after Term, and the cleanup
        // still has to do the rest in those cases.
        if (m_client) {
            m_client->driver().logic().ClearAllMessages();
            m_client->driver().logic().ClearAllParameters();
        }
        if (m_logicShellCallback) {
            m_logicShellCallback->onCommandCallback().Clear();
            m_logicShellCallback->onAckCallback().Clear();
            m_logicShellCallback.reset();
        }
        scene_destroy();
        // The camera does not belong to the scene and still shows the project's picture or the
        // colour of the last map. It gets the skin's own colours and picture back, provided there
        // are a camera, a background and a skin.
        if (kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera())
            if (kplIGui3dImageProController* bg = camera->background())
                if (kplIGui3dSkinPro* skin = Skin()) {
                    bg->set_backgroundColor(skin->backgroundColor());
                    bg->set_imageColor(skin->backgroundSceneColor());
                    bg->set_image(skin->backgroundSceneTexture());
                }
        // the scene's pictures go with the cache; a texture nothing else holds is freed here
        m_mapTextures.clear();
        m_textureBackground.reset();
    } catch (const std::exception& e) {
        Log(e);
    }
}

void kplRuvoScenePlantController::scene_destroy() {
    // Disconnected first, so that a change of the screen cannot lay out a scene that is being
    // taken down.
    m_screenChanged.Disconnect();
    // Hidden, not destroyed: the button is made once in Init and serves every build.
    // update_main_dock_transform shows it again when the next dock is laid out.
    if (m_crossButton && m_crossButton->item()) m_crossButton->item()->set_isActive(false);
    m_mainDock = nullptr;
    // The current tab list comes from an entry of m_mapTabs, so it is dropped before that table is
    // cleared.
    m_currentTab = nullptr;
    m_logoutItem = nullptr;
    m_mapTabs.clear();
    m_mapBackgroundImage.clear();
    // The flag makes the removal match the subscription, so calling this twice, or before anything
    // was subscribed, removes nothing.
    if (m_navigatorSubscribed) {
        m_onNavigatorChangeCallback -= kpl::Bind(this, &kplRuvoScenePlantController::on_navigator_change);
        m_navigatorSubscribed = false;
    }
}

// ---------------------------------------------------------------- routing

void kplRuvoScenePlantController::DispatchData(const kpl::Ruvo::IFrame& iFrame) {
    // A frame passes up to four stages in this order: the scene's own commands, the links of its
    // id, the views of its id, and the navigator. The stages do not exclude each other, so the
    // same frame can reach a link, a view and the navigator.
    std::uint32_t id = 0;
    try {
        id = iFrame.parameterID();
        if (id == static_cast<std::uint32_t>(kpl::ETavCommand::CmdRuvoMessage) &&
            iFrame.typeValue() == kpl::EValue::CharString) {
            // Caught here and not by the outer handler, because that one ends the whole dispatch.
            // A message that cannot be read is logged, and the frame still goes on to the links
            // and views.
            try {
                route_server_message(iFrame);
            } catch (const std::exception& e) {
                Log(e);
            }
        } else if (id == static_cast<std::uint32_t>(kpl::ETavCommand::CmdRuntimeChange)) {
            try {
                route_runtime_change(iFrame);
            } catch (const std::exception& e) {
                Log(e);
            }
        }
    } catch (const std::exception& e) {
        Log(e);
        // Reached when the frame's id or type cannot be read, as the two routes above catch their
        // own errors. Without a reliable id there is nothing to look up.
        return;
    }
    // snapshots: a handler may register or drop links while it runs
    if (auto it = m_ruvoParameters.find(id); it != m_ruvoParameters.end()) {
        const std::vector<kplIRuvoParameterController*> links = it->second;
        for (kplIRuvoParameterController* link : links) {
            // The handler inside the loop keeps one failing link from cutting off those after it;
            // the loop over the views works the same way.
            try {
                if (link) link->onDataCallback()(iFrame);
            } catch (const std::exception& e) {
                Log("[floor-plan] link of " + std::to_string(id) + ": " + e.what());
            }
        }
    }
    if (auto it = m_ruvoGuis.find(id); it != m_ruvoGuis.end()) {
        const std::vector<kplIRuvoConponentGui*> views = it->second;
        // Read once and shared by the views. If the reading fails, the views are still called,
        // with the value as it was default-constructed.
        kpl::Value value;
        try {
            value = iFrame.GetAsObject();
        } catch (const std::exception& e) {
            Log(e);
        }
        for (kplIRuvoConponentGui* view : views) {
            try {
                // The view gets the id along with the value because one view can be registered for
                // two ids, one for hiding and one for interaction, and has to tell them apart.
                if (view) view->onViewCallback()(id, value);
            } catch (const std::exception& e) {
                Log("[floor-plan] view of " + std::to_string(id) + ": " + e.what());
            }
        }
    }
    try {
        // Navigator parameters carry text such as {"y":"2","x":"3"}, counted from 1. This example
        // selects dock entry 1 and tab 2 as counted from 0. Frames of a scope other than Physical
        // or of another type are passed over.
        if (std::find(m_uiNavigatorRuvoSids.begin(), m_uiNavigatorRuvoSids.end(), id) != m_uiNavigatorRuvoSids.end() &&
            iFrame.scope() == kpl::EProtocolDataFrameScope::Physical && iFrame.typeValue() == kpl::EValue::CharString) {
            kpl::JsonObjectPtr o = kpl::kplJson::Parse(iFrame.GetAsString());
            if (o && o->find("x") && o->find("y")) {
                auto number = [](const kpl::JsonValue& v) {
                    // Going through the text form accepts 3 as well as "3". The whole text has to
                    // be a number: "", " 3", "+3" and "3a" all throw, and the position then stays
                    // unchanged.
                    const std::string t = v.TextForm().value_or("");
                    int n = 0;
                    const auto r = std::from_chars(t.data(), t.data() + t.size(), n);
                    if (r.ec != std::errc() || r.ptr != t.data() + t.size())
                        throw kpl::kplException(kpl::EError::Failed, "navigator position is not a number");
                    return n;
                };
                // No range check is needed here, since scene_set_navigator brings both numbers
                // into the range of the existing entries and tabs.
                scene_set_navigator(number((*o)["x"]) - 1, number((*o)["y"]) - 1);
            }
        }
    } catch (const std::exception& e) {
        Log(e);
    }
}

// Expects XML whose first node is an element with a whole number in its "level" attribute.
// Anything else is logged and dropped without an exception.
void kplRuvoScenePlantController::route_server_message(const kpl::Ruvo::IFrame& iFrame) {
    const std::string text = iFrame.GetAsString();
    pugi::xml_document doc;
    // parse_declaration makes an XML declaration a node of its own. It then is the first child, so
    // a message that begins with one is turned away by the element test below.
    const pugi::xml_parse_result parsed = doc.load_string(text.c_str(), pugi::parse_default | pugi::parse_declaration);
    if (!parsed) {
        Log("[floor-plan] server message: " + std::string(parsed.description()));
        return;
    }
    pugi::xml_node first = doc.first_child();
    if (!first || first.type() != pugi::node_element) {
        Log("[floor-plan] server message: the first node is no element");
        return;
    }
    pugi::xml_attribute level = first.attribute("level");
    if (!level) {
        Log("[floor-plan] server message without a level");
        return;
    }
    const std::string lv = level.value();
    int n = 0;
    const auto r = std::from_chars(lv.data(), lv.data() + lv.size(), n);
    if (lv.empty() || r.ec != std::errc() || r.ptr != lv.data() + lv.size()) {
        Log("[floor-plan] server message: level " + platform::BoundLogText(lv) + " is no number");
        return;
    }
    // Other levels are valid but show nothing, and they leave no line in the log either.
    if (n != -3) return;
    // pugixml returns an empty string as the value of a missing node, so an element without
    // content still opens a box, with an empty text.
    show_server_message(first.first_child().value());
}

// Shows the text in a modal box and stops the engine's time until it is confirmed. The new box is
// created before the old one is destroyed, so if its creation throws, the first message stays on
// the screen.
void kplRuvoScenePlantController::show_server_message(const std::string& text) {
    kplControllerRef<kplIGui3dMessageBoxProController> box =
        Make<kplIGui3dMessageBoxProController>(kplGui3dSystem::Create3d("Create3dMessageBoxPro"));
    // a second message replaces the first
    if (m_messageBox && m_messageBox->item()) m_messageBox->item()->gameObject()->Destroy();
    m_messageBox = box;
    box->set_message(text);
    // the area around the box dims the scene, as the classic modal region does
    box->set_selectionAreaColor(kplGui3dSystem::modalRegionColor());
    box->SetButtons(true, "OK", false, "1", false, "2", false, "3");
    box->ExpandFromText();
    // a message longer than the view is wide wraps inside it instead
    const float maxWidth = 0.9f * view_delta().x;
    if (box->item()->size().x > maxWidth && box->text()) {
        // break the lines between words (never inside one) so that each fits
        kplIGui3dMeshText* t = box->text();
        const float room = maxWidth - 0.15f;
        std::string wrapped, line;
        std::size_t b = 0;
        // The comparison includes the end of the text, so the piece after a final separator, which
        // is empty, is handled too. At the last piece e is the size of the text and b becomes size
        // + 1, which ends the loop.
        while (b <= text.size()) {
            std::size_t e = text.find_first_of(" \n", b);
            if (e == std::string::npos) e = text.size();
            const std::string word = text.substr(b, e - b);
            const std::string candidate = line.empty() ? word : line + " " + word;
            // A line is broken before the word that no longer fits. With room for "aa bb", the
            // text "aa bb cc" gives "aa bb" and then "cc". The test for an empty line gives a word
            // that is too long by itself its own line instead of putting an empty line before it.
            if (!line.empty() && t->MeasureText(candidate).x > room) {
                wrapped += line + "\n";
                line = word;
            } else {
                line = candidate;
            }
            // A line break in the message is kept. The collected line is written out and the next
            // one starts empty, so its width is measured from there and not from the previous
            // words.
            if (e < text.size() && text[e] == '\n') {
                wrapped += line + "\n";
                line.clear();
            }
            b = e + 1;
        }
        // The last line is still in the buffer, since the loop writes a line only when the next
        // one begins or a line break follows.
        wrapped += line;
        box->set_message(wrapped);
        // The first ExpandFromText set the width for the unwrapped text. It is put to 0 so that
        // the second call starts without that width.
        box->item()->set_size({0, box->item()->size().y, 0});
        box->ExpandFromText();
    }
    // in front of the dock and the tab strip, which lie on the layer without blur
    box->item()->set_layer(kplGui3dSystem::layerNoBlurID());
    box->item()->AlignToScreen(kplAlignUtility::EMode::Center);
    box->Update();
    // The alignment has set x and y, which are kept. The depth is set after it, so that aligning
    // cannot replace it.
    const Vector3 bp = box->item()->transform()->position();
    box->item()->transform()->set_position({bp.x, bp.y, -9});
    box->item()->Show(true, true, 0, true);
    // A handle and not a pointer, because the object may be destroyed before the button handler
    // runs, for instance by a second message or by Term. The handle then gives null.
    engine::Handle<engine::SceneObject> object(box->item()->gameObject());
    box->onButtonCallback() += [this, object](kplIGui3dMessageBoxProController*) {
        if (engine::SceneObject* o = object.get()) o->Destroy();
        m_messageBox = nullptr;
        engine::Time::set_timeScale(1);
        Log("[floor-plan] server message confirmed: time scale 1");
    };
    // Set last, so that if the making of a first box throws, the engine's time is still running.
    // It is set back to 1 in two places, the handler above and Term.
    engine::Time::set_timeScale(0);
    Log("[floor-plan] server message shown: time scale 0 until OK");
}

// A frame that carries no text is ignored. Text that is not a JSON object throws, which
// DispatchData logs before it passes the frame on to the links and views.
void kplRuvoScenePlantController::route_runtime_change(const kpl::Ruvo::IFrame& iFrame) {
    if (iFrame.typeValue() != kpl::EValue::CharString) return;
    std::optional<kpl::JsonValue> v = kpl::kplJson::ParseValue(iFrame.GetAsString());
    if (v && v->isObject()) {
        runtime_change(*v->asObject());
        return;
    }
    throw kpl::kplException(kpl::EError::Failed, "No Data Found.");
}

// Asks the server for the current values; nothing is updated in this call. The answers come back
// as frames through DispatchData. Without a client or before the driver is ready the call does
// nothing.
void kplRuvoScenePlantController::RefreshValues() {
    try {
        if (!m_client || !m_client->driver().isReady()) return;
        kpl::Ruvo::DriverTav& driver = m_client->driver();
        // The loops run over copies, so the lists may change while the queries are sent.
        const std::vector<std::uint32_t> ids = m_ruvoSids;
        for (std::uint32_t id : ids) driver.tav().QueryParameterValue(id);
        // the rules' parameters that no link asks for: their answers reach the views
        const std::vector<std::uint32_t> viewIds = m_ruvoViewSids;
        for (std::uint32_t id : viewIds)
            if (!m_ruvoParameters.contains(id)) driver.tav().QueryParameterValue(id);
        driver.logic().ReadGeneral();
        if (m_timers.GetTimerWeekByIndex(0)) driver.logic().ReadTimers(m_timers.GetDefaultTimerID());
    } catch (const std::exception& e) {
        Log(e);
    }
}

void kplRuvoScenePlantController::SetStateMode(const std::string& strMode) {
    // Has to be worked out before m_state is overwritten. Just the change from "record" to
    // "normal" counts, so although Term sets "normal" twice, once through StopBuild, the end of a
    // recording is reported once.
    const bool recordEnds = m_state == "record" && strMode == "normal";
    // Stored before the callback is raised: a handler that calls SetStateMode("normal") again
    // finds the state already changed and does not raise the callback a second time.
    m_state = strMode;
    if (recordEnds) {
        // The callback has its own handler, so that an error in a listener does not keep the cross
        // button disabled or the loader visible. Modes other than "normal" and "record" are stored
        // but change nothing on the screen.
        try {
            m_onRecordEndCallback();
        } catch (const std::exception& e) {
            Log(e);
        }
    }
    try {
        if (strMode == "normal") {
            if (m_crossButton) m_crossButton->set_disable(false);
            if (kplIGui3dLoaderProController* loader = kplGui3dSystem::sharedLoaderPro())
                if (loader->item()) loader->item()->Show(false, false, 0, true);
        } else if (strMode == "record") {
            // While recording, the cross button is disabled and the toolkit's shared loader,
            // labelled "REC", is laid over it.
            if (m_crossButton) m_crossButton->set_disable(true);
            kplIGui3dLoaderProController* loader = kplGui3dSystem::sharedLoaderPro();
            if (!loader || !loader->item()) return;
            if (kplIGui3dSkinPro* skin = Skin()) {
                if (loader->text()) loader->text()->set_color(skin->alertColor());
                loader->set_color(skin->alertColor());
            }
            loader->set_message("REC");
            // The loader copies the button's size and position as they are now. It does not follow
            // the button by itself, so on_screen_change sets the same mode again after it has
            // moved the dock.
            if (m_crossButton && m_crossButton->item()) {
                kplIGui3dItem* cross = m_crossButton->item();
                loader->item()->set_size(cross->size());
                const Vector3 p = cross->transform()->position();
                loader->item()->transform()->set_position({p.x, p.y, p.z - 0.05f});
            }
            loader->item()->Show(true, false, 0, false);
            loader->item()->set_isInteractive(false);
        }
    } catch (const std::exception& e) {
        Log(e);
    }
}

void kplRuvoScenePlantController::on_shell_command(const std::shared_ptr<kpl::Ruvo::IRuvoLogicFrame>&,
                                                   const std::string& sender, std::uint32_t, std::uint32_t,
                                                   const std::string& strCommandType, const kpl::JsonObjectPtr&) {
    // The command is logged and has no further effect; the frame, the two numbers and the JSON
    // object are not used.
    Log("Shell sender:" + platform::BoundLogText(sender) + " cmd:" + platform::BoundLogText(strCommandType));
}

// ---------------------------------------------------------------- registration

void kplRuvoScenePlantController::scene_add_ruvo_controller_to_map(kplIRuvoParameterController* ruvoController) {
    // Null is ignored. Several links may share one id and are called in the order in which they
    // were added. A link added twice is called twice.
    if (!ruvoController) return;
    const std::uint32_t id = ruvoController->uid();
    auto it = m_ruvoParameters.find(id);
    if (it == m_ruvoParameters.end()) {
        m_ruvoParameters[id].push_back(ruvoController);
        // The id is noted once, with its first link, so RefreshValues asks for a parameter once
        // however many links share it.
        m_ruvoSids.push_back(id);
    } else {
        it->second.push_back(ruvoController);
    }
}

// The table holds plain pointers, so a link has to be forgotten before it is destroyed. The id
// stays in the table and in m_ruvoSids even when its list is empty: it is still queried, and a
// later link of that id does not add it a second time. Views are not affected.
void kplRuvoScenePlantController::scene_forget_ruvo_controller(kplIRuvoParameterController* ruvoController) {
    for (auto& [id, links] : m_ruvoParameters) std::erase(links, ruvoController);
}

void kplRuvoScenePlantController::scene_add_ruvo_view_logic(std::uint32_t driverHidePramID,
                                                            std::uint32_t driverInteractivePramID,
                                                            kplIRuvoConponentGui* drivenGui) {
    // Registers a view under the parameters that rule its visibility and its interaction, so that
    // DispatchData can call it with their values.
    if (!drivenGui) return;
    auto add = [&](std::uint32_t id) {
        std::vector<kplIRuvoConponentGui*>& list = m_ruvoGuis[id];
        // the ids are kept in the order of their first view (the table and the list are cleared together)
        if (list.empty()) m_ruvoViewSids.push_back(id);
        // If both rules use the same parameter, the view is entered once and gets one call per
        // frame. Example: hide and interactive id both 40 leave a single entry under 40.
        if (std::find(list.begin(), list.end(), drivenGui) == list.end()) list.push_back(drivenGui);
    };
    // An id of 0 means that there is no parameter. The mode has to be Logic as well, so the view's
    // modes must be set before this call.
    if (driverHidePramID != 0 && drivenGui->hideMode() == kplERuvoComponentGuiHideMode::Logic) add(driverHidePramID);
    if (driverInteractivePramID != 0 && drivenGui->interactiveMode() == kplERuvoComponentGuiInteractiveMode::Logic)
        add(driverInteractivePramID);
}

// ---------------------------------------------------------------- images and icons

std::string kplRuvoScenePlantController::created_selected_texture_name(const std::string& name) {
    // Puts the prefix before the file name and leaves the folder alone: "img/lamp.png" becomes
    // "img/selected_lamp.png" and "lamp.png" becomes "selected_lamp.png". A backslash anywhere in
    // the name makes the last separator a backslash, so "a\b/c.png" becomes "a\b\selected_c.png".
    const std::size_t slash = name.find_last_of("/\\");
    if (slash == std::string::npos) return "selected_" + name;
    const std::string sep = name.find('\\') != std::string::npos ? "\\" : "/";
    return name.substr(0, slash) + sep + "selected_" + name.substr(slash + 1);
}

// Turns an icon's place in a sheet, in pixels, into texture size and offset as fractions. x and y
// are the shift of the sheet and so usually negative; the vertical offset is counted from the
// bottom. Example: a sheet of 256 by 128, x -64, y -32 and an icon of 32 by 32 give the size
// 0.125, 0.25 and the offset 0.25, 0.5.
void kplRuvoScenePlantController::IconTextureRect(float x, float y, float w, float h, float W, float H, Vector2& size,
                                                  Vector2& offset) {
    // Written as a negated comparison so that a size that is not a number is turned away together
    // with zero and negative ones.
    if (!(W > 0) || !(H > 0)) throw kpl::kplException(kpl::EError::Failed, "icon sheet without size");
    // The remainder brings a shift beyond the sheet back into it and keeps the sign: -320 on a
    // width of 256 gives -64, so left is 64.
    const float left = -std::fmod(x, W);
    const float top = -std::fmod(y, H);
    size = {w / W, h / H};
    offset = {left / W, (H - top - h) / H};
}

// For pictures the project cannot do without: a missing or unreadable one throws. A loaded one
// stays in m_mapTextures until destroy_resources, so each name is normally read from storage once.
std::shared_ptr<engine::Texture2D> kplRuvoScenePlantController::LoadImage(const std::string& name) {
    // The cache can hold null, put there by LoadSelectedImage for a picture that does not exist.
    // Null does not count as found here, so the storage is asked again and the failure is
    // reported.
    if (auto it = m_mapTextures.find(name); it != m_mapTextures.end() && it->second) return it->second;
    auto bytes = kpl::Storage::Data::Ruvo::LoadImage(m_dbPath, name, true);
    std::shared_ptr<engine::Texture2D> t = bytes ? kplResourcesBuilder::BuildTexture2D(bytes) : nullptr;
    if (!t) throw kpl::kplException(kpl::EError::Failed, "Image resource " + name + " Not Found.");
    m_mapTextures[name] = t;
    return t;
}

// Like LoadImage, but the first two characters of the key are not part of the picture's name: the
// key "x:lamp.png" reads "lamp.png". The cache uses the full key, apart from an entry that
// LoadImage made for the same picture.
std::shared_ptr<engine::Texture2D> kplRuvoScenePlantController::LoadImageResource(const std::string& key) {
    if (auto it = m_mapTextures.find(key); it != m_mapTextures.end() && it->second) return it->second;
    // A key of two characters or fewer leaves an empty name. The storage is then not asked, and
    // the call ends in the exception below.
    const std::string name = key.size() > 2 ? key.substr(2) : std::string();
    std::shared_ptr<engine::Texture2D> t;
    if (!name.empty())
        if (auto bytes = kpl::Storage::Data::Ruvo::LoadImage(m_dbPath, name, true))
            t = kplResourcesBuilder::BuildTexture2D(bytes);
    if (!t) throw kpl::kplException(kpl::EError::Failed, "Image resource " + key + " Not Found.");
    m_mapTextures[key] = t;
    return t;
}

// The selected picture is optional, so null is a normal answer and not an error.
std::shared_ptr<engine::Texture2D> kplRuvoScenePlantController::LoadSelectedImage(const std::string& name) {
    const std::string selected = created_selected_texture_name(name);
    if (auto it = m_mapTextures.find(selected); it != m_mapTextures.end()) return it->second;
    auto bytes = kpl::Storage::Data::Ruvo::LoadImage(m_dbPath, selected, true);
    std::shared_ptr<engine::Texture2D> t = bytes ? kplResourcesBuilder::BuildTexture2D(bytes) : nullptr;
    // Null is stored too, so that a picture without a selected version is looked up in the storage
    // once and not for each button that uses it.
    m_mapTextures[selected] = t;
    return t;
}

// For callers that do not need to know whether the icon is coloured.
bool kplRuvoScenePlantController::scene_set_mesh_from_icon(const Resources& resourceDictionary,
                                                           const kpl::JsonObject& iconNode,
                                                           kplIGui3dButtonController* oBtnController) {
    bool colored = false;
    return scene_set_mesh_from_icon(resourceDictionary, iconNode, oBtnController, colored);
}

// Sets a button's picture to one icon of a sheet. The icon node names a source, the source gives
// the sheet's name, and LoadImage gives the sheet. Anything missing is logged and answered with
// false.
bool kplRuvoScenePlantController::scene_set_mesh_from_icon(const Resources& resourceDictionary,
                                                           const kpl::JsonObject& iconNode,
                                                           kplIGui3dButtonController* oBtnController, bool& isColored) {
    isColored = false;
    try {
        using namespace kplRuvoScenePlantBuild;
        const kpl::JsonObject& position = ObjectAt(iconNode, "position");
        const kpl::JsonObject& size = ObjectAt(iconNode, "size");
        const kpl::JsonObject& color = ObjectAt(iconNode, "color");
        const std::string srcId = TextAt(iconNode, "srcId");
        const float x = RealAt(position, "x"), y = RealAt(position, "y");
        const float w = RealAt(size, "w"), h = RealAt(size, "h");
        // Set before the sheet is looked up, so isColored can be true although the call returns
        // false.
        isColored = BoolAt(iconNode, "enableColors");
        const Color rgb = ColorAt(color);
        // White leaves the picture's own colours; the icon's colour is used only if the node
        // enables it. It is still read in both cases, so a node without a valid colour fails even
        // when colouring is off.
        const Color tint = isColored ? rgb : Color{1, 1, 1, 1};
        auto found = resourceDictionary.find(srcId);
        if (found == resourceDictionary.end())
            throw kpl::kplException(kpl::EError::Failed, "Can not found resource " + srcId);
        if (found->second.empty()) throw kpl::kplException(kpl::EError::Failed, "empty resource " + srcId);
        std::shared_ptr<engine::Texture2D> sheet = LoadImage(found->second);
        Vector2 ts, to;
        IconTextureRect(x, y, w, h, static_cast<float>(sheet->width()), static_cast<float>(sheet->height()), ts, to);
        if (!oBtnController || !oBtnController->item()) return false;
        if (kplIGui3dMesh* mesh = oBtnController->item()->mesh()) {
            mesh->set_textureSize(ts);
            mesh->set_textureOffset(to);
            mesh->set_color(tint);
            mesh->set_texture(sheet);
        }
        if (oBtnController->text()) oBtnController->text()->set_color(tint);
        return true;
    } catch (const std::exception& e) {
        Log(e);
        return false;
    }
}

// ---------------------------------------------------------------- view helpers

Vector3 kplRuvoScenePlantController::view_min() const { return kplGui3dSystem::viewMin(); }
Vector3 kplRuvoScenePlantController::view_max() const { return kplGui3dSystem::viewMax(); }
Vector3 kplRuvoScenePlantController::view_delta() const { return kplGui3dSystem::viewDelta(); }

// The lists in the order in which their dock entries were added. The pointers are for use at once,
// since scene_destroy clears the table they come from.
const std::vector<kplIGui3dTabListController*> kplRuvoScenePlantController::tabLists() const {
    std::vector<kplIGui3dTabListController*> out;
    for (const auto& [object, tabs] : m_mapTabs)
        if (tabs) out.push_back(tabs.get());
    return out;
}

// ---------------------------------------------------------------- main dock

void kplRuvoScenePlantController::scene_begin(const Vector2& v2PixelCanvas, float mainDockWidth, float tabsHeight,
                                              std::shared_ptr<engine::Texture2D> background) {
    // No real entry or tab has the index -1, so the scene_set_navigator(0, 0) at the end of the
    // build is not mistaken for a move to the place already shown.
    m_navigatorPosition = {-1, -1, -1};
    // A canvas without height is treated as square, which avoids the division by zero.
    m_canvasAspect = v2PixelCanvas.y != 0 ? v2PixelCanvas.x / v2PixelCanvas.y : 1;
    m_mainDockSize.x = mainDockWidth;
    m_tabsSize.y = tabsHeight;
    m_canvasPixelSize = v2PixelCanvas;
    // The maps show the canvas at the full height of the view, made smaller only by the
    // strip's height (an area relatively wider than the canvas) or by the dock's width
    // (one relatively narrower); what lies outside the view is reached by panning.
    Vector2 area{2 * m_canvasAspect - mainDockWidth, 2 - tabsHeight};
    // A hidden dock or strip takes no room, so its share goes back to the area.
    if (!m_mainDockVisible) area.x += mainDockWidth;
    if (!m_tabVisible) area.y += tabsHeight;
    m_canvasTabContent = {2 * m_canvasAspect, 2};
    // Compares the shape of the free area with that of the canvas to find which bar limits the
    // map. Example: a canvas of 1600 by 900 is 3.556 by 2 in view units. With a dock of 0.3 and a
    // strip of 0.2 the area is 3.256 by 1.8, which is wider at 1.81 against 1.78, so the strip
    // decides and the scale is 0.9.
    const bool wider = area.y != 0 && area.x / area.y >= m_canvasAspect;
    float scale = 1;
    if (wider && m_tabVisible)
        scale = 1 - tabsHeight / 2;
    else if (!wider && m_mainDockVisible && m_canvasAspect != 0)
        scale = 1 - mainDockWidth / (2 * m_canvasAspect);
    // One factor for both sides keeps the canvas' proportions: in the example above 3.2 by 1.8.
    // Component positions and sizes are later worked out from this size, so it has to be final
    // before the first map is filled.
    m_canvasTabContent = {m_canvasTabContent.x * scale, m_canvasTabContent.y * scale};
    // Kept besides being shown at once: scene_update_camera_background puts it back whenever a
    // transparent map is selected after an opaque one.
    m_textureBackground = background;
    if (kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera())
        if (kplIGui3dImageProController* bg = camera->background()) bg->set_image(background);

    m_mainDock = Make<kplIGui3dListController>(kplGui3dSystem::Create3dList(false));
    kplIGui3dItem* item = m_mainDock->item();
    item->set_layer(kplGui3dSystem::layerNoBlurID());
    item->set_name("m_mainDock");
    if (item->mesh()) item->mesh()->set_color(m_mainDockColor);
    m_mainDock->set_scrollHorizontal(false);
    m_mainDock->set_scrollVertical(true);
    if (m_parent) item->transform()->SetParent(m_parent, true);
    update_main_dock_transform();
    m_mainDock->onSelectionChangeCallback() += kpl::Bind(this, &kplRuvoScenePlantController::on_selection_look);
    // Raised once the dock exists and has its place, so a listener can already use it.
    m_onStartBuildCallback(*this);
}

// The part of the view that dock and strip leave free, on whichever sides they are. Example: a
// view from -1.6 to 1.6 with a dock of 0.3 on the left leaves -1.3 to 1.6. The dock counts from
// when it has been made, the strip whenever it is set visible.
engine::Bounds kplRuvoScenePlantController::plan_room() const {
    Vector3 lo = view_min(), hi = view_max();
    if (m_mainDockVisible && m_mainDock) {
        if (m_mainDockFlip)
            hi.x -= m_mainDockSize.x;
        else
            lo.x += m_mainDockSize.x;
    }
    if (m_tabVisible) {
        if (m_tabFlip)
            lo.y += m_tabsSize.y;
        else
            hi.y -= m_tabsSize.y;
    }
    engine::Bounds room;
    // If dock or strip is larger than the view, the upper limit would fall below the lower one;
    // the maximum turns that into a room of size zero.
    room.SetMinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y), hi.z});
    return room;
}

// Lays out the dock and, in the corner beside the tab strip, the cross button. Works without a
// dock too, in which case the button gets its look and size but no new position.
void kplRuvoScenePlantController::update_main_dock_transform() {
    // The view is 2 units high, from 1 at the top to -1 at the bottom, and the dock gets what the
    // strip leaves: 1.8 with a strip of 0.2.
    m_mainDockSize.y = 2 - m_tabsSize.y;
    const float W = m_mainDockSize.x, H = m_mainDockSize.y, T = m_tabsSize.y;
    if (m_crossButton && m_crossButton->item()) {
        kplIGui3dItem* cross = m_crossButton->item();
        if (kplIGui3dMesh* mesh = cross->mesh()) {
            if (IsSorel())
                mesh->set_color(Skin()->selectionColor());
            else
                mesh->set_color({m_mainDockColor.r, m_mainDockColor.g, m_mainDockColor.b, 0.9f});
        }
        // Counterpart of scene_destroy, which hides the button, and of build_cross_button, which
        // leaves it hidden until there is a scene.
        cross->set_isActive(true);
        cross->set_size({W, T, 0});
    }
    if (!m_mainDock) return;
    kplIGui3dItem* dock = m_mainDock->item();
    m_mainDock->set_size({W, H, m_mainDockSize.z});
    const float B = m_mainDockFlip ? view_max().x - W : view_min().x;
    Vector3 dockPos, crossPos;
    // The y values are top edges. With a strip of 0.2 at the top, the button starts at 1 and the
    // dock below it at 0.8. With the strip at the bottom, the dock starts at 1 and the button at
    // -0.8.
    if (!m_tabFlip) {
        dockPos = {B, 1 - T, 1};
        crossPos = {B, 1, 0.5f};
    } else {
        dockPos = {B, 1, 1};
        crossPos = {B, 1 - H, 0.5f};
    }
    // A hidden dock is pushed out of the view by its own width and stays active, because the
    // navigator still selects its entries. scene_align_tab_to_screen relies on this position too.
    if (!m_mainDockVisible) dockPos.x += m_mainDockFlip ? W : -W;
    dock->transform()->set_position(dockPos);
    if (m_crossButton && m_crossButton->item()) m_crossButton->item()->transform()->set_position(crossPos);
    m_mainDock->ForceUpdate();
}

// Adds an entry below the existing ones and returns its item, or null after logging an error. The
// entry has no tab list yet; scene_add_tablist_to_item_maindock connects one to the returned item.
kplIGui3dItem*
kplRuvoScenePlantController::scene_add_item_to_dock(const std::string& name, const Vector3& size, const Color& color,
                                                    std::shared_ptr<engine::Texture2D> oTexture,
                                                    std::shared_ptr<engine::Texture2D> oTextureSelected) {
    try {
        if (!m_mainDock) throw kpl::kplException(kpl::EError::InvalidPointer, "no main dock");
        auto button = Make<kplIGui3dButtonController>(kplGui3dSystem::Create3dButton());
        button->set_texture(oTexture);
        button->set_textureSelected(oTextureSelected);
        const float width = m_mainDock->size().x;
        // Sizes are given as a share of the dock's width, the height included: 0.5 by 0.5 in a
        // dock 0.3 wide is 0.15 by 0.15.
        const Vector3 S{size.x * width, size.y * width, size.z * width};
        kplIGui3dItem* item = button->item();
        item->set_name(name);
        item->set_size({S.x, S.y, 0});
        float captionHeight = 0;
        if (kplIGui3dMeshText* text = button->text()) {
            text->set_text(name);
            text->set_anchor(engine::TextAnchor::LowerCenter);
            text->set_editable(false);
            text->set_eOverflow(static_cast<kplGui3dMeshTextEOverFlow>(1));
            text->set_overflow(false);
            text->set_fontSize(m_mainDockFontScale * kplGui3dSystem::fontSize());
            text->set_color({color.r, color.g, color.b, m_unselectedAlpha});
            // The text has to be updated before its bounds are measured, and again after the
            // offset is set. The offset moves the caption down by its own height, so that it
            // stands below the icon and not on it.
            text->Update();
            captionHeight = text->textBounds().size().y;
            text->set_offset({0, -captionHeight, 0});
            text->Update();
        }
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_color({color.r, color.g, color.b, m_unselectedAlpha});
            mesh->set_texture(oTexture);
        }
        // driverSize().y is the height filled so far, so the entry goes below the last one. Its
        // cell includes the caption: an icon of 0.15 with a caption of 0.04 takes 0.19.
        m_mainDock->AddGui3dItem(button.get(), {0, m_mainDock->driverSize().y, 0}, {S.x, S.y + captionHeight, 0},
                                 false);
        m_mainDock->ForceUpdate();
        return item;
    } catch (const std::exception& e) {
        Log(e);
        return nullptr;
    }
}

// Has to be added after all other entries: scene_set_navigator takes the dock's last child for
// this item and never selects it while there is another one. Without a dock this throws, whereas
// scene_add_item_to_dock returns null.
kplIGui3dItem* kplRuvoScenePlantController::scene_add_logout_item_to_maindock(
    const std::string& name, const Vector3& size, const Color& color, std::shared_ptr<engine::Texture2D> oTexture) {
    if (!m_mainDock) throw kpl::kplException(kpl::EError::InvalidPointer, "no main dock");
    auto button = Make<kplIGui3dButtonController>(kplGui3dSystem::Create3dButton());
    button->set_texture(oTexture);
    const float width = m_mainDock->size().x;
    const Vector3 S{size.x * width, size.y * width, size.z * width};
    kplIGui3dItem* item = button->item();
    item->set_name(name);
    item->set_size({S.x, S.y, 0});
    float captionHeight = 0;
    if (kplIGui3dMeshText* text = button->text()) {
        text->set_text(name);
        text->set_anchor(engine::TextAnchor::LowerCenter);
        text->set_editable(false);
        text->set_color(color);
        text->Update();
        captionHeight = text->textBounds().size().y;
        text->set_offset({0, -captionHeight, 0});
        text->Update();
    }
    if (kplIGui3dMesh* mesh = item->mesh()) {
        mesh->set_color(color);
        mesh->set_texture(oTexture);
    }
    m_mainDock->AddGui3dItem(button.get(), {0, m_mainDock->driverSize().y, 0}, {S.x, S.y + captionHeight, 0}, false);
    m_mainDock->ForceUpdate();
    button->onClickedCallback() += kpl::Bind(this, &kplRuvoScenePlantController::on_logout_clicked);
    m_logoutItem = item;
    return item;
}

void kplRuvoScenePlantController::on_logout_clicked(kplIGui3dButtonController*) { m_onLogoutCallback(*this); }

// Serves the dock and all tab strips. Entries that are null or no buttons fail the casts and are
// passed over.
void kplRuvoScenePlantController::on_selection_look(kplIGui3dListController* sender, kplIGui3dBaseController* selected,
                                                    kplIGui3dBaseController* lost) {
    if (auto* b = dynamic_cast<kplIGui3dButtonController*>(selected)) {
        b->set_selected(true);
        b->Update();
        // An entry with a selected picture shows its state by that picture, so the list's cursor
        // is turned off for it. One without such a picture needs the cursor to be seen as
        // selected.
        const bool cursor = b->textureSelected() == nullptr;
        if (sender) sender->set_cursorEnabled(cursor);
        // the cursor behind it marks the chosen entry: a tab strip's selection colour laid
        // over the icon as well would leave it light blue on blue
        if (cursor && b->item() && b->item()->mesh()) b->item()->mesh()->set_alphaColor({0, 0, 0, 0});
    }
    if (auto* b = dynamic_cast<kplIGui3dButtonController*>(lost)) {
        b->set_selected(false);
        b->Update();
    }
}

kplIGui3dTabListController*
kplRuvoScenePlantController::scene_add_tablist_to_item_maindock(kplIGui3dItem* oMainDockItem) {
    // Declared outside the try so that the error path can return it: null if the making failed,
    // otherwise the list as far as it was set up.
    kplControllerRef<kplIGui3dTabListController> tabs;
    try {
        if (!oMainDockItem) throw kpl::kplException(kpl::EError::InvalidPointer, "no main dock item");
        tabs = Make<kplIGui3dTabListController>(kplGui3dSystem::Create3dTabList(false));
        kplIGui3dItem* item = tabs->item();
        item->set_layer(kplGui3dSystem::layerNoBlurID());
        item->set_name("tabs_" + oMainDockItem->name());
        if (item->mesh()) item->mesh()->set_color(m_mainDockColor);
        tabs->set_tabsSize(m_tabsSize);
        if (m_parent) item->transform()->SetParent(m_parent, true);
        Vector3 p = oMainDockItem->transform()->position();
        p.z += 200;
        // A provisional place. scene_align_tab_to_screen sets x and y when the entry is chosen and
        // keeps just the depth given here. The size set next is provisional in the same way.
        item->transform()->set_position(p);
        tabs->set_size({1, 2, 0});
        tabs->set_tabContentCanvas(m_canvasTabContent);
        if (item->mesh()) item->mesh()->set_isTrasparent(true);
        if (kplIGui3dListController* strip = tabs->tabsList()) {
            kplIGui3dItem* si = strip->item();
            if (si->mesh()) si->mesh()->set_color(m_mainDockColor);
            strip->set_scrollHorizontal(true);
            const Vector3 sp = si->transform()->position();
            // The strip's depth follows the dock's: with the dock at 1 it is 1.5, while the cross
            // button lies at 0.5.
            si->transform()->set_position({sp.x, sp.y, m_mainDock->item()->transform()->position().z + 0.5f});
        }
        // The tab change has two handlers. This one slides the maps; the one added further down
        // brings the camera background and the navigator up to date.
        tabs->onTabChangeCallback() += kpl::Bind(this, &kplRuvoScenePlantController::scene_tab_item_change);
        tabs->ForceUpdate();
        // Each list starts hidden. A click on its dock entry or scene_set_navigator activates it
        // and hides the one before.
        item->set_isActive(false);
        if (auto* entry = dynamic_cast<kplIGui3dButtonController*>(oMainDockItem->controller()))
            entry->onClickedCallback() +=
                kpl::Bind(this, &kplRuvoScenePlantController::scene_maindock_item_onClickedCallback);
        // The dock entry's object is the key by which the click handler and scene_set_navigator
        // find the list. An entry without a pair here can be selected but shows no maps.
        m_mapTabs.emplace_back(engine::Handle<engine::SceneObject>(oMainDockItem->gameObject()), tabs);
        tabs->onTabChangeCallback() +=
            [this](kplIGui3dTabListController*, kplIGui3dBaseController* shown, kplIGui3dBaseController*) {
                scene_update_camera_background(shown);
                // The flag is false while scene_set_navigator runs, so a tab change made by the
                // program is not reported as one made by the user.
                scene_update_navigator(m_update_navigator_from_user);
            };
        if (kplIGui3dListController* strip = tabs->tabsList())
            strip->onSelectionChangeCallback() += kpl::Bind(this, &kplRuvoScenePlantController::on_selection_look);
        return tabs.get();
    } catch (const std::exception& e) {
        Log(e);
        return tabs.get();
    }
}

// The size argument is not used: the tab's size follows from the caption and the strip's height.
// Returns the tab's button, which scene_add_background_to_tab needs, or null after logging an
// error.
kplIGui3dBaseController* kplRuvoScenePlantController::scene_add_tab_to_tabList(
    kplIGui3dTabListController* oTabList, const std::string& name, const Vector3&, const Color& color,
    std::shared_ptr<engine::Texture2D> oTexture, std::shared_ptr<engine::Texture2D> oTextureSelected) {
    try {
        if (!oTabList) throw kpl::kplException(kpl::EError::InvalidPointer, "no tab list");
        auto button = Make<kplIGui3dButtonController>(kplGui3dSystem::Create3dButton());
        button->set_texture(oTexture);
        button->set_textureSelected(oTextureSelected);
        kplIGui3dItem* item = button->item();
        item->set_name(name);
        float w = 0, h = 0;
        if (kplIGui3dMeshText* text = button->text()) {
            text->set_text(name);
            text->set_fontSize(m_tabFontScale * kplGui3dSystem::fontSize());
            text->set_anchor(engine::TextAnchor::LowerCenter);
            text->set_editable(false);
            text->set_color(color);
            text->Update();
            const Vector3 b = text->textBounds().size();
            w = b.x;
            h = b.y;
            text->set_offset({0, -h, 0});
            text->Update();
        }
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_color(color);
            mesh->set_texture(oTexture);
        }
        const float t = oTabList->tabsSize().y;
        // the icon and its caption fill the strip's height
        oTabList->AddGui3dItem(button.get(), {std::max(w, t) + m_tab_space_length, 0, 0}, t != 0 ? 1 - h / t : 1);
        return button.get();
    } catch (const std::exception& e) {
        Log(e);
        return nullptr;
    }
}

void kplRuvoScenePlantController::scene_end() {
    // Connected at the very end, so that a change of the screen during the build does not lay out
    // a half-made scene. scene_destroy disconnects it.
    m_screenChanged = kpl::Stage::kplSystem::onScreenChangedCallback().Connect([this] { on_screen_change(); });
    if (m_mainDock) m_mainDock->ForceUpdate();
    m_onEndBuildCallback(*this);
    // Opens the first entry and its first tab. The listeners of the end callback run before this,
    // so they see the finished scene with this selection not yet made.
    scene_set_navigator(0, 0);
}

// Shows the tab list of the clicked dock entry. The list shown before is hidden first, so two
// lists are not active at the same time.
void kplRuvoScenePlantController::scene_maindock_item_onClickedCallback(kplIGui3dButtonController* oBtn) {
    try {
        if (m_currentTab && m_currentTab->item()) m_currentTab->item()->set_isActive(false);
        engine::SceneObject* clicked = oBtn && oBtn->item() ? oBtn->item()->gameObject() : nullptr;
        for (auto& [object, tabs] : m_mapTabs) {
            if (object.get() != clicked || !tabs) continue;
            m_currentTab = tabs.get();
            m_currentTab->item()->set_isActive(true);
            scene_align_tab_to_screen();
            if (kplIGui3dListController* strip = m_currentTab->tabsList())
                strip->SelectItemByIndex(std::max(0, strip->selectedIndex()));
            break;
        }
        if (m_currentTab && m_currentTab->tabsList()) m_currentTab->tabsList()->ForceUpdate();
        // Null stands for the map of the current list's selected tab.
        scene_update_camera_background(nullptr);
        scene_update_navigator(m_update_navigator_from_user);
    } catch (const std::exception& e) {
        Log(e);
    }
}

// Fits the current tab list into the view beside the dock. It reads the dock's position, so
// update_main_dock_transform has to run first when the layout changes.
void kplRuvoScenePlantController::scene_align_tab_to_screen() {
    if (!m_currentTab) return;
    const float W = m_mainDockSize.x, T = m_tabsSize.y;
    const Vector3 D = view_delta();
    kplIGui3dItem* item = m_currentTab->item();
    m_currentTab->set_size(m_mainDockVisible ? Vector3{D.x - W, D.y, 1} : Vector3{D.x, D.y, 1});
    float x = view_min().x;
    // Holds for a hidden dock as well, because that one lies outside by its own width. With the
    // view starting at -1.6 and a dock of 0.3, a shown dock gives -1.6 + 0.3 = -1.3 and a hidden
    // one -1.9 + 0.3 = -1.6.
    if (!m_mainDockFlip && m_mainDock) x = m_mainDock->item()->transform()->position().x + W;
    float y;
    // The list's origin is the top of its strip, and the content is placed relative to it. Strip
    // at the top: origin 1, content 0.2 lower for a strip of 0.2. Strip at the bottom: origin
    // -0.8, content 1.8 higher, which is 1, the top of the view.
    if (!m_tabFlip) {
        m_currentTab->set_driverLocalPosition({0, -T, 0});
        y = 1;
    } else {
        m_currentTab->set_driverLocalPosition({0, 2 - T, 0});
        y = T - 1;
    }
    // out of view: a strip at the top goes up by its height, one at the bottom down (the
    // content then starts at the top edge, where its centring expects it)
    if (!m_tabVisible) y += m_tabFlip ? -T : T;
    const float z = item->transform()->position().z;
    item->transform()->set_position({x, y, z});
    m_currentTab->ForceUpdate();
    if (kplIGui3dListController* strip = m_currentTab->tabsList()) {
        // With the dock hidden the strip spans the view but leaves the cross button's
        // corner to it (the strip would otherwise cover it); beside the dock the corner
        // lies outside the strip already.
        kplIGui3dItem* si = strip->item();
        const Vector3 lp = si->transform()->localPosition();
        float stripX = 0;
        if (!m_mainDockVisible) {
            stripX = m_mainDockFlip ? 0 : W;
            strip->set_size({std::max(0.0f, D.x - W), strip->size().y, strip->size().z});
        }
        si->transform()->set_localPosition({stripX, lp.y, lp.z});
        strip->ForceUpdate();
    }
}

// Gives a map its resting place in the free room, relative to the content's origin.
// scene_tab_item_change takes this place as the end of the slide, so it has to be called before
// the slide is set up.
void kplRuvoScenePlantController::scene_center_tab_content_onselect(kplIGui3dBaseController* selected) {
    if (!selected || !selected->item()) return;
    kplIGui3dItem* item = selected->item();
    const Vector3 D = view_delta();
    const float F = m_mainDockVisible ? D.x - m_mainDockSize.x : D.x;
    const Vector3 size = item->size();
    // Half of the spare width; negative if the map is wider than the room.
    const float d = (F - size.x) / 2;
    float x = d;
    // A map that is too wide is set against the dock's edge, and the rest is reached by panning.
    // Example: room 2.9 and map 3.2 give d -0.15. With the dock on the left x is 0; with the dock
    // on the right x is -0.3, so the map's right edge falls on 2.9.
    if (d < 0) x = m_mainDockFlip ? 2 * d : 0;
    float y = 0;
    if (!m_tabVisible) {
        // With the strip hidden, the map is centred over the full height: a map 1.8 high in a view
        // of 2 goes down by 0.1. With the strip visible it starts directly at the content's
        // origin.
        y = -(D.y - size.y) / 2;
        // With a hidden strip at the bottom, the list has moved down by the strip's height, and
        // the content with it. Adding the height brings the map back up to where the centring
        // counts from.
        if (m_tabFlip) y += m_tabsSize.y;
    }
    const float z = item->transform()->localPosition().z;
    item->transform()->set_localPosition({x, y, z});
    // Undoes a zoom that the user's gestures left on the map.
    item->transform()->set_localScale({1, 1, 1});
}

// Slides the old map out and the new one in. A higher index moves everything to the left and a
// lower one to the right, as if the maps lay side by side.
void kplRuvoScenePlantController::scene_tab_item_change(kplIGui3dTabListController* sender,
                                                        kplIGui3dBaseController* selected,
                                                        kplIGui3dBaseController* lost) {
    try {
        kplIGui3dListController* strip = sender ? sender->tabsList() : nullptr;
        const int s = strip ? strip->selectedIndex() : 0;
        const int l = strip ? strip->lastIndex() : 0;
        const Vector3 vmin = view_min(), vmax = view_max();
        // If the same map is reported as lost and selected, it is not sent out, since the part
        // below brings it in.
        if (lost && lost != selected && lost->item()) {
            kplIGui3dItem* item = lost->item();
            item->set_isActive(true);
            item->transform()->set_localScale({1, 1, 1});
            const Vector3 p = item->transform()->position();
            // Either end lies fully outside the view: on the left by the map's own width, on the
            // right at the view's edge.
            const float endX = s > l ? vmin.x - item->size().x : vmax.x;
            if (kplAnimator* anim = item->animator()) {
                kplIAnimatorPosition* pos = anim->kplIAnimatorPosition();
                pos->Stop();
                pos->set_start(p);
                pos->set_end({endX, p.y, p.z});
                // Removes the end handler of an earlier slide, which would otherwise run at the
                // end of this one too.
                pos->onEndCallback().Clear();
                engine::Handle<engine::SceneObject> object(item->gameObject());
                // The map is switched off only when it has left the view; until then it has to
                // stay active to be seen moving.
                pos->onEndCallback() += [object](auto&&...) {
                    if (engine::SceneObject* o = object.get()) o->set_active(false);
                };
                pos->Start();
            }
        }
        if (!selected || !selected->item()) return;
        kplIGui3dItem* item = selected->item();
        scene_center_tab_content_onselect(selected);
        const Vector3 centred = item->transform()->position();
        // If the index has not changed, as on the first selection, tab 0 comes from the left and
        // any other tab from the right.
        const bool fromRight = s > l || (s == l && l >= 1);
        const float startX = fromRight ? vmax.x : vmin.x - item->size().x;
        if (kplAnimator* anim = item->animator()) {
            kplIAnimatorPosition* pos = anim->kplIAnimatorPosition();
            pos->Stop();
            // Important when the user returns to a map that is still sliding out: its old end
            // handler would switch the map off once it has arrived.
            pos->onEndCallback().Clear();
            pos->set_start({startX, centred.y, centred.z});
            pos->set_end(centred);
            // the slide's ease stops short of its end by a part that follows the frames'
            // durations: the map comes to rest exactly where it belongs
            engine::Handle<engine::SceneObject> object(item->gameObject());
            // The animator position belongs to the map's object, so it is used only after the
            // handle has shown that the object still exists.
            pos->onEndCallback() += [object, pos](auto&&...) {
                if (engine::SceneObject* o = object.get()) o->transform().set_position(pos->end());
            };
            // Moved to the start before the slide begins, because the centring above has already
            // put the map at its end position, where it could otherwise flash up.
            item->transform()->set_position({startX, centred.y, centred.z});
            pos->Start();
        }
    } catch (const std::exception& e) {
        Log(e);
    }
}

std::string kplRuvoScenePlantController::navigator_text(int x, int y) const {
    // Completes the JSON text that m_navigatorRanges begins, so that member has to supply the
    // opening brace and a comma after anything it contains. Indices are sent counted from 1: x 2
    // and y 1 end in "y":"2","x":"3"}, the form that DispatchData reads.
    return m_navigatorRanges + "\"y\":\"" + std::to_string(y + 1) + "\",\"x\":\"" + std::to_string(x + 1) + "\"}";
}

void kplRuvoScenePlantController::scene_update_navigator(bool bUser) {
    // x is the tab in the current strip and y the entry in the dock; -1 means that there is none.
    const int x = m_currentTab && m_currentTab->tabsList() ? m_currentTab->tabsList()->selectedIndex() : -1;
    const int y = m_mainDock ? m_mainDock->selectedIndex() : -1;
    // Listeners hear of real changes only. The new position is stored before they are called, so a
    // listener that asks for the same position again does not start another round.
    if (x != static_cast<int>(m_navigatorPosition.x) || y != static_cast<int>(m_navigatorPosition.y)) {
        m_navigatorPosition = {static_cast<float>(x), static_cast<float>(y), m_navigatorPosition.z};
        m_onNavigatorChangeCallback(*this, bUser, x, y);
    }
    // Outside the test above: the logic gets the message on each call, even if the position has
    // stayed the same.
    try {
        if (m_client && m_client->driver().isReady() && m_logicShellCallback)
            m_client->driver().logic().SendMessage(m_logicShellCallback->uid(), "navigator_change",
                                                   navigator_text(x, y), false, "", 0);
    } catch (const std::exception& e) {
        Log(e);
    }
}

void kplRuvoScenePlantController::on_navigator_change(kplIRuvoScenePlantController&, bool bUser, int x, int y) {
    try {
        // Only moves by the user are written to the navigator parameters. A move that came in as a
        // value of such a parameter is thus not sent back, which would let two clients answer each
        // other without end.
        if (!bUser || !m_client || !m_client->driver().isReady()) return;
        const std::string text = navigator_text(x, y);
        for (std::uint32_t id : m_uiNavigatorRuvoSids)
            m_client->driver().tav().SendParameterValueAsString(id, text, false);
    } catch (const std::exception& e) {
        Log(e);
    }
}

// Selects dock entry y and its tab x from the program: at the end of the build, from a navigator
// frame or from a gesture. Nothing happens if that position is already current or there is no
// dock.
void kplRuvoScenePlantController::scene_set_navigator(int x, int y) {
    if ((static_cast<int>(m_navigatorPosition.x) == x && static_cast<int>(m_navigatorPosition.y) == y) || !m_mainDock)
        return;
    // Read by the tab change handler while the selections below are made. It is set back after the
    // catch block, so an exception does not leave later clicks marked as made by the program.
    m_update_navigator_from_user = false;
    try {
        const int count = static_cast<int>(m_mainDock->children().size());
        int entry = std::max(0, y);
        // The dock's last child is the logout item, which must not be opened as a plant entry.
        // With three entries and the logout item, count is 4 and a request for entry 5 gives 2.
        if (entry >= count - 1) entry = count - 2;
        // a dock of the logout item alone, or of nothing: the first child
        entry = std::max(entry, std::min(0, count - 1));
        m_mainDock->SelectItemByIndex(entry);
        kplIGui3dBaseController* selected = m_mainDock->selectedItem();
        if (m_currentTab && m_currentTab->item()) m_currentTab->item()->set_isActive(false);
        engine::SceneObject* object = selected && selected->item() ? selected->item()->gameObject() : nullptr;
        for (auto& [obj, tabs] : m_mapTabs) {
            if (!object || obj.get() != object || !tabs) continue;
            m_currentTab = tabs.get();
            m_currentTab->item()->set_isActive(true);
            scene_align_tab_to_screen();
            if (kplIGui3dListController* strip = m_currentTab->tabsList()) {
                const int n = static_cast<int>(strip->children().size());
                // A tab beyond the last becomes the last, and a strip without tabs gives 0.
                const int tab = std::max(0, std::min(x, n - 1));
                strip->SelectItemByIndex(tab);
                strip->ForceUpdate();
                // The tab really chosen is stored below instead of the one asked for, so the next
                // gesture counts from what is shown: with three tabs a request for 7 is kept as 2.
                x = tab;
            }
            break;
        }
        scene_update_camera_background(nullptr);
        m_navigatorPosition = {static_cast<float>(x), static_cast<float>(entry), m_navigatorPosition.z};
    } catch (const std::exception& e) {
        Log(e);
    }
    m_update_navigator_from_user = true;
}

// Each gesture moves one step, 1 and 2 through the dock's entries, 3 and 4 through the tabs. The
// ends need no test, because scene_set_navigator limits both numbers.
void kplRuvoScenePlantController::on_gesture_broadcast(kplGestureCallbacks*, kplGestureCallbacks::EGesture eGesture) {
    const int x = static_cast<int>(m_navigatorPosition.x), y = static_cast<int>(m_navigatorPosition.y);
    switch (static_cast<int>(eGesture)) {
    case 1: scene_set_navigator(x, y + 1); break;
    case 2: scene_set_navigator(x, y - 1); break;
    case 3: scene_set_navigator(x - 1, y); break;
    case 4: scene_set_navigator(x + 1, y); break;
    default: break;
    }
}

// The order matters: the dock is placed first, the tab list is then aligned to the dock's
// position, and the map is centred in the list. The mode is set again last, so that the "REC"
// loader moves with the cross button.
void kplRuvoScenePlantController::on_screen_change() {
    try {
        update_main_dock_transform();
        if (m_currentTab) {
            scene_align_tab_to_screen();
            kplIGui3dListController* strip = m_currentTab->tabsList();
            kplIGui3dBaseController* tab = strip ? strip->selectedItem() : nullptr;
            if (!tab) return;
            scene_center_tab_content_onselect(m_currentTab->Get3dItemTab(tab));
        }
        scene_update_camera_background(nullptr);
        SetStateMode(m_state);
    } catch (const std::exception& e) {
        Log(e);
    }
}

// ---------------------------------------------------------------- maps

kplIGui3dItem* kplRuvoScenePlantController::scene_add_background_to_tab(
    kplIGui3dTabListController* oTabList, kplIGui3dBaseController* oTab, const std::string& name, const Color& color,
    bool bTrasparent, bool bVisible, std::shared_ptr<engine::Texture2D> oTexture, bool bGesturable) {
    // The item made last is returned on an error: null if nothing was made, otherwise the
    // background, or its picture if that had already been created. An item returned is therefore
    // no proof that everything succeeded.
    kplIGui3dItem* last = nullptr;
    try {
        if (!oTabList || !oTab) throw kpl::kplException(kpl::EError::InvalidPointer, "no tab");
        auto background = Make<kplIGui3dBaseController>(kplGui3dSystem::Create3dBackground());
        kplIGui3dItem* item = background->item();
        last = item;
        item->set_name(name);
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_color(color);
            mesh->set_isTrasparent(bTrasparent);
        }
        // Set up before the background is added to its tab, so that the size it gets there already
        // reaches the handler that fits the picture.
        item->onSizeChangedCallback() += [this](kplIGui3dItem* obj, auto&&...) { scene_tab_content_onChangeSize(obj); };
        if (oTexture) {
            auto picture = Make<kplIGui3dBaseController>(kplGui3dSystem::Create3dBackground());
            kplIGui3dItem* pi = picture->item();
            last = pi;
            pi->set_name(name + "_image");
            // The picture covers the map and would otherwise take the pointer events that the map
            // needs for panning and zooming.
            pi->set_isInteractive(false);
            if (kplIGui3dMesh* mesh = pi->mesh()) {
                mesh->set_color({1, 1, 1, 1});
                mesh->set_texture(oTexture);
                mesh->set_isTrasparent(!bVisible);
            }
            pi->transform()->SetParent(item->transform(), false);
            // Slightly in front of its own background. Later fitting changes x and y and keeps
            // this depth.
            pi->transform()->set_localPosition({0, 0, -0.1f});
            // Lets the size handler find the picture of a background. The keys are plain pointers,
            // and scene_destroy empties the table.
            m_mapBackgroundImage[item] = pi;
        }
        if (bGesturable) {
            // held by the handlers on the map's own objects, so it lives as long as they do
            auto m = std::make_shared<kplImageManipulatorCallbacks>();
            m->Init(item->gameObject());
            if (kplSelectable* selectable = item->selectable()) {
                selectable->onSelectionCallBack() +=
                    [m](const kplSelectionManager::SelectionDataPtr& d) { m->Parse(d); };
                // Events passed up by the components on the map are parsed too, so a drag that
                // begins on a component can still move the map.
                selectable->onChildrenNotify() += [m](const kplSelectionManager::SelectionDataPtr& d) { m->Parse(d); };
            }
            // A click on the tab starts the gestures afresh, so that the next one does not build
            // on the pan or zoom made before the map was centred again.
            if (auto* tab = dynamic_cast<kplIGui3dButtonController*>(oTab))
                tab->onClickedCallback() += [m](kplIGui3dButtonController*) { m->Reset(); };
            engine::Handle<engine::SceneObject> object(item->gameObject());
            // The slide of a tab change and the user's hand would both set the position, so the
            // slide is stopped as soon as the user moves the map.
            auto stopAnimator = [object] {
                if (engine::SceneObject* o = object.get())
                    if (auto* anim = o->GetComponent<kplAnimator>()) anim->kplIAnimatorPosition()->Stop();
            };
            m->onMoveCallback() += [object, stopAnimator](kplImageManipulatorCallbacks*, Vector3 p) {
                engine::SceneObject* o = object.get();
                if (!o) return;
                stopAnimator();
                // The depth is kept from the object and not taken from the gesture, so panning
                // cannot move a map in front of the strip or behind another layer.
                o->transform().set_position({p.x, p.y, o->transform().position().z});
            };
            auto transform = [object](Vector3 scale, engine::Quaternion rot, Vector3 p) {
                engine::SceneObject* o = object.get();
                if (!o) return;
                o->transform().set_localScale({scale.x, scale.y, o->transform().localScale().z});
                o->transform().set_rotation(rot);
                o->transform().set_position({p.x, p.y, o->transform().position().z});
            };
            m->onTransformCallback() +=
                [transform, stopAnimator](kplImageManipulatorCallbacks*, Vector3 s, engine::Quaternion r, Vector3 p) {
                    stopAnimator();
                    transform(s, r, p);
                };
            m->onStopCallback() += [transform](kplImageManipulatorCallbacks*, Vector3 s, engine::Quaternion r,
                                               Vector3 p) { transform(s, r, p); };
        }
        oTabList->AddGui3dItemToTab(background.get(), oTab);
        return item;
    } catch (const std::exception& e) {
        Log(e);
        return last;
    }
}

void kplRuvoScenePlantController::scene_tab_content_onChangeSize(kplIGui3dItem* oObj) {
    auto it = m_mapBackgroundImage.find(oObj);
    // Backgrounds without a picture are not in the table. Before a tab list has been chosen there
    // is no current tab, and the picture is left as it is.
    if (it == m_mapBackgroundImage.end() || !m_currentTab) return;
    scene_update_tab_image_transform(oObj, it->second);
}

void kplRuvoScenePlantController::scene_update_tab_image_transform(kplIGui3dItem* oBackground, kplIGui3dItem* oImage) {
    if (!oBackground || !oImage || !oImage->mesh() || !oImage->mesh()->texture()) return;
    const std::shared_ptr<engine::Texture2D> t = oImage->mesh()->texture();
    const Vector3 bg = oBackground->size();
    const Vector3 L =
        kplMathUtility::LetterBox(bg, {static_cast<float>(t->width()), static_cast<float>(t->height()), 0});
    // Starts from the present position, so the depth set at creation is kept and just the axis
    // with spare room is changed.
    Vector3 p = oImage->transform()->localPosition();
    // Centres the picture on the axis that it does not fill. On a background of 3.2 by 1.8, a
    // fitted size of 2.4 by 1.8 gives x 0.4, and one of 3.2 by 1.6 gives y -0.1. y is negative
    // because positions count downwards from the top edge.
    if (L.x != bg.x)
        p.x = (bg.x - L.x) / 2;
    else
        p.y = -(bg.y - L.y) / 2;
    oImage->transform()->set_localPosition(p);
    oImage->set_size(L);
}

// Places a component on its map, converting the project's canvas pixels into view units.
// scene_begin must have set both canvas sizes. An error is logged and leaves the component as far
// as it had been placed.
void kplRuvoScenePlantController::scene_add_component_to_tab_background(
    kplIGui3dItem* oTabBackground, kplIGui3dButtonController* oItem, const Vector2& pixelPosition,
    const Vector2& pixelSize, float scaleFactor, float scaleFactorWidth, float scaleFactorHeight, float depth) {
    try {
        if (!oTabBackground || !oItem || !oItem->item())
            throw kpl::kplException(kpl::EError::InvalidPointer, "no item");
        const Vector2 C = m_canvasTabContent, P = m_canvasPixelSize;
        if (P.x == 0 || P.y == 0) throw kpl::kplException(kpl::EError::Failed, "no canvas");
        kplIGui3dItem* item = oItem->item();
        // Made a child first, so that the position set below counts from the map's corner and the
        // component moves and scales with the map.
        item->transform()->SetParent(oTabBackground->transform(), false);
        item->set_size({C.x * pixelSize.x / P.x * scaleFactor * scaleFactorWidth,
                        C.y * pixelSize.y / P.y * scaleFactor * scaleFactorHeight, 0});
        // Pixels count downwards and view units upwards, hence the minus sign. Example: content of
        // 3.2 by 1.8 for a canvas of 1600 by 900 puts pixel 400, 300 at 0.8, -0.6. The scale
        // factors change the size only, not this position.
        item->transform()->set_localPosition({C.x * pixelPosition.x / P.x, -(C.y * pixelPosition.y / P.y), depth});
        // Panning the map with the pointer on a component must not also press the component.
        if (kplSelectionCallbacks* callbacks = item->selectionCallbacks()) callbacks->set_lostClickIfDragged(true);
    } catch (const std::exception& e) {
        Log(e);
    }
}

// Makes the camera's background suit the shown map. With null, the map of the current list's
// selected tab is looked up; if there is none, the background stays as it is.
void kplRuvoScenePlantController::scene_update_camera_background(kplIGui3dBaseController* selected) {
    if (!selected) {
        if (!m_currentTab || !m_currentTab->tabsList()) return;
        kplIGui3dBaseController* tab = m_currentTab->tabsList()->selectedItem();
        if (!tab) return;
        selected = m_currentTab->Get3dItemTab(tab);
    }
    if (!selected || !selected->item()) return;
    if (m_mainDock) kplGui3dSystem::SetBlurredBackground(*m_mainDock->item());
    if (m_currentTab && m_currentTab->tabsList())
        kplGui3dSystem::SetBlurredBackground(*m_currentTab->tabsList()->item());
    kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    kplIGui3dImageProController* bg = camera ? camera->background() : nullptr;
    kplIGui3dMesh* mesh = selected->item()->mesh();
    if (!bg || !mesh) return;
    // A transparent map lets the project's background picture and the skin's colours show through.
    // An opaque one fills the whole view with its own colour, so that the areas beside the map do
    // not stand out.
    if (mesh->isTrasparent()) {
        if (kplIGui3dSkinPro* skin = Skin()) {
            bg->set_backgroundColor(skin->backgroundColor());
            bg->set_imageColor(skin->backgroundSceneColor());
        }
        bg->set_image(m_textureBackground);
    } else {
        bg->set_imageColor(mesh->color());
        bg->set_backgroundColor(mesh->color());
        bg->set_image(nullptr);
    }
}

// ---------------------------------------------------------------- cross button

void kplRuvoScenePlantController::build_cross_button() {
    m_logo = Make<kplIGui3dButtonProController>(kplGui3dSystem::Create3d("Create3dButtonPro"));
    m_logo->item()->set_name("logo");
    m_logo->set_label("");
    // The logo lies over the cross button and would otherwise take its clicks.
    m_logo->item()->set_isInteractive(false);
    m_crossButton = Make<kplIGui3dButtonProController>(kplGui3dSystem::Create3d("Create3dButtonPro"));
    kplIGui3dItem* cross = m_crossButton->item();
    cross->set_name("m_crossButton");
    m_crossButton->set_label("");
    if (kplIGui3dMesh* mesh = cross->mesh()) {
        mesh->set_texture(nullptr);
        // A first colour only: update_main_dock_transform sets the one that is seen, before the
        // button is shown.
        mesh->set_color({1, 0, 0, 1});
    }
    kplIGui3dItem* logo = m_logo->item();
    logo->transform()->SetParent(cross->transform(), false);
    logo->transform()->set_localPosition({0, 0, -0.01f});
    kplIGui3dSkinPro* skin = Skin();
    if (skin && skin->icons() && logo->mesh()) {
        // The first two numbers of the cell are its size in the atlas, the last two its offset.
        // The texture itself is set by the state handler below.
        const engine::Vector4 cell = skin->icons()->Get("logo");
        logo->mesh()->set_textureSize({cell.x, cell.y});
        logo->mesh()->set_textureOffset({cell.z, cell.w});
    }
    m_logo->onGfxStateCallback() += [](kplIGui3dButtonProController*, kplGui3dButtonProControllerEGfxState) {};
    // The handlers hold a copy of this reference and not the controller, and they test it on each
    // call, since the logo may be gone by then.
    kplControllerRef<kplIGui3dButtonProController> logoRef = m_logo;
    m_crossButton->onGfxStateCallback() +=
        [logoRef](kplIGui3dButtonProController*, kplGui3dButtonProControllerEGfxState state) {
            kplIGui3dButtonProController* l = logoRef.get();
            kplIGui3dSkinPro* s = Skin();
            if (!l || !l->item() || !l->item()->mesh()) return;
            kplIGui3dMesh* mesh = l->item()->mesh();
            // State 0 takes the selected icons in the selection colour, state 1 the normal icons
            // in white, and state 3 makes the logo invisible by an alpha of 0. State 2 changes
            // nothing and skips the text update as well.
            switch (static_cast<int>(state)) {
            case 0:
                if (s && s->iconsSelected()) mesh->set_texture(s->iconsSelected()->texture());
                if (s) mesh->set_color(s->selectionColor());
                break;
            case 1:
                if (s && s->icons()) mesh->set_texture(s->icons()->texture());
                mesh->set_color({1, 1, 1, 1});
                break;
            case 2: return;
            case 3: mesh->set_color({1, 1, 1, 0}); break;
            default: break;
            }
            if (l->text()) l->text()->Update();
        };
    cross->onSizeChangedCallback() += [logoRef](kplIGui3dItem*, const Vector3& size, auto&&...) {
        kplIGui3dButtonProController* l = logoRef.get();
        if (!l || !l->item() || size.y == 0) return;
        const float a = size.x / size.y;
        // Keeps the logo square on a button of any shape. A button of 0.3 by 0.2 has a ratio of
        // 1.5, so the width is scaled by 0.667 and the logo shows as 0.2 by 0.2. A button without
        // height is passed over above, because the ratio would divide by zero.
        if (l->item()->mesh()) l->item()->mesh()->set_scale(a >= 1 ? Vector3{1 / a, 1, 1} : Vector3{1, a, 1});
        l->item()->set_size(size);
    };
    m_crossButton->onClickedCallback() += [this](kplIGui3dButtonProController*) { ShowInformation(); };
    m_crossButton->Update();
    // There is nothing to show before a project is built; scene_begin brings the button in through
    // update_main_dock_transform.
    cross->set_isActive(false);
}

// Without a client the headings still appear, with empty values behind them.
std::string kplRuvoScenePlantController::InformationText() const {
    std::string version, name, serial, address;
    if (m_client) {
        kpl::Ruvo::DriverTav& d = m_client->driver();
        version = d.version();
        name = d.connectionName();
        serial = d.serial();
        address = d.connectionAddress();
    }
    return std::string("TAV Remote:\n") + "v." + kplLoginVersion::VERSION + "\n\nTAV Server:\nv." + version + "\n" +
           name + "\nSerial " + serial + "\nConnection IP " + address + "\n";
}

void kplRuvoScenePlantController::ShowInformation() {
    try {
        auto info = Make<kplIGui3dButtonProController>(kplGui3dSystem::Create3d("Create3dButtonPro"));
        // Kept so that Term can destroy a panel that is still open.
        m_infoView = info;
        kplIGui3dItem* item = info->item();
        item->set_name("info_view");
        item->set_isInteractive(false);
        if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_isTrasparent(true);
        info->set_label(InformationText());
        // The button's own state handlers are removed first, so that the one added below alone
        // decides how the panel looks in any state.
        info->onGfxStateCallback().Clear();
        info->onGfxStateCallback() += [](kplIGui3dButtonProController* sender, kplGui3dButtonProControllerEGfxState) {
            kplIGui3dSkinPro* skin = Skin();
            if (skin && sender->text()) sender->text()->set_color(skin->textColor());
        };
        // in front of the dock and the tab strip, which lie on the layer without blur;
        // the modal region follows it there
        item->set_layer(kplGui3dSystem::layerNoBlurID());
        item->AlignToScreen(kplAlignUtility::EMode::Center);
        info->Update();
        item->Show(true, true, 0, true);
        const Vector3 p = item->transform()->position();
        // Set after the alignment and the showing, which have settled x and y; just the depth is
        // replaced.
        item->transform()->set_position({p.x, p.y, -9});
        // Term may destroy the panel before the modal region calls back. The handle then gives
        // null and nothing is destroyed twice.
        engine::Handle<engine::SceneObject> panel(item->gameObject());
        kplGui3dSystem::ShowModalRegionUnder(*item, true, false, [panel] {
            if (engine::SceneObject* obj = panel.get()) obj->Destroy();
        });
    } catch (const std::exception& e) {
        Log(e);
    }
}
