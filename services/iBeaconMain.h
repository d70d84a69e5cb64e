#pragma once
// iBeaconMain: the entry component of the beacon test scene (tav --scene iBeaconMain).
// At start it brings up the GUI system (Tav edition, 60 frames a second, effects level
// 1) and the screen manager (auto-rotation), and shows an empty full-screen list
// without border, meant for beacons; the list follows every screen change. This build
// has no beacon scanner, so a line in the middle of the list says why it stays empty.
#include "engine/Component.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"

#include <memory>
#include <string>

class kplGui3dMeshText;
class kplIGui3dListProController;

class iBeaconMain final : public engine::Component {
public:
    static constexpr int kFrameRate = 60;

    kplIGui3dListProController* beaconsList() const { return m_beaconsList.get(); }
    // The text in the middle of the empty list ("" before the start).
    std::string emptyText() const;

    iBeaconMain();
    ~iBeaconMain() override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // Sizes the list to the app area, aligns it to the screen and puts it 0.001 in front.
    void layout_list();

    kplControllerRef<kplIGui3dListProController> m_beaconsList;
    kpl::ScopedConnection m_screenChanged;
    // the line that tells why the list is empty
    std::unique_ptr<kplGui3dMeshText> m_emptyLine;
};
