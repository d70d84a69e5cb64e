#pragma once
// unknownMVController: the plain row of a node whose kind has no controller of its own.
// The row takes the node's bold text and follows its hide and disable rules; it follows
// no edit mode, binds no value and offers no options.
#include "controllers/features/vnDisplayMVController.h"

class kplIGui3dTavRowProController;

class unknownMVController final : public vnDisplayMVController {
public:
    unknownMVController(Node* node, kpl::Ruvo::ITavClientController* tav, kplIGui3dTavRowProController* row,
                        vnISceneController* sceneController);
    ~unknownMVController() override;

    kplIGui3dTavRowProController* BaseGfx() const { return m_row; }

private:
    void apply_behaviour(const Node& sender) override;
    void on_destroy() override { m_row = nullptr; }

    kplIGui3dTavRowProController* m_row = nullptr;
};
