#pragma once
// inputMVController: a TextEntry node on the text-input row. The node keeps its text in
// its info-value node: the row shows that node's text and a text the user commits is
// written into it, which sends it to the server; while the server has not answered, the
// row shows the feedback bar, and the server's next frame for the info node hides it
// (when its waiting flag is clear) and puts the server's text in the row.
//
// An MD5 entry draws its text as password characters, never shows the server's text,
// and sends the MD5 digest of the typed text (32 lower-case hexadecimal digits) instead
// of the text; the typed text is emptied from the row once its digest was written, and
// neither the text nor the digest is logged. A node in view mode KeepOpened gives an
// always-open row. A TextEntry without info node shows an empty row and commits nothing.
//
// Timer-only edit mode; the edit-only options (EditUI opens the interface editor, whose
// remove takes the node out of its parent and rebuilds the page when a scene controller
// is set); hidden and disabled with the node, no blinking.
//
// Main thread only.
#include "controllers/features/vnDisplayMVController.h"

class kplIGui3dTavInputTextProController;

class inputMVController final : public vnDisplayMVController {
public:
    inputMVController(Node* inputNode, kpl::Ruvo::ITavClientController* tav,
                      kplIGui3dTavInputTextProController* inputGfx, vnISceneController* sceneController);
    ~inputMVController() override;

    kpl::Ruvo::SceneGraph::TextEntry* InputNode() const;
    kplIGui3dTavInputTextProController* InputGfx() const { return m_row; }

    void onInfoValueChangeCallback(Node* sender, EChanger changer);

private:
    void on_commit();
    // The row shows the info node's text (none for an MD5 entry).
    void show_info_text();
    void set_timer_mode(bool on) override;
    void set_feedback_bar(bool on) override;
    void apply_behaviour(const Node& sender) override;
    void on_destroy() override;

    kplIGui3dTavInputTextProController* m_row = nullptr;
    kpl::ScopedConnection m_nodeValueConnection;
    kpl::ScopedConnection m_infoConnection;
    kpl::ScopedConnection m_commitConnection;
};
