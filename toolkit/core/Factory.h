#pragma once
// kpl::Stage::Factory: makes the engine objects of the toolkit's newer widgets: GUI
// cameras (plain or with the toolkit's camera components), the empty collider object
// and the widgets themselves.
//
// A widget is a scene object with a 1 x 1 x 0 box collider and one widget component,
// whose controller builds its item on the object while the component is added. The
// widget components live in the folders of their own subsystems, so each widget kind
// has a creator slot here: the library that owns the component fills it at start-up
// with the step that adds the component. Creating a kind whose slot is empty throws.
//
// process-wide: the creator slots, because each widget kind has exactly one creator, filled at start-up.
#include "engine/Component.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Camera;
class SceneObject;
class Transform;
} // namespace engine

class kplIGui3dBaseController;
class kplGui3dOrthogonalCameraPro;
class kplGui3dPerspectiveCameraPro;

class kplIGui3dMenuProController;

namespace kpl::Stage {

class Factory {
public:
    // One row of the widget creators: the creator's name, the name its scene object
    // gets and the widget component it adds.
    struct WidgetKind {
        const char* creator;
        const char* objectName;
        const char* component;
    };

    // A widget as a creator returns it: the component and the controller it made.
    struct Widget {
        engine::Component* component = nullptr;
        kplIGui3dBaseController* controller = nullptr;
    };
    // Adds the widget's component to the prepared object (which carries its collider)
    // and returns it with its controller.
    using ComponentAdder = std::function<Widget(engine::SceneObject& obj)>;

    Factory() = delete;

    // ---- cameras
    // A new object "kpl.Stage.Camera" under `parent` with a camera.
    static engine::Camera* CreateCamera(engine::Transform* parent);
    // At (0, 0, -100), orthographic size 1; see apply_camera_settings.
    static engine::Camera* CreateOrthographicCamera(engine::Transform* parent, int layerID, float depth);
    // At (0, 0, -10), perspective.
    static engine::Camera* CreatePerspectiveCamera(engine::Transform* parent, int layerID, float depth);
    static kplGui3dOrthogonalCameraPro* CreateOrthographicCameraPro(engine::Transform* parent, int layerID,
                                                                    float depth);
    static kplGui3dPerspectiveCameraPro* CreatePerspectiveCameraPro(engine::Transform* parent, int layerID,
                                                                    float depth);

    // ---- objects
    // A new object "kpl.Stage.Object" under `parent` with a 1 x 1 x 0 box collider;
    // `layerID` is not applied (the widget component's item sets the layer).
    static engine::SceneObject* CreateObject(engine::Transform* parent, int layerID);

    // ---- widgets
    // Every widget kind, in the order of the creators.
    static std::span<const WidgetKind> WidgetKinds();
    // The row of `creator` ("CreateButton"), or none.
    static const WidgetKind* FindWidgetKind(std::string_view creator);

    // Fills (or, with an empty adder, empties) the slot of `creator`; false for a
    // name that is not a widget creator.
    static bool InstallCreator(std::string_view creator, ComponentAdder adder);
    static bool HasCreator(std::string_view creator);
    // Empties every slot (tests).
    static void ClearCreators();

    // The widget creator `creator`: a new object with the row's name under `parent`,
    // a 1 x 1 x 0 box collider, the widget's component added through the slot, and
    // the controller's item moved to `layerID`. Throws kpl::kplException for an
    // unknown creator or an empty slot; what the widget's set-up throws passes on.
    static Widget CreateWidget(std::string_view creator, engine::Transform* parent, int layerID);
    // The same with the adder given directly (for callers that see the component).
    static Widget CreateWidget(const WidgetKind& kind, engine::Transform* parent, int layerID,
                               const ComponentAdder& adder);

    // The menu made by the classic GUI system (kplGui3dSystem::Create3dMenuPro), its item
    // named "kpl.Stage.Menu" and put under `parent`. `isViewPort` is not read: the caller
    // gives the menu its viewport (CreateViewPort). Throws as the classic creator does.
    static kplIGui3dMenuProController* CreateMenu(engine::Transform* parent, bool isViewPort);

    // ---- components of the libraries above the toolkit: the session client and the
    // direct-connection scene. Each makes a static object "kpl.Stage.TavClient" or
    // "kpl.Stage.TavScene" under `parent`, without a collider, with the component the
    // installed hook adds (an empty hook removes it), and returns that component. Throws
    // kpl::kplException (InvalidPointer) while no hook is installed.
    using StaticComponentAdder = std::function<engine::Component*(engine::SceneObject& obj)>;
    static void InstallTavClientCreator(StaticComponentAdder adder);
    static void InstallTavSceneCreator(StaticComponentAdder adder);
    static engine::Component* CreateTavClient(engine::Transform* parent);
    static engine::Component* CreateTavScene(engine::Transform* parent);

private:
    static void apply_camera_settings(engine::Camera& camera, int layerID, float depth);
};

} // namespace kpl::Stage
