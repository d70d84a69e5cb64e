#pragma once
// The media player panel as its host (the media controller) sees it: 17 events, the
// state the user asked for or the player reported, the browse and player lists, the
// play queue of the player view and the setters that show a player's report. The panel
// knows nothing of devices or requests: every user action becomes one of its events.
#include "platform/Delegate.h"
#include "platform/TimeSpan.h"
#include "scene/ERemotePlayerCurrentState.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/media/ERemotePlayerItemType.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

// The album pictures of a download, one entry per address; none where a download failed.
using kplGui3dTavRemotePlayerProImages = std::vector<std::shared_ptr<engine::Texture2D>>;

using kplGui3dTavRemotePlayerProEvent = kpl::Delegate<void()>;
using kplGui3dTavRemotePlayerProBrowseEvent = kpl::Delegate<void(int id)>;
using kplGui3dTavRemotePlayerProSelectionEvent = kpl::Delegate<void(int id, bool selected)>;
using kplGui3dTavRemotePlayerProDownloadImageEvent =
    kpl::Delegate<void(const kplGui3dTavRemotePlayerProImages& images)>;

class kplIGui3dTavRemotePlayerProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dTavRemotePlayerProEvent& onPlayerButtonClicked() = 0;
    virtual kplGui3dTavRemotePlayerProEvent& onNextButtonClicked() = 0;
    virtual kplGui3dTavRemotePlayerProEvent& onPreviousButtonClicked() = 0;
    virtual kplGui3dTavRemotePlayerProEvent& onBrowseButtonClicked() = 0;
    virtual kplGui3dTavRemotePlayerProEvent& onBrowseBackButtonClicked() = 0;
    virtual kplGui3dTavRemotePlayerProEvent& onMediaControlButtonClicked() = 0;
    virtual kplGui3dTavRemotePlayerProSelectionEvent& onMediaControllerSelected() = 0;
    virtual kplGui3dTavRemotePlayerProBrowseEvent& onBrowseRowClicked() = 0;
    virtual kplGui3dTavRemotePlayerProDownloadImageEvent& onEndDownloadImages() = 0;
    virtual kplGui3dTavRemotePlayerProEvent& onVolumeSliderValueChange() = 0;
    virtual kplGui3dTavRemotePlayerProEvent& onMuteValueChange() = 0;
    virtual kplGui3dTavRemotePlayerProEvent& onPlayerChangeState() = 0;
    virtual kplGui3dTavRemotePlayerProEvent& onPlayerChangeMode() = 0;
    virtual kplGui3dTavRemotePlayerProEvent& onItemSelectedChange() = 0;
    virtual kplGui3dTavRemotePlayerProEvent& onRefreshPlayerInfo() = 0;
    virtual kplGui3dTavRemotePlayerProEvent& onRefreshPlayerSelectedChange() = 0;
    virtual kplGui3dTavRemotePlayerProEvent& onServicesButtonClicked() = 0;

    // The player view's selected queue entry (-1: none).
    virtual int itemSelected() const = 0;
    // Seconds between two onRefreshPlayerInfo; a new value takes effect at the next wait.
    virtual int refreshPlayerInfoTime() const = 0;
    virtual void set_refreshPlayerInfoTime(int seconds) = 0;
    // Last value of a volume slider, 0 to 100 (-1 before any).
    virtual float volumeSlider() const = 0;
    virtual bool muteValue() const = 0;
    // The addresses of the last album download that ran to its end.
    virtual const std::vector<std::string>& lastAlbumImageUrls() const = 0;
    virtual ERemotePlayerCurrentState playerState() const = 0;
    virtual ERemotePlayerCurrentMode playerMode() const = 0;

    // A browse row (nothing before the browse list exists).
    virtual void AddItemInBrowseList(const std::string& name, ERemotePlayerItemType itemType, bool isArrowActive) = 0;
    // A player row of the open player-list overlay (nothing while it is closed).
    virtual void AddItemInPlayerList(const std::string& name, bool selected) = 0;
    // Ticks or unticks the first player row of that name, without an event.
    virtual void SelectedItemInPlayerList(const std::string& name, bool selected) = 0;
    // The player view's queue: one page per name, the selected entry, and, when both
    // lists are as long, the album pictures downloaded for the pages.
    virtual void AddItemsInMediaControlList(const std::vector<std::string>& name, int indexSelected,
                                            const std::vector<std::string>& urlImage) = 0;
    virtual void ClearItemsInBrowseList() = 0;
    virtual void ClearItemsInPlayerList() = 0;
    virtual void CreateBrowseList() = 0;
    // Opens the player view with its selection reset (nothing while it is open).
    virtual void OpenPlayer() = 0;
    // 0 to 100; a value outside that range (or no number) is ignored.
    virtual void SetVolume(float volume) = 0;
    virtual void SetMute(bool mute) = 0;
    virtual void SetTrackInfo(const std::string& name, const std::string& artist) = 0;
    virtual void SetPositionAndDuration(platform::TimeSpan position, platform::TimeSpan duration) = 0;
    virtual void SetPlayerState(ERemotePlayerCurrentState newState) = 0;
    virtual void SetPlayerMode(ERemotePlayerCurrentMode newMode) = 0;
    // The one album picture of the open player view (an empty address changes nothing).
    virtual void SetAlbumImageUrl(const std::string& url) = 0;
};
