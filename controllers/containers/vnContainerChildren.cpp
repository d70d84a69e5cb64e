/*
 * Runs the creation of one child row under guard and holds the steps that the blocks share. Create
 * looks up the node's kind, lets the entry's block make the row and controller, passes the
 * controller to the container's list and finishes the row with the end step. A failing block is
 * undone and, if its entry asks for it, replaced by an error row. The Stripes flags are the state
 * carried between calls, so rows must be created in display order for the colours to alternate.
 */
#include "controllers/containers/vnContainerChildren.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "engine/SceneObject.h"
#include "platform/EngineLog.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/page/kplIGui3dTavErrorRowProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <exception>
#include <utility>

namespace {

// Checks every link of the chain, so it accepts the null widget of a block that failed before
// making its row.
void DestroyObject(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

// Takes a pointer to one of the skin's colour getters, so callers choose the colour and the null
// check stays in one place. Without a skin the result is opaque white.
engine::Color SkinColor(engine::Color (kplIGui3dSkinPro::*color)() const) {
    kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    return skin ? (skin->*color)() : engine::Color(1, 1, 1, 1);
}

kplIGui3dMesh* MeshOf(kplIGui3dBaseController& widget) {
    kplIGui3dItem* item = widget.item();
    return item ? item->mesh() : nullptr;
}

} // namespace

void vnContainerChildren::fail(const std::string& what) { throw kpl::kplException(kpl::EError::InvalidPointer, what); }

void vnContainerChildren::set_ignore_options(kplGui3dTavRowProController& base) { base.set_ignoreOptions(true); }

EShutterState vnContainerChildren::ShutterState(kpl::Ruvo::SceneGraph::EShutterValue value) {
    using EShutterValue = kpl::Ruvo::SceneGraph::EShutterValue;
    switch (value) {
    case EShutterValue::Close: return EShutterState::left;
    case EShutterValue::Open: return EShutterState::right;
    default: return EShutterState::center;
    }
}

bool vnContainerChildren::IsMapStyle(const Node& node) { return node.scene() && node.scene()->isGuiMapStyle; }

kplGui3dTavRowProController& vnContainerChildren::BaseOf(kplGui3dTavRowProController* base) {
    if (!base) fail("the row has no base row");
    return *base;
}

void vnContainerChildren::stripe_row(kplIGui3dBaseController& row, Stripes& stripes, bool isMapStyle) {
    engine::Color color;
    if (isMapStyle) {
        color = SkinColor(&kplIGui3dSkinPro::tavBackgroundColorB);
        // A map row leaves the flag on, so the next list row starts again with A. From the initial
        // true, two list rows take A then B; list, map, list gives A, B, A.
        stripes.rowBkgColorA = true;
    } else if (stripes.rowBkgColorA) {
        color = SkinColor(&kplIGui3dSkinPro::tavBackgroundColorA);
        stripes.rowBkgColorA = false;
    } else {
        color = SkinColor(&kplIGui3dSkinPro::tavBackgroundColorB);
        stripes.rowBkgColorA = true;
    }
    if (kplIGui3dMesh* mesh = MeshOf(row)) mesh->set_color(color);
}

void vnContainerChildren::StyleStep(Block& b, kplIGui3dBaseController& row, kplIGui3dTavRowProController& base,
                                    EStyle style) {
    // ListOnly forces this to false, so in the case it shares with Normal it just turns isMapStyle
    // off and leaves withoutBackground alone.
    const bool map = style != EStyle::ListOnly && IsMapStyle(b.node);
    if (b.context.rowStripes && b.context.stripes) stripe_row(row, *b.context.stripes, map);
    switch (style) {
    case EStyle::Normal:
    case EStyle::ListOnly:
        base.set_isMapStyle(map);
        if (map) base.set_withoutBackground(b.node.disableCircle);
        break;
    case EStyle::InfoColor:
        base.set_isMapStyle(map);
        if (!map) base.set_withoutBackground(b.node.disableCircle);
        break;
    case EStyle::NoMapStyle:
        base.set_isMapStyle(false);
        if (map) base.set_withoutBackground(b.node.disableCircle);
        break;
    }
}

// A row without a text mesh is accepted silently. Full passes both tests below, so the text is set
// before it is rebuilt.
void vnContainerChildren::Label(kplIGui3dBaseController& row, const Node& node, ELabel label) {
    kplIGui3dMeshText* text = row.text();
    if (!text || label == ELabel::None) return;
    if (label != ELabel::UpdateOnly) text->set_text(node.name);
    if (label != ELabel::SetOnly) text->Update();
}

void vnContainerChildren::end_step(kplIGui3dBaseController& widget, Stripes& stripes) {
    if (kplIGui3dMesh* mesh = MeshOf(widget)) {
        if (kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin()) mesh->set_texture(skin->tavBackgroundTexture());
        mesh->set_color(SkinColor(stripes.bkgColorA ? &kplIGui3dSkinPro::tavBackgroundColorA
                                                    : &kplIGui3dSkinPro::tavBackgroundColorB));
        mesh->Update();
    }
    // The flip happens even when the widget has no mesh, so the alternation counts widgets, not
    // painted meshes. Starting from true, three widgets get A, B, A.
    stripes.bkgColorA = !stripes.bkgColorA;
}

kplIGui3dBaseController* vnContainerChildren::Create(const Table& table, Node* node, Resources* resources,
                                                     const Context& context) {
    Stripes ownStripes;
    // Without shared stripes the alternation lives for this call only, so each such widget takes
    // colour A at the end step.
    Stripes& stripes = context.stripes ? *context.stripes : ownStripes;
    // Declared outside the try so that the code after the handlers can still finish and return an
    // error row that already exists.
    kplIGui3dBaseController* errorRow = nullptr;
    try {
        if (!node) return nullptr;
        const auto it = table.find(node->eType());
        // An unlisted kind leaves before any stripe flips and without a log line.
        if (it == table.end()) return nullptr;
        const Entry& entry = it->second;
        kplIGui3dBaseController* result = nullptr;
        Block b{*node, resources, context};
        try {
            result = entry.build ? entry.build(b) : nullptr;
            if (!result) fail("the block made no row");
            // Runs while the block still owns the controller, so a throw here is cleaned up in the
            // same way as a throw from the build.
            if (context.finish) context.finish(b, *result);
            if (context.list) context.list(std::move(b.controller));
            // Does nothing after a hand-over to the list. If the context has no list, this
            // destroys the controller while the row stays.
            b.controller.reset();
        } catch (const std::exception& e) {
            // The controller goes before its row, so no handler stays on a destroyed row.
            if (b.controller) {
                b.controller->Destroy();
                b.controller.reset();
            }
            DestroyObject(b.widget);
            b.widget = nullptr;
            kpl::Console::WriteLine("exception on CreateGfxComponent [" + entry.logTag + "]: " + e.what());
            if (entry.failure == EFailure::None) return nullptr;
            errorRow = vnFactory::CreateErrorRow().get();
            if (!errorRow) return nullptr;
            if (context.rowStripes) stripe_row(*errorRow, stripes, false);
            result = errorRow;
        }
        // An error row gets the end step even with runEndStep off. On success errorRow is null and
        // result is not, so runEndStep alone decides.
        if (context.runEndStep || result == errorRow) {
            if (context.endStep)
                context.endStep(*result);
            else
                end_step(*result, stripes);
        }
        return result;
    } catch (const std::exception& e) {
        platform::EngineLog::Write(std::string("CreateGfxComponent: ") + e.what());
    } catch (...) {
        platform::EngineLog::Write("CreateGfxComponent: an error without a message");
    }
    // Reached only after an exception escaped the inner guard. An error row made by then gets its
    // end step attempted here, and a further failure is swallowed so the caller still receives the
    // row.
    if (errorRow) {
        try {
            if (context.endStep)
                context.endStep(*errorRow);
            else
                end_step(*errorRow, stripes);
        } catch (...) {}
    }
    return errorRow;
}
