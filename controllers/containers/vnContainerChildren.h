#pragma once
// vnContainerChildren: the child creation every container controller shares (list view,
// form, and the map template and favourites built on it later). A container keeps a
// table from node kind to its entry: the block that makes the child's row through the
// widget factory, dresses it (icon records of vnSceneIcons, row settings, style step,
// label) and constructs the child's controller, the log tag of the kind, and what a
// failed block gives (an error row or nothing). A kind without an entry gives no row.
//
// Create runs one child in its own guarded block. On success the controller goes to the
// container's list (Context::list) and the widget is returned; on a failure the
// controller the block had made is destroyed first (so no handler stays on the row),
// then the half-built row's object, the line "exception on CreateGfxComponent [Tag]: "
// and the message is written, and the error row (or nothing) takes its place. Every
// widget returned, the error row included, passes the end step: the skin's
// tavBackgroundTexture and tavBackgroundColorA or B by the container's alternation,
// which then flips. The alternation lives in the container (Stripes), so it carries over
// from one child, and one opening, to the next as the container decides. A container
// may give its own end step instead (Context::endStep).
//
// Main thread only.
#include "controllers/actuators/IBaseMVController.h"
#include "scene/SceneGraph.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/values/EShutterState.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class kplIGui3dBaseController;
class kplGui3dTavRowProController;
class kplIGui3dTavRowProController;
class vnISceneController;
namespace kpl::Ruvo {
class ITavClientController;
}
namespace kpl::Stage {
class ResourcesManager;
}

class vnContainerChildren {
public:
    using Node = kpl::Ruvo::SceneGraph::Base;
    using Icon = kpl::Ruvo::SceneGraph::Icon;
    using EType = kpl::Ruvo::SceneGraph::EType;
    using Resources = kpl::Stage::ResourcesManager;

    vnContainerChildren() = delete;

    // The container's two row-colour alternations: the end step's (bkgColorA) and the
    // style step's (rowBkgColorA, read only where Context::rowStripes is set).
    struct Stripes {
        bool bkgColorA = true;
        bool rowBkgColorA = true;
    };

    struct Block;
    // What a container hands the blocks of its children.
    struct Context {
        kpl::Ruvo::ITavClientController* tav = nullptr;
        // The container's scene controller; the table's blocks pass it to the kinds that
        // take it and none to the others.
        vnISceneController* sceneController = nullptr;
        // The container's own resources manager (the call's argument may differ).
        Resources* ownResources = nullptr;
        // The container node's first icon (the pop-up icon of the children that open one).
        std::optional<Icon> tmpIcon;
        Stripes* stripes = nullptr;
        // Where a child's controller is listed.
        std::function<void(std::unique_ptr<IBaseMVController>)> list;
        // The style step colours the row by rowBkgColorA (and the error row too).
        bool rowStripes = false;
        // When set, the end step every returned widget passes instead of the stripes
        // (the map template's icon style).
        std::function<void(kplIGui3dBaseController& widget)> endStep;
        // The map template's text-scale step of its labels and info rows: `set` takes
        // the row's scale.
        std::function<void(Node& child, kplIGui3dBaseController& widget, std::function<void(float)> set)> textScale;
        // The design height the map template's labels and info rows take.
        float mapHSize = 100;
        // Whether a widget returned passes the end step (the favourites' entries do not;
        // an error row always does).
        bool runEndStep = true;
        // Runs inside the block's guard once the block made its row and controller, before
        // the controller is listed (the favourites put the row into its entry here); a
        // throw is the block's failure.
        std::function<void(Block&, kplIGui3dBaseController& row)> finish;
    };

    // One child's creation so far; what the block made goes when it fails.
    struct Block {
        Node& node;
        Resources* resources;
        const Context& context;
        kplIGui3dBaseController* widget = nullptr;
        std::unique_ptr<IBaseMVController> controller;
    };

    enum class EFailure { ErrorRow, None };
    struct Entry {
        // The kind's name in the failure's log line.
        std::string logTag;
        // Makes the row (setting Block::widget as soon as it exists) and the controller
        // (Block::controller); returns the row. Throws on any failure.
        std::function<kplIGui3dBaseController*(Block&)> build;
        EFailure failure = EFailure::ErrorRow;
    };
    using Table = std::map<EType, Entry>;

    // One child; none for a kind outside the table (nothing changes then) and for a failed
    // block whose entry gives nothing.
    static kplIGui3dBaseController* Create(const Table& table, Node* node, Resources* resources,
                                           const Context& context);

    // ---- the steps the blocks share
    // The style step (the node's scene decides the branch):
    //   Normal      map style: isMapStyle on, withoutBackground from disableCircle;
    //               list style: isMapStyle off
    //   ListOnly    the list branch whatever the scene (Tuner, Thermostat)
    //   InfoColor   map style: isMapStyle on; list style: isMapStyle off and
    //               withoutBackground from disableCircle
    //   NoMapStyle  isMapStyle off; map style: withoutBackground from disableCircle
    // With Context::rowStripes the row's mesh first takes tavBackgroundColorB in map style
    // (rowBkgColorA on), or A / B by rowBkgColorA in list style (which then flips).
    enum class EStyle { Normal, ListOnly, InfoColor, NoMapStyle };
    static void StyleStep(Block& b, kplIGui3dBaseController& row, kplIGui3dTavRowProController& base, EStyle style);
    // The label step: Full sets the row's text to the node's name and rebuilds it,
    // UpdateOnly rebuilds it, SetOnly sets it, None leaves it to the controller.
    enum class ELabel { Full, UpdateOnly, SetOnly, None };
    static void Label(kplIGui3dBaseController& row, const Node& node, ELabel label);
    // The row's base row; throws when there is none.
    static kplGui3dTavRowProController& BaseOf(kplGui3dTavRowProController* base);
    // Whether the node's scene draws the map style.
    static bool IsMapStyle(const Node& node);
    // Options off: the base row of `row` ignores the options tap; the base row.
    template <class Row>
    static kplGui3dTavRowProController& OptionsOff(Row& row) {
        kplGui3dTavRowProController& base = BaseOf(row.baseItemRow());
        set_ignore_options(base);
        return base;
    }
    // The button a shutter row selects for the node's value: left for Close, right for
    // Open, the centre for any other.
    static EShutterState ShutterState(kpl::Ruvo::SceneGraph::EShutterValue value);
    // The off look of a switch row keeps a unit selected size.
    static constexpr float kSwitchSelectedSize = 1.0f;

    // The node as its kind's class; throws when it is not one.
    template <class Kind>
    static Kind& As(Node& node) {
        auto* kind = dynamic_cast<Kind*>(&node);
        if (!kind) fail("the node is not of the class its kind names");
        return *kind;
    }
    // The new row, recorded in the block; throws when the factory gave none.
    template <class Row>
    static Row& Made(Block& b, kplControllerRef<Row> ref, const char* creator) {
        Row* row = ref.get();
        if (!row) fail(std::string(creator) + " gave no row");
        b.widget = row;
        return *row;
    }

private:
    [[noreturn]] static void fail(const std::string& what);
    static void set_ignore_options(kplGui3dTavRowProController& base);
    static void end_step(kplIGui3dBaseController& widget, Stripes& stripes);
    static void stripe_row(kplIGui3dBaseController& row, Stripes& stripes, bool isMapStyle);
};
