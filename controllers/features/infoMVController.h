#pragma once
// infoMVController: an Info node's text on the info row. The text the server sent is
// formatted by the node's number formats (a text that is not a number, or a node
// without formats, shows as it came) and drawn in the colour of the node's first icon
// (white unless that icon enables colours), set once at construction. The row marks the
// edit modes (Favorites marks a favourite, the timer-like modes put it into timer mode)
// and offers the favourite and the interface editor; hidden, disabled and blinking
// follow the node. On a map template the template sets the row's text scale itself.
//
// Main thread only.
#include "controllers/features/vnInfoRowMVController.h"
#include "widgets/rows/kplIGui3dTavRowInfoProController.h"

#include <string>

class infoMVController final : public vnInfoRowMVController<kplIGui3dTavRowInfoProController> {
public:
    infoMVController(Node* node, kpl::Ruvo::ITavClientController* tav, kplIGui3dTavRowInfoProController* row,
                     vnISceneController* sceneController, bool isInMapTemplate);
    ~infoMVController() override;

    kplIGui3dTavRowInfoProController* InfoGfx() const { return m_row; }

    // The text shown for the Info `node`'s value: formatted by its number formats.
    static std::string ShownText(const Node& node);

private:
    void show_value() override;
    bool is_kind(const Node& node) const override;
    bool confirm_on_favourite() const override;
};
