#pragma once
// kplGui3dTavEmbeddedEditor: the editor that a tap on an embedded device row opens, for
// the lines that embed one (the event line of the week-timer panel, the forced-timer
// row). For the kinds with an editing copy (kplGui3dTavEmbeddedRows) it is a black veil
// over the app area, 0.05 in front of the line, holding the copy (app width by two row
// heights) centred on it; a tap on the veil destroys it with the copy, raises the host's
// edit event and then forgets it. For the colour light it is the colour pop-up with the
// colour picker under a band one row high; its close, however it comes, writes the packed
// colour, hides the pop-up layer and raises the edit event.
//
// The veil and the pop-up are objects of their own, not children of the line: the host
// calls Close when it goes, which clears their handlers first, so that nothing reaches a
// destroyed host. Value texts go to the host through `setValue`, its edit event through
// `raise`. Main thread only.
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"

#include <functional>
#include <string>
#include <vector>

class kplIGui3dBaseController;
class kplIGui3dButtonProController;
class kplIGui3dItem;
class kplIGui3dTavPopUpProController;
class kplIGui3dTavRGBProController;
struct kplGui3dTavEmbeddedKind;

class kplGui3dTavEmbeddedEditor {
public:
    // `host` names the line in log lines ("event line", "forced-timer row").
    kplGui3dTavEmbeddedEditor(std::string host, std::function<void(const std::string&)> setValue,
                              std::function<void()> raise);
    kplGui3dTavEmbeddedEditor(const kplGui3dTavEmbeddedEditor&) = delete;
    kplGui3dTavEmbeddedEditor& operator=(const kplGui3dTavEmbeddedEditor&) = delete;

    // Opens `kind`'s editor for the line whose item is `line`, the copy or the picker on
    // the layer of `cell` (the embedded row's cell): nothing while one is open or for a
    // kind without an editor. `kind` must outlive the open editor; `title` heads the
    // colour pop-up.
    void Open(const kplGui3dTavEmbeddedKind& kind, kplIGui3dItem* line, kplIGui3dItem* cell, const std::string& title);
    // Lays an open veil over the app area in front of `line` again and centres the copy.
    void Place(kplIGui3dItem* line);
    // Destroys an open veil (with its copy) and an open pop-up; raises nothing.
    void Close();
    void CloseVeil();
    void ClosePopUp();

    bool isOpen() const { return m_veil || m_popUp; }
    kplIGui3dButtonProController* veil() const { return m_veil.get(); }
    kplIGui3dBaseController* copy() const { return m_veil ? m_copy : nullptr; }
    kplIGui3dTavPopUpProController* popUp() const { return m_popUp.get(); }
    kplIGui3dTavRGBProController* picker() const { return m_picker.get(); }

private:
    void open_copy(kplIGui3dItem* line, kplIGui3dItem* cell);
    void open_colour(kplIGui3dItem* cell, const std::string& title);
    bool create_veil(const std::string& name, kplIGui3dItem* line);
    void place_copy();
    void on_veil_click();
    void log(const std::string& what) const;

    std::string m_host;
    std::function<void(const std::string&)> m_setValue;
    std::function<void()> m_raise;
    const kplGui3dTavEmbeddedKind* m_kind = nullptr;
    kplControllerRef<kplIGui3dButtonProController> m_veil;
    kplIGui3dBaseController* m_copy = nullptr;
    kplControllerRef<kplIGui3dTavPopUpProController> m_popUp;
    kplControllerRef<kplIGui3dTavRGBProController> m_picker;
    // the veil's and the copy's handlers, and the pop-up's and the picker's: each set
    // goes with its own editor
    std::vector<kpl::ScopedConnection> m_veilConnections;
    std::vector<kpl::ScopedConnection> m_popUpConnections;
};
