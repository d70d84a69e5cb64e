/*
 * Shows a MapTemplate node as live widgets, either on a canvas built at construction or in a
 * centred pop-up built on demand. Both routes run the same chain: build_children walks the node's
 * components, place_child guards one child, and CreateGfxComponent hands the making to the child
 * table with callbacks that file the controller and set its text scale. The usePopup flag picks
 * which controller list, scale set and canvas that chain works on. Node signals and taps come in
 * through scoped connections held as members. Every teardown path drops the text-scale steps
 * before the controllers, because the steps hold plain pointers to the children's widgets.
 */
#include "controllers/containers/mapTemplateMVController.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "engine/Color.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "link/ITavClientController.h"
#include "platform/LogText.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnSceneIcons.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/containers/kplIGui3dTavMapTemplateProController.h"
#include "widgets/rows/kplIGui3dTavRowMapTemplateProController.h"

#include <exception>
#include <string>
#include <utility>

namespace {

using SG = kpl::Ruvo::SceneGraph;
using EViewMode = SG::EComponentGuiViewMode;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::NotFollowed,
                                                  vnDisplayMVController::EOptionsVariant::EditOnly};
// The design size of a template without one.
constexpr float kDefaultDesignSide = 100;
// How far each child lies in front of the one before it.
constexpr float kChildDepthStep = -0.005f;
// The design height the map-style text scale divides.
constexpr float kMapTextHeight = 1500;

// Destroys the scene object behind a widget. Each link of the chain is tested, so a null or
// half-built widget is accepted, which the failure paths below rely on.
void DestroyObject(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

engine::Color32 ToColor(const SG::ColorByte& c) { return engine::Color32(c.r, c.g, c.b, c.a); }

// Height of one screen pixel in the main camera's units, or 0 without a camera. The text-scale
// step takes 0 as a sign to leave the scale alone.
float CameraPixelHeight() {
    kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    return camera ? camera->pixelSize().y : 0.0f;
}

// A node without a scene counts as list style. A true result therefore also proves that scene() is
// set, and the map-style text scale uses the scene without a further test.
bool IsMapStyle(const SG::Base& node) { return node.scene() && node.scene()->isGuiMapStyle; }

// The list is emptied before the first Destroy runs, so code reached from a Destroy finds no
// controllers there and cannot destroy one twice.
void DestroyAll(mapTemplateMVController::Controllers& list) {
    mapTemplateMVController::Controllers controllers = std::move(list);
    list.clear();
    for (auto& controller : controllers)
        if (controller) controller->Destroy();
}

} // namespace

void mapTemplateMVController::TextScales::Apply() const {
    for (const auto& step : apply)
        if (step) step();
}

engine::Vector2 mapTemplateMVController::DesignSize(const MapTemplate& node) {
    const auto& size = node.ContainerSize();
    if (!size) return {kDefaultDesignSide, kDefaultDesignSide};
    return {static_cast<float>(size->w), static_cast<float>(size->h)};
}

engine::Vector2 mapTemplateMVController::DesignPosition(const MapTemplate& node) {
    const auto& at = node.ContainerPosition();
    if (!at) return {0, 0};
    return {static_cast<float>(at->x), static_cast<float>(at->y)};
}

// The subtraction is done in 64 bits, so coordinates far apart cannot overflow before the
// conversion to float. With the container at (40, 20), a child at (100, 50) and index 2, the
// result is (60, 30, -0.015).
engine::Vector3 mapTemplateMVController::ChildPlace(const MapTemplate& node, const Node& child, std::size_t index) {
    const SG::PositionPx origin = node.ContainerPosition().value_or(SG::PositionPx{});
    const std::int64_t dx = static_cast<std::int64_t>(child.position.x) - origin.x;
    const std::int64_t dy = static_cast<std::int64_t>(child.position.y) - origin.y;
    return {static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(index + 1) * kChildDepthStep};
}

// When both widgets are passed the canvas wins and the row is dropped, so at most one of m_canvas
// and m_row is set. A null node is accepted, but then only the reload handler is connected and no
// children are built.
mapTemplateMVController::mapTemplateMVController(MapTemplate* node, kpl::Ruvo::ITavClientController* tav,
                                                 kplIGui3dTavMapTemplateProController* canvas,
                                                 kplIGui3dTavRowMapTemplateProController* row, Resources* resources,
                                                 vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, node, tav,
                            canvas ? static_cast<kplIGui3dBaseController*>(canvas)
                                   : static_cast<kplIGui3dBaseController*>(row),
                            sceneController),
      m_canvas(canvas), m_row(canvas ? nullptr : row), m_resources(resources) {
    if (node) {
        // This throw comes before the try block: nothing has been connected or built yet, so there
        // is nothing to undo.
        if (node->icons.empty()) throw kpl::kplException(kpl::EError::OutOfRange, "the map template has no icon");
        m_tmpIcon = node->icons.front();
    }
    // A constructor that throws never gets its destructor run, so the handler at the end has to
    // call Destroy itself before passing the exception on.
    try {
        follow_reload([this] { OpenCenterMode(false); });
        if (m_canvas && node) {
            follow_behaviour();
            compute_behaviour();
            // The design size has to be on the canvas before the children are built, since their
            // text-scale steps read it back through CanvasSize.
            m_canvas->set_CanvasSize(DesignSize(*node));
            m_canvas->set_CanvasPosition(DesignPosition(*node));
            if (node->BackgroundColor()) m_canvas->set_CanvasColor(ToColor(*node->BackgroundColor()));
            if (node->BorderColor()) m_canvas->set_BorderColor(ToColor(*node->BorderColor()));
            const bool mapStyle = IsMapStyle(*node);
            m_closeConnection =
                m_canvas->onCloseClicked().Connect([this](kplIGui3dTavMapTemplateProController* sender) {
                    // Style and trigger state are read at the time of the tap, not captured at
                    // construction. In list style, or for a trigger, the tap does nothing.
                    const MapTemplate* n = MapTemplateNode();
                    if (!n || !IsMapStyle(*n) || n->IsTrigger() || !sender || !sender->item()) return;
                    sender->item()->set_isActive(false);
                });
            m_overlayConnection = m_canvas->onOverlayClicked().Connect([this](kplIGui3dTavMapTemplateProController*) {
                if (MapTemplate* n = MapTemplateNode()) n->OpenMapTemplate();
            });
            if (kplIGui3dItem* item = m_canvas->item())
                m_screenConnection = item->onScreenChangedCallback().Connect([this](float, float) {
                    const MapTemplate* n = MapTemplateNode();
                    if (!n || IsMapStyle(*n)) return;
                    // The height goes first because the text steps measure the canvas; in the
                    // other order they would scale to the old height.
                    set_canvas_height();
                    m_textScale.Apply();
                });
            build_children(*m_canvas, false);
            kplIGui3dItem* item = m_canvas->item();
            kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
            if (mapStyle) {
                if (mesh) {
                    mesh->set_color(engine::Color::clear());
                    mesh->set_isEmpty(true);
                    mesh->Update();
                }
                const bool trigger = node->IsTrigger();
                // Without a show component neither handler is connected, so the node's open
                // request is ignored too. A trigger listens to the component's value but not to
                // open requests.
                if (SG::Base* show = node->ShowComponent()) {
                    m_showConnection = show->onValueChangeCallback().Connect([this](Node* sender, EChanger changer) {
                        onShowComponentValueChangeCallback(sender, changer);
                    });
                    if (!trigger)
                        m_openConnection = node->onOpenSelected().Connect([this] { OpenMapTemplateFromDelegate(); });
                }
                // Hiding waits until the children have been built and placed on the canvas.
                if (!trigger && item) item->set_isActive(false);
                m_canvas->set_isReadOnly(trigger);
            } else {
                m_canvas->set_roundedCorner(false);
                // the margins beside the fitted design in the border colour
                if (mesh) {
                    mesh->set_color(node->BorderColor() ? engine::Color(ToColor(*node->BorderColor()))
                                                        : engine::Color(0, 0, 0, 1));
                    mesh->set_isEmpty(false);
                    mesh->Update();
                }
                set_canvas_height();
            }
        } else if (m_row && node) {
            m_rowConnection = m_row->onMapTemplatePopUpClick().Connect(
                [this](kplIGui3dTavRowMapTemplateProController*) { OpenCenterMode(true); });
        }
        if (m_canvas) m_canvas->Update();
    } catch (...) {
        // nothing made here outlives the failed construction
        Destroy();
        throw;
    }
}

// Destroy is called here because on_destroy no longer resolves to this class once the base
// destructor runs.
mapTemplateMVController::~mapTemplateMVController() { Destroy(); }

// The cast is sound because the constructor accepts nothing but a MapTemplate for m_node. A null
// node stays null, so callers test the result.
SG::MapTemplate* mapTemplateMVController::MapTemplateNode() const { return static_cast<MapTemplate*>(m_node); }

// Turns the design height into camera units and keeps the current width. A design height of 600
// with a pixel height of 0.002 gives 1.2.
void mapTemplateMVController::set_canvas_height() {
    const MapTemplate* node = MapTemplateNode();
    kplIGui3dItem* item = m_canvas ? m_canvas->item() : nullptr;
    if (!node || !item) return;
    const engine::Vector3 size = item->size();
    item->set_size({size.x, DesignSize(*node).y * CameraPixelHeight(), 0});
}

kplIGui3dBaseController* mapTemplateMVController::CreateGfxComponent(Node* node, Resources* resources, bool usePopup) {
    const MapTemplate* own = MapTemplateNode();
    vnContainerChildren::Context context;
    context.tav = m_tav;
    context.sceneController = m_sceneController;
    context.ownResources = m_resources;
    context.tmpIcon = m_tmpIcon;
    // Takes ownership of the controller into the list that belongs to the target canvas.
    // place_child depends on new entries landing at the end of that list.
    context.list = [this, usePopup](std::unique_ptr<IBaseMVController> controller) {
        if (controller) (usePopup ? m_mvcPopupList : m_mvcList).push_back(std::move(controller));
    };
    context.endStep = [](kplIGui3dBaseController& widget) {
        if (kplIGui3dItem* item = widget.item()) item->set_eVisualStyle(kplGui3dItemEVisualStyle::IconStyle);
        widget.Update();
    };
    // Without a node the default side of 100 stands in for the design height.
    context.mapHSize = own ? DesignSize(*own).y : kDefaultDesignSide;
    // Map style: a fixed scale from the scene's canvas height. Otherwise the scale
    // follows the size of the canvas that holds the child; a size of 0 leaves it.
    context.textScale = [this, usePopup](Node& child, kplIGui3dBaseController& widget, std::function<void(float)> set) {
        const MapTemplate* n = MapTemplateNode();
        if (!n || !set) return;
        if (IsMapStyle(*n)) {
            const float height = static_cast<float>(n->scene()->canvas.h);
            // With both scale factors at 1, a scene canvas 750 high gives 1500 / 750 = 2, and one
            // 3000 high gives 0.5. This is set once, with no step registered, so later size
            // changes do not alter it.
            if (height > 0) set(child.scaleFactor * n->scaleFactor * kMapTextHeight / height);
            return;
        }
        kplIGui3dItem* item = widget.item();
        if (!item) return;
        // The steps reach their canvas through this reference, asking it anew on each run and
        // doing nothing when it yields none.
        kplControllerRef<kplIGui3dTavMapTemplateProController> holder =
            usePopup ? m_popupCanvas : kplControllerRef<kplIGui3dTavMapTemplateProController>(m_canvas, nullptr);
        // The step keeps plain pointers to the child and its widget. It must therefore be dropped,
        // together with its connection, before the widget is destroyed.
        std::function<void()> apply = [holder, child = &child, widget = &widget, set] {
            kplIGui3dTavMapTemplateProController* canvas = holder.get();
            kplIGui3dButtonProController* inner = canvas ? canvas->canvas() : nullptr;
            kplIGui3dItem* innerItem = inner ? inner->item() : nullptr;
            const float pixel = CameraPixelHeight();
            const float design = canvas ? canvas->CanvasSize().y : 0.0f;
            const float height = innerItem ? innerItem->size().y : 0.0f;
            // Skips the division while any measure is missing or zero. Otherwise an inner height
            // of 0.6 at 0.002 per pixel is 300 pixels; against a design height of 600 that is 0.5,
            // so a child with scale factor 2 gets 1.0.
            if (height <= 0 || pixel <= 0 || design <= 0) return;
            set(child->scaleFactor * (height / pixel / design));
            widget->Update();
        };
        TextScales& scales = usePopup ? m_popupTextScale : m_textScale;
        // The connection takes its own copy of the step before the original is moved into the list
        // below. Swapping the two would let the handler copy a moved-from function.
        scales.connections.push_back(item->onSizeChangedCallback().Connect(
            [apply](kplIGui3dItem*, engine::Vector3, engine::Vector3) { apply(); }));
        scales.apply.push_back(std::move(apply));
        // The step is registered but not called directly here; it runs on a size change of the
        // widget or through TextScales::Apply.
        widget.Update();
    };
    return vnContainerChildren::Create(ChildTable(), node, resources, context);
}

void mapTemplateMVController::build_children(kplIGui3dTavMapTemplateProController& canvas, bool usePopup) {
    const MapTemplate* node = MapTemplateNode();
    if (!node) return;
    const std::vector<Node*> children = node->Components();
    // A null child is skipped but still uses up its index, so the depths of the later children do
    // not shift.
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i]) place_child(canvas, *children[i], i, usePopup);
}

void mapTemplateMVController::place_child(kplIGui3dTavMapTemplateProController& canvas, Node& child, std::size_t index,
                                          bool usePopup) {
    Controllers& list = usePopup ? m_mvcPopupList : m_mvcList;
    // Remembers the list's length, so a failure removes just the controllers added for this child
    // and leaves those of earlier children.
    const std::size_t listed = list.size();
    kplIGui3dBaseController* widget = nullptr;
    try {
        // the child's design size is its first icon's
        const Icon& icon = vnSceneIcons::At(child, 0);
        // The icon is looked up first, so a child without one fails before any widget or
        // controller exists for it.
        widget = CreateGfxComponent(&child, m_resources, usePopup);
        if (!widget) return;
        widget->Update();
        canvas.addItemToList(widget, ChildPlace(*MapTemplateNode(), child, index),
                             {static_cast<float>(icon.size.w), static_cast<float>(icon.size.h), 0});
    } catch (const std::exception& e) {
        // what was made for the child goes, its controller first
        while (list.size() > listed) {
            std::unique_ptr<IBaseMVController> controller = std::move(list.back());
            list.pop_back();
            if (controller) controller->Destroy();
        }
        // If CreateGfxComponent itself threw, widget is still null and this call does nothing.
        DestroyObject(widget);
        kpl::Console::WriteLine("map template " + (m_node ? platform::EscapeLogText(m_node->name) : std::string()) +
                                ": the child " + platform::EscapeLogText(child.name) + " is left out: " + e.what());
    }
}

// Covers the canvas's own children; those of an open pop-up are left alone. The scale steps go
// first because they point at the widgets.
void mapTemplateMVController::Clean() {
    m_textScale = {};
    DestroyAll(m_mvcList);
}

// Needs a canvas, so in the row presentation the request has no effect. In view mode Center the
// canvas keeps its current visibility and the pop-up opens instead.
void mapTemplateMVController::OpenMapTemplateFromDelegate() {
    const MapTemplate* node = MapTemplateNode();
    if (!m_canvas || !node) return;
    if (node->viewMode == EViewMode::Center) {
        OpenCenterMode(true);
        return;
    }
    if (kplIGui3dItem* item = m_canvas->item()) item->set_isActive(true);
}

void mapTemplateMVController::onShowComponentValueChangeCallback(Node* sender, EChanger changer) {
    if (!isValid() || !sender) return;
    // A change from the server can only open the template: a pulse value other than 1, or a
    // component that is not a pulse, is ignored. Such a change is not dispatched, so a server
    // value is not echoed back.
    if (changer == EChanger::Tav) {
        const auto* pulse = dynamic_cast<const SG::Pulse*>(sender);
        if (pulse && pulse->value() == 1) OpenMapTemplateFromDelegate();
    } else if (changer == EChanger::Model) {
        m_tav->DispatchNodeValue(sender);
    }
}

void mapTemplateMVController::OpenCenterMode(bool open) {
    if (!open) {
        kplIGui3dTavPopUpProController* popup = m_popup.get();
        // With nothing open this returns before touching the shared pop-up layer, so on_destroy
        // and the reload handler can call it at any time.
        if (!popup && !m_popupCanvas.get()) return;
        m_popupTextScale = {};
        m_popupScreenConnection.Reset();
        DestroyAll(m_mvcPopupList);
        m_popupCloseConnection.Reset();
        // Disconnected before ClosePopUp, so that closing from here does not also run
        // on_popup_closed and tear everything down a second time.
        m_popupClosedConnection.Reset();
        if (popup)
            popup->ClosePopUp(false);
        else
            DestroyObject(m_popupCanvas.get());
        m_popup = nullptr;
        m_popupCanvas = nullptr;
        kpl::Stage::Gui::System::HideLayerPopUp();
        return;
    }
    MapTemplate* node = MapTemplateNode();
    // A second request while a pop-up is open is ignored.
    if (!node || m_popup.get()) return;
    try {
        // Stored in the member at once, so the failure path can find and destroy it whichever
        // later step throws.
        m_popup = vnFactory::CreatePopUp();
        kplIGui3dTavPopUpProController* popup = m_popup.get();
        if (!popup || !popup->item())
            throw kpl::kplException(kpl::EError::InvalidPointer, "CreatePopUp gave no pop-up");
        popup->set_title(node->name);
        engine::Transform* t = popup->item()->transform();
        const engine::Vector3 at = t->localPosition();
        // Keeps x and y and changes depth alone. Negative z lies towards the viewer, as with
        // kChildDepthStep.
        t->set_localPosition({at.x, at.y, -1.0f});
        popup->set_centerMode(true);
        // the pop-up closing itself takes its children with it
        m_popupClosedConnection =
            popup->onClosePopUp().Connect([this](kplIGui3dTavPopUpProController*) { on_popup_closed(); });

        m_popupCanvas = vnFactory::CreateMapTemplate(node->name);
        kplIGui3dTavMapTemplateProController* canvas = m_popupCanvas.get();
        if (!canvas) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateMapTemplate gave no canvas");
        canvas->set_CanvasSize(DesignSize(*node));
        canvas->set_CanvasPosition(DesignPosition(*node));
        // The card hides the page under it: a design's see-through background is meant for the
        // page's own backdrop, and on the pop-up it would let the dimmed row's template show
        // through as ghost texts and tiles.
        if (node->BackgroundColor()) {
            engine::Color32 card = ToColor(*node->BackgroundColor());
            // Only the alpha is replaced: (20, 30, 40, 128) becomes (20, 30, 40, 255).
            card.a = 255;
            canvas->set_CanvasColor(card);
        }
        m_popupCloseConnection =
            canvas->onCloseClicked().Connect([this](kplIGui3dTavMapTemplateProController*) { OpenCenterMode(false); });
        if (kplIGui3dItem* item = canvas->item())
            m_popupScreenConnection = item->onScreenChangedCallback().Connect([this](float, float) {
                const MapTemplate* n = MapTemplateNode();
                // Only the texts are rescaled here; set_canvas_height works on m_canvas, not on
                // the pop-up's canvas.
                if (n && !IsMapStyle(*n)) m_popupTextScale.Apply();
            });
        build_children(*canvas, true);
        if (kplIGui3dListProController* list = popup->list()) list->AddItem(canvas, kpl::Value{}, false);
        kpl::Stage::Gui::System::ShowLayerPopUp(popup);
        popup->Update();
        canvas->Update();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine("map template " + platform::EscapeLogText(node->name) +
                                ": the pop-up could not be opened: " + e.what());
        // Undoes a partly opened pop-up in the same order as a normal close, then destroys both
        // objects directly. The canvas goes before the pop-up that may already contain it, and
        // either may still be missing.
        m_popupTextScale = {};
        m_popupScreenConnection.Reset();
        DestroyAll(m_mvcPopupList);
        m_popupCloseConnection.Reset();
        m_popupClosedConnection.Reset();
        DestroyObject(m_popupCanvas.get());
        DestroyObject(m_popup.get());
        m_popup = nullptr;
        m_popupCanvas = nullptr;
        // The failure may have come after ShowLayerPopUp, so the layer is hidden here as well.
        kpl::Stage::Gui::System::HideLayerPopUp();
    }
}

// Handles a close that the pop-up started itself. It releases the same state as
// OpenCenterMode(false) but only lets go of the two references, since the widgets are already on
// their way out.
void mapTemplateMVController::on_popup_closed() {
    m_popupTextScale = {};
    m_popupScreenConnection.Reset();
    DestroyAll(m_mvcPopupList);
    m_popupCloseConnection.Reset();
    m_popupClosedConnection.Reset();
    m_popup = nullptr;
    m_popupCanvas = nullptr;
    kpl::Stage::Gui::System::HideLayerPopUp();
}

// Can run more than once: a closed pop-up, an empty list and a reset connection are each left as
// they are. The pop-up and the children go while m_canvas is still set; clearing it afterwards
// makes isValid false. The canvas and row objects themselves are not destroyed here.
void mapTemplateMVController::on_destroy() {
    OpenCenterMode(false);
    Clean();
    m_showConnection.Reset();
    m_openConnection.Reset();
    m_closeConnection.Reset();
    m_overlayConnection.Reset();
    m_screenConnection.Reset();
    m_rowConnection.Reset();
    m_canvas = nullptr;
    m_row = nullptr;
}
