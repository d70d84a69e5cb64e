#pragma once
// Pieces of the dashboard server column's tests: the column made by the app's factory
// with its real panels (over the connection tests' settings database, preferences and
// fake server search), its callbacks recorded in order, and the narrowing its owner
// applies: three row heights wide at the left edge, the rest of the view to the app.
#include "tests/app/factory/ConnectionTestSupport.h"

#include "engine/Transform.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "widgets/login/kplGui3dTavDashboardLoginProController.h"

#include <string>
#include <vector>

namespace dashboard_test {

using connection_test::Strings;

class DashboardTest : public connection_test::ConnectionTest {
protected:
    void TearDown() override {
        columnRef = nullptr;
        ConnectionTest::TearDown();
    }

    kplGui3dTavDashboardLoginProController& NewColumn() {
        columnRef = vnFactory::CreateTavDashboardLogin();
        auto* column = dynamic_cast<kplGui3dTavDashboardLoginProController*>(columnRef.get());
        EXPECT_NE(nullptr, column);
        const auto name = [](const LoginDataModel* d) { return d ? d->name() : std::string("(none)"); };
        column->onConnectLoginCallback() +=
            [this, name](kplIGui3dTavDashboardLoginProController*, const LoginDataModel* d) {
                events.push_back("connect " + name(d));
            };
        column->onEnterInEditMode() +=
            [this, name, column](kplIGui3dTavDashboardLoginProController*, const LoginDataModel* d) {
                events.push_back("edit mode " + name(d) + (column->panels()->popUpEdit() ? " (pop-up open)" : ""));
                if (d) edited = std::make_unique<LoginDataModel>(*d);
            };
        column->onSaveAccount() += [this](kplIGui3dTavDashboardLoginProController*) { events.push_back("save"); };
        column->onRemoveLogin() += [this, name](kplIGui3dTavDashboardLoginProController*, const LoginDataModel* d) {
            events.push_back("remove " + name(d));
        };
        column->onEditSetting() +=
            [this](kplIGui3dTavDashboardLoginProController*) { events.push_back("edit setting"); };
        column->onChangePin() += [this](kplIGui3dTavDashboardLoginProController*) { events.push_back("change pin"); };
        return *column;
    }
    // What the dashboard's controller does with the column: 3 R wide and the app's height
    // at the left edge of the camera view; the app area is the rest of the view.
    static void Narrow(kplGui3dTavDashboardLoginProController& column) {
        const engine::Vector3 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        const float width = 3 * RowH();
        vnScreen::SetAppWidth(view.x - width, false);
        kplIGui3dItem* item = column.item();
        item->set_size({width, vnScreen::AppHeight(), 0});
        // the item's origin is its top left corner
        kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
        const engine::Vector3 p = item->transform()->position();
        item->transform()->set_position({camera->worldViewMin().x, camera->worldViewMax().y, p.z});
        column.update_presentation();
    }
    static engine::Vector3 View() {
        const engine::Vector3 v = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        return {v.x, v.y, 0};
    }
    static kplGui3dTavLoginProPanels& Panels(const kplGui3dTavDashboardLoginProController& column) {
        return *column.panels();
    }
    static std::vector<kplIGui3dTavCustomRowProController*> Rows(const kplGui3dTavDashboardLoginProController& c) {
        std::vector<kplIGui3dTavCustomRowProController*> out;
        if (kplIGui3dTavEditLoginProController* panel = Panels(c).editLogin())
            for (kplIGui3dBaseController* child : panel->children())
                if (auto* row = dynamic_cast<kplIGui3dTavCustomRowProController*>(child)) out.push_back(row);
        return out;
    }
    static Strings Names(const kplGui3dTavDashboardLoginProController& column) {
        Strings out;
        for (auto* row : Rows(column)) out.push_back(row->item()->name());
        return out;
    }
    static kplIGui3dTavCustomRowProController* RowOf(const kplGui3dTavDashboardLoginProController& column,
                                                     const std::string& name) {
        for (auto* row : Rows(column))
            if (row->item()->name() == name) return row;
        return nullptr;
    }
    static Strings ListNames(const kplGui3dTavDashboardLoginProController& column) {
        Strings out;
        for (auto* row : column.rows()) out.push_back(row->ID());
        return out;
    }
    // The pop-up's back arrow: raises its back event and closes it at the end of the frame.
    void Back(const kplGui3dTavDashboardLoginProController& column) {
        if (kplIGui3dTavPopUpProController* popUp = Panels(column).popUpEdit()) popUp->ClosePopUp(true);
        Frames(2);
    }
    // A committed text in a row of the open editor.
    static void Commit(kplIGui3dTavCustomRowProController* row, const std::string& text) {
        ASSERT_TRUE(row);
        row->setText(text, "", engine::TextAnchor::MiddleCenter);
        row->onTextChange()(row, text);
    }

    kplControllerRef<kplIGui3dTavDashboardLoginProController> columnRef;
    std::unique_ptr<LoginDataModel> edited;
};

} // namespace dashboard_test
