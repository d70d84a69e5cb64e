/*
 * Supplies the measurements and the finishing steps with which the creators set up their widgets.
 * Row height, app size and alignment are fetched anew from the screen and utility services at each
 * call, and nothing is cached, so a widget gets the values current at its creation. Missing
 * objects all end in Fail, whose exception stops the creation before a null pointer is used.
 */
#include "app/factory/vnFactoryFrame.h"

#include "engine/Transform.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dMeshText.h"

float vnFactoryFrame::RowHeight() { return vnUtility::CalculateHeightRow(0); }
float vnFactoryFrame::AppWidth() { return vnScreen::AppWidth(); }
float vnFactoryFrame::AppHeight() { return vnScreen::AppHeight(); }
kplAlignUtility::EMode vnFactoryFrame::AppAlignment() { return vnScreen::AlignmentMode(); }

engine::Vector3 vnFactoryFrame::Row() {
    const float r = RowHeight();
    // Equals W - 0.75 R: for W = 10 and R = 1 that is 10 - 1 + 0.25 = 9.25.
    return {AppWidth() - r + 0.25f * r, r, 0};
}

engine::Vector3 vnFactoryFrame::DoubleRow() {
    const float r = RowHeight();
    return {AppWidth() - r + 0.25f * r, 2 * r, 0};
}

engine::Vector3 vnFactoryFrame::FullWidthRow() { return {AppWidth(), RowHeight(), 0}; }
engine::Vector3 vnFactoryFrame::AppArea() { return {AppWidth(), AppHeight(), 0}; }

engine::Vector3 vnFactoryFrame::RowSquare() {
    const float r = RowHeight();
    return {r, r, 0};
}

engine::Transform* vnFactoryFrame::Host() {
    engine::Transform* host = kpl::Stage::Gui::System::transform();
    if (!host) Fail("vnFactory: the GUI system is not started");
    return host;
}

void vnFactoryFrame::Fail(const std::string& what) { throw kpl::kplException(kpl::EError::InvalidPointer, what); }

void vnFactoryFrame::RowText(kplIGui3dBaseController& widget) {
    kplIGui3dMeshText* text = widget.text();
    if (!text) Fail("vnFactory: the widget has no text");
    const float r = RowHeight();
    text->set_fontSize(0.3f * r);
    // The indent scales with the row: R = 2 gives a font size of 0.6 and an offset of 0.5.
    text->set_offset({0.25f * r, 0, 0});
}

void vnFactoryFrame::FontSize(kplIGui3dBaseController& widget) {
    kplIGui3dMeshText* text = widget.text();
    if (!text) Fail("vnFactory: the widget has no text");
    text->set_fontSize(0.3f * RowHeight());
}

void vnFactoryFrame::InFrontByPosition(kplIGui3dItem& item) {
    engine::Transform* t = item.transform();
    if (!t) Fail("vnFactory: the widget's item has no transform");
    const engine::Vector3 p = t->localPosition();
    // The previous local z is discarded, so call this after aligning.
    t->set_localPosition({p.x, p.y, -0.001f});
}

void vnFactoryFrame::Finish(kplIGui3dBaseController& widget, const engine::Vector3& size, int alignment, bool rowText,
                            const std::string& name, bool refresh) {
    kplIGui3dItem* item = widget.item();
    if (!item) Fail("vnFactory: the widget has no item");
    item->set_size(size);
    item->set_layer(kpl::Stage::Gui::System::mainLayerID());
    // The cast back to the enum is valid only because kUnaligned is filtered out first.
    if (alignment != kUnaligned) item->AlignToScreen(static_cast<kplAlignUtility::EMode>(alignment));
    if (rowText) RowText(widget);
    // Update comes after size, layer, alignment and text so that one refresh covers them all.
    // Creators that still have content to set pass false and call Update themselves when they need
    // it.
    if (refresh) widget.Update();
    if (!name.empty()) item->set_name(name);
}
