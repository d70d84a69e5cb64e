/*
 * Shows log lines as a scrolling list of rows below a bar of three buttons. addLogToList makes a
 * row for each line, sizes it with fit_row, adds it to the list and runs update_presentation,
 * which places the buttons and stacks the rows again. A pause click only raises onPause or
 * onResume: lines passed in afterwards are still added, so holding them back is up to the
 * listener. The list is created in onAwake, and lines that arrive earlier are dropped.
 */
#include "widgets/containers/kplGui3dTavMonitorProController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshBorder.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/containers/kplGui3dTavContainerParts.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowUserProController.h"

#include <exception>
#include <string>
#include <vector>

using engine::Vector3;
using EGfxState = kplGui3dButtonProControllerEGfxState;
using P = kplGui3dTavContainerParts;

namespace {

// The least height of a row, in units of P::RowHeight(); fit_row goes beyond it only for text that
// needs more.
constexpr float kRowHeights = 1.5f;
// The space a wrapped line keeps above and below it, in row heights.
constexpr float kRowMargin = 0.5f;

// Takes a pointer to one of the skin's colour getters, so the skin is looked up at the moment of
// use. Without a skin the colour is white.
engine::Color SkinColor(engine::Color (kplIGui3dSkinPro::*color)() const) {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    return skin ? (skin->*color)() : engine::Color::white();
}

// The background texture of the skin, repeated once per row height downwards.
void Tile(kplIGui3dMesh* mesh, float height) {
    // With a row height of 0.04, a mesh 0.12 high repeats the texture three times, so the pattern
    // keeps its size instead of stretching. Callers must call the mesh's Update afterwards.
    if (!mesh) return;
    if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) mesh->set_texture(skin->tavBackgroundTexture());
    mesh->set_textureSize({1, height / P::RowHeight()});
}

} // namespace

kplGui3dTavMonitorProController::kplGui3dTavMonitorProController()
    : m_base(std::make_unique<kplGui3dButtonProController>()) {}

kplGui3dTavMonitorProController::~kplGui3dTavMonitorProController() = default;

// Builds the body, then the list and the buttons as its children. The callbacks that follow the
// body are registered before those parts exist, so they have to cope with missing ones.
void kplGui3dTavMonitorProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    m_base->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    if (kplIGui3dMesh* mesh = body->mesh()) {
        if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) mesh->set_texture(skin->tavBackgroundTexture());
        mesh->set_color(SkinColor(&kplIGui3dSkinPro::tavBackgroundColorB));
    }
    // Looks the parts up at every call instead of keeping pointers, so the layer and transparency
    // callbacks find parts created later. A part that is missing comes back as null.
    const auto parts = [this] {
        return std::vector<kplIGui3dItem*>{P::ItemOf(m_list.get()), P::ItemOf(m_pauseButton.get()),
                                           P::ItemOf(m_clearButton.get()), P::ItemOf(m_autoScrollButton.get())};
    };
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); },
                                       .layer =
                                           [parts](int layer) {
                                               for (kplIGui3dItem* i : parts())
                                                   kplGui3dPanelParts::MoveToLayer(i, layer);
                                           },
                                       .transparency =
                                           [parts](float t) {
                                               for (kplIGui3dItem* i : parts())
                                                   if (i) i->set_transparency(t);
                                           }});
    if (kplIGui3dMeshText* text = m_base->text()) text->set_anchor(engine::TextAnchor::MiddleLeft);
    m_base->set_label("");
    if (kplIGui3dMeshText* text = m_base->text()) text->Update();

    m_list = kpl::Stage::Gui::System::CreateListRef();
    if (kplIGui3dListProController* list = m_list.get(); list && list->item()) {
        // The list stands at -0.005 and the buttons at -0.1, so the buttons stay in front of the
        // rows.
        P::Adopt(*list->item(), *body, "_list", {0, 0, -0.005f});
        list->set_horizontal(false);
        list->set_scrollable(true);
        if (kplIGui3dItem* scroll = P::ItemOf(list->scrollBar())) scroll->set_isActive(true);
        if (kplIGui3dMeshBorder* border = list->border()) border->set_isEmpty(true);
    }

    // Pause and autoscroll are toggles that hold their state, while clear is a plain button that
    // acts once per click.
    m_pauseButton = create_button("_pauseButton", "PAUSE", true);
    m_clearButton = create_button("_clearButton", "CLEAR", false);
    m_autoScrollButton = create_button("_autoScroll", "AUTOSCROLL", true);
    if (kplIGui3dButtonProController* pause = m_pauseButton.get())
        pause->onClickedCallback() += [this](kplIGui3dButtonProController*) { on_pause_clicked(); };
    if (kplIGui3dButtonProController* clear = m_clearButton.get())
        clear->onClickedCallback() += [this](kplIGui3dButtonProController*) { clear_rows(); };

    m_zHeight = m_base->zHeight() - 0.001f;
}

// Creates one button of the bar with its colours and translated label. The reference is returned
// even when the button could not be set up, so callers must test it. Size and place come later
// from update_presentation.
kplControllerRef<kplIGui3dButtonProController>
kplGui3dTavMonitorProController::create_button(const char* name, const char* label, bool toggle) {
    kplControllerRef<kplIGui3dButtonProController> ref = kpl::Stage::Gui::System::CreateButtonRef();
    kplIGui3dButtonProController* button = ref.get();
    kplIGui3dItem* body = m_base->item();
    if (!button || !button->item() || !body) return ref;
    P::Adopt(*button->item(), *body, name, {0, 0, -0.1f});
    if (kplIGui3dMesh* mesh = button->item()->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color(SkinColor(&kplIGui3dSkinPro::tavBackgroundColorC));
        mesh->Update();
    }
    button->set_label(vnUtility::Translate(label));
    button->set_toggle(toggle);
    // Works from the sender alone, so one handler serves all three buttons. A selected toggle
    // takes the selection colour and every other state the normal one; the skin is asked each
    // time, so a changed skin shows at the next state change.
    button->onGfxStateCallback() += [](kplIGui3dButtonProController* sender, EGfxState state) {
        kplIGui3dItem* item = sender ? sender->item() : nullptr;
        kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
        if (!mesh) return;
        mesh->set_color(SkinColor(state == EGfxState::Selected ? &kplIGui3dSkinPro::tavSelectionColor
                                                               : &kplIGui3dSkinPro::tavBackgroundColorC));
        mesh->Update();
    };
    return ref;
}

void kplGui3dTavMonitorProController::onDestroy() { m_base->onDestroy(); }

kplIGui3dItem* kplGui3dTavMonitorProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavMonitorProController::text() const { return m_base->text(); }
float kplGui3dTavMonitorProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

void kplGui3dTavMonitorProController::Update() {
    m_base->Update();
    update_presentation();
}

// Tells listeners which way the toggle went: selected raises onPause, released raises onResume.
void kplGui3dTavMonitorProController::on_pause_clicked() {
    kplIGui3dButtonProController* pause = m_pauseButton.get();
    if (!pause) return;
    // the toggle has flipped before its click is raised
    if (pause->selected())
        m_onPause(this);
    else
        m_onResume(this);
}

// Empties the list and lays out again. The line counter and the row colour are not reset, so names
// and stripes carry on from where they were.
void kplGui3dTavMonitorProController::clear_rows() {
    if (kplIGui3dListProController* list = m_list.get()) list->RemoveAllItems(true);
    update_presentation();
}

// Adds one line as a new row at the end. Without a list or a body it returns before counting the
// line.
void kplGui3dTavMonitorProController::addLogToList(const std::string& text, ELogType) {
    kplIGui3dListProController* list = m_list.get();
    kplIGui3dItem* body = m_base->item();
    if (!list || !body) return;
    // The counter only serves to give each row its own name. It goes up before the row is made, so
    // a row that fails leaves a gap in the numbers.
    ++m_lineCounter;
    // Makes room when the list is full by dropping a block of rows from its start. Dropping
    // several at once means this work is not repeated for each new line.
    if (list->count() == kMaxRows) {
        // Works on a copy of the children, because removing rows changes the list's own sequence
        // while the loop is still reading it.
        const std::vector<kplIGui3dBaseController*> rows = list->children();
        for (int i = 0; i < kDropRows && i < static_cast<int>(rows.size()); ++i) list->RemoveItem(rows[i], true);
        // The list is put in order once after the whole block has gone, not after each removed
        // row.
        list->Reorder(false);
    }
    kplControllerRef<kplIGui3dTavRowUserProController> ref;
    // A row that cannot be created costs only its own line: the reason goes to the console, and a
    // standard exception does not reach the code that is logging.
    try {
        ref = vnFactory::CreateRowUser("logRow_" + std::to_string(m_lineCounter));
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("Log monitor: no row for a line: ") + e.what());
        return;
    }
    kplIGui3dTavRowUserProController* row = ref.get();
    kplIGui3dItem* rowItem = row ? row->item() : nullptr;
    if (!rowItem) return;
    if (kplIGui3dMeshText* label = row->text()) {
        // Wrapping has to be set before fit_row measures the label; otherwise the measured height
        // would be that of unwrapped text.
        label->set_overflow(false);
        label->set_eOverflow(kplGui3dMeshTextEOverFlow::AddNewLine);
    }
    row->baseItemRow()->set_label(text);
    if (kplIGui3dMeshText* label = row->text()) label->Update();
    fit_row(*row, body->size().x);
    // Comes after fit_row, because the texture is tiled by the row's final height.
    if (kplIGui3dMesh* mesh = rowItem->mesh()) {
        Tile(mesh, rowItem->size().y);
        mesh->set_color(
            SkinColor(m_colorA ? &kplIGui3dSkinPro::tavBackgroundColorA : &kplIGui3dSkinPro::tavBackgroundColorB));
        mesh->Update();
    }
    // Flips only when a row was really made, so a failed line does not put two rows of the same
    // colour next to each other. A row keeps the colour it got here.
    m_colorA = !m_colorA;
    list->AddItem(row, kpl::Value{}, false);
    update_presentation();
}

// Places everything from the body's current size. It fits and moves every row in the list at each
// call, so its cost grows with the number of rows, and addLogToList calls it for each added line.
void kplGui3dTavMonitorProController::update_presentation() {
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    const Vector3 size = body->size();
    const float w = size.x, h = size.y, r = P::RowHeight();
    if (kplIGui3dMesh* mesh = body->mesh()) {
        Tile(mesh, h);
        mesh->Update();
    }
    const kplControllerRef<kplIGui3dButtonProController>* buttons[] = {&m_pauseButton, &m_clearButton,
                                                                       &m_autoScrollButton};
    for (int i = 0; i < 3; ++i) {
        kplIGui3dButtonProController* button = buttons[i]->get();
        if (!button || !button->item()) continue;
        button->item()->set_size({w / 3, r, 0});
        // The buttons share the width in thirds: with a body 0.9 wide they start at 0, 0.3 and
        // 0.6.
        button->item()->transform()->set_localPosition({static_cast<float>(i) * w / 3, 0, -0.1f});
        button->Update();
    }
    kplIGui3dListProController* list = m_list.get();
    kplIGui3dItem* listItem = P::ItemOf(list);
    if (!listItem) return;
    // The list takes what the button bar leaves. A body 0.6 high with a row height of 0.04 gives a
    // list 0.56 high, starting at y = -0.04.
    listItem->set_size({w, h - r, 0});
    listItem->transform()->set_localPosition({(w - listItem->size().x) * 0.5f, -r, -0.005f});
    // Rows can differ in height, so each one starts where the heights before it end. Rows of 0.06
    // and 0.1 put the third at -0.16. fit_row must run before the height is added, as it may
    // change it.
    float y = 0;
    for (kplIGui3dBaseController* row : list->children()) {
        kplIGui3dItem* rowItem = row ? row->item() : nullptr;
        if (!rowItem) continue;
        fit_row(*row, listItem->size().x);
        rowItem->transform()->set_localPosition({0, -y, -0.001f});
        y += rowItem->size().y;
    }
    list->Update();
}

// Sets a row to the given width and finds the height its text needs there. The width must come
// first, since it decides how many lines the label wraps into.
void kplGui3dTavMonitorProController::fit_row(kplIGui3dBaseController& row, float width) {
    kplIGui3dItem* rowItem = row.item();
    if (!rowItem) return;
    // The row first goes back to its least height, so one that grew for wrapped text can become
    // low again when the monitor gets wider.
    const float r = P::RowHeight();
    // a row lays itself out again when its size changes, so its label wraps at this width
    rowItem->set_size({width, kRowHeights * r, 0});
    kplIGui3dMeshText* label = row.text();
    if (!label) return;
    // The label has to be rebuilt before its bounds are read, or they could describe the text at
    // the earlier width.
    label->Update();
    // A line that wraps makes its row taller, so every line stays inside its own row.
    const float needed = label->textBounds().size().y + kRowMargin * r;
    // With a row height of 0.04 the least height is 0.06 and the margin 0.02. Text 0.03 high needs
    // 0.05 and the row stays as it is; text 0.09 high needs 0.11, so the row grows and its
    // background is tiled again.
    if (needed > kRowHeights * r) {
        rowItem->set_size({width, needed, 0});
        if (kplIGui3dMesh* mesh = rowItem->mesh()) {
            Tile(mesh, needed);
            mesh->Update();
        }
    }
}
