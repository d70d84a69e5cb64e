#pragma once
// kplGui3dTavRemotePlayerProController: the media player panel. A title bar (back,
// browse and players buttons) over a browse list, a now-playing bar at the bottom
// (player button, file name, elapsed time, previous, play/pause, next, volume with a
// pop-out slider), a player-list overlay in which the user ticks the players to drive,
// and the player view: a pop-up with the queue as an album-art slideshow, title,
// artist, times and time bar, the transport buttons, repeat, shuffle, mute and volume.
//
// Every user action becomes one of the panel's events; the host answers through the
// list operations and setters. While the component is enabled the refresh routine
// raises onRefreshPlayerInfo at once and then after each refreshPlayerInfoTime seconds
// (engine clock); disabling ends it, enabling restarts it with an immediate event.
//
// Album pictures: a list of addresses is fetched one after the other on the worker
// (kplGui3dTavPictureDownload, bounded), each picture decoded there once and loaded
// into a texture that starts at 1 x 1. A list whose addresses equal, in order, those of
// the list completed last ends without download and without event; the textures of a
// list that is replaced, dropped or stopped are destroyed.
//
// Volume: SetVolume ignores a value outside 0 .. 100 (a report without a volume carries
// -1) and raises onVolumeSliderValueChange at most once per call; a drag raises it once
// per change. While the album art is dragged the layout leaves the two album-art
// buttons where the drag put them. Built by onAwake from its shell
// (kplGui3dTavRemotePlayerPro); main thread only.
#include "engine/Color.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/media/kplIGui3dTavRemotePlayerProController.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
struct Quaternion;
} // namespace engine

class kplGui3dButtonProController;
class kplGui3dMeshChart;
class kplIGui3dButtonProController;
class kplIGui3dLineBorderProController;
class kplIGui3dListProController;
class kplIGui3dSliderProController;
class kplIGui3dTavCustomRowProController;
class kplIGui3dTavPopUpProController;
class kplIGui3dTavSlideshowProController;
class kplIGui3dTextProController;
enum class kplGui3dButtonProControllerEGfxState : std::int32_t;

class kplGui3dTavRemotePlayerProController final : public kplIGui3dTavRemotePlayerProController {
public:
    using Button = kplControllerRef<kplIGui3dButtonProController>;
    using Text = kplControllerRef<kplIGui3dTextProController>;
    using Slider = kplControllerRef<kplIGui3dSliderProController>;
    using List = kplControllerRef<kplIGui3dListProController>;

    static constexpr const char* kRefreshRoutine = "refreshPlayer";
    static constexpr const char* kDownloadRoutine = "downloadImg";

    kplGui3dTavRemotePlayerProController();
    ~kplGui3dTavRemotePlayerProController() override;
    kplGui3dTavRemotePlayerProController(const kplGui3dTavRemotePlayerProController&) = delete;
    kplGui3dTavRemotePlayerProController& operator=(const kplGui3dTavRemotePlayerProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // The component was enabled (also right after it was made) or disabled.
    void onEnable();
    void onDisable();
    // Stops the routines, frees the album textures, releases the base button.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    kplGui3dTavRemotePlayerProEvent& onPlayerButtonClicked() override { return m_onPlayerButtonClicked; }
    kplGui3dTavRemotePlayerProEvent& onNextButtonClicked() override { return m_onNextButtonClicked; }
    kplGui3dTavRemotePlayerProEvent& onPreviousButtonClicked() override { return m_onPreviousButtonClicked; }
    kplGui3dTavRemotePlayerProEvent& onBrowseButtonClicked() override { return m_onBrowseButtonClicked; }
    kplGui3dTavRemotePlayerProEvent& onBrowseBackButtonClicked() override { return m_onBrowseBackButtonClicked; }
    kplGui3dTavRemotePlayerProEvent& onMediaControlButtonClicked() override { return m_onMediaControlButtonClicked; }
    kplGui3dTavRemotePlayerProSelectionEvent& onMediaControllerSelected() override {
        return m_onMediaControllerSelected;
    }
    kplGui3dTavRemotePlayerProBrowseEvent& onBrowseRowClicked() override { return m_onBrowseRowClicked; }
    kplGui3dTavRemotePlayerProDownloadImageEvent& onEndDownloadImages() override { return m_onEndDownloadImages; }
    kplGui3dTavRemotePlayerProEvent& onVolumeSliderValueChange() override { return m_onVolumeSliderValueChange; }
    kplGui3dTavRemotePlayerProEvent& onMuteValueChange() override { return m_onMuteValueChange; }
    kplGui3dTavRemotePlayerProEvent& onPlayerChangeState() override { return m_onPlayerChangeState; }
    kplGui3dTavRemotePlayerProEvent& onPlayerChangeMode() override { return m_onPlayerChangeMode; }
    kplGui3dTavRemotePlayerProEvent& onItemSelectedChange() override { return m_onItemSelectedChange; }
    kplGui3dTavRemotePlayerProEvent& onRefreshPlayerInfo() override { return m_onRefreshPlayerInfo; }
    kplGui3dTavRemotePlayerProEvent& onRefreshPlayerSelectedChange() override {
        return m_onRefreshPlayerSelectedChange;
    }
    kplGui3dTavRemotePlayerProEvent& onServicesButtonClicked() override { return m_onServicesButtonClicked; }

    int itemSelected() const override { return m_itemSelected; }
    int refreshPlayerInfoTime() const override { return m_refreshPlayerInfoTime; }
    void set_refreshPlayerInfoTime(int seconds) override { m_refreshPlayerInfoTime = seconds; }
    float volumeSlider() const override { return m_volumeSlider; }
    bool muteValue() const override { return m_muteValue; }
    const std::vector<std::string>& lastAlbumImageUrls() const override { return m_lastAlbumImageUrls; }
    ERemotePlayerCurrentState playerState() const override { return m_playerState; }
    ERemotePlayerCurrentMode playerMode() const override { return m_playerMode; }

    void AddItemInBrowseList(const std::string& name, ERemotePlayerItemType itemType, bool isArrowActive) override;
    void AddItemInPlayerList(const std::string& name, bool selected) override;
    void SelectedItemInPlayerList(const std::string& name, bool selected) override;
    void AddItemsInMediaControlList(const std::vector<std::string>& name, int indexSelected,
                                    const std::vector<std::string>& urlImage) override;
    void ClearItemsInBrowseList() override;
    void ClearItemsInPlayerList() override;
    void CreateBrowseList() override;
    void OpenPlayer() override;
    void SetVolume(float volume) override;
    void SetMute(bool) override {}
    void SetTrackInfo(const std::string& name, const std::string& artist) override;
    void SetPositionAndDuration(platform::TimeSpan position, platform::TimeSpan duration) override;
    void SetPlayerState(ERemotePlayerCurrentState newState) override;
    void SetPlayerMode(ERemotePlayerCurrentMode newMode) override;
    void SetAlbumImageUrl(const std::string& url) override;

    void CreatePlayerList();
    void CreatePlayerController(bool resetCurrentItemSelected);
    // Keeps the pictures when there are as many as the slideshow has pages.
    void setImagesToMediaControlList(const kplGui3dTavRemotePlayerProImages& images);
    void setRepeatButtonState();
    void refreshPlayerMode();

    // The state and parts, for the library's own code and tests.
    int repeatState() const { return m_repeatState; }
    const kplGui3dTavRemotePlayerProImages& tabsImage() const { return m_tabsImage; }
    engine::Component* behaviour() const { return m_behaviour; }
    kplIGui3dButtonProController* upBar() const { return m_upBar.get(); }
    kplIGui3dButtonProController* downBar() const { return m_downBar.get(); }
    kplGui3dMeshChart* upBarLine() const { return m_upBarLine.get(); }
    kplGui3dMeshChart* downBarLine() const { return m_downBarLine.get(); }
    const std::array<engine::Color, 2>& upBarLineColors() const { return m_upBarLineColors; }
    const std::array<engine::Color, 2>& downBarLineColors() const { return m_downBarLineColors; }
    const std::array<engine::Vector3, 2>& upBarLinePoints() const { return m_upBarLinePoints; }
    const std::array<engine::Vector3, 2>& downBarLinePoints() const { return m_downBarLinePoints; }
    kplIGui3dButtonProController* downBarPlayerButton() const { return m_downBarPlayerButton.get(); }
    kplIGui3dButtonProController* downBarPlayPauseButton() const { return m_downBarPlayPauseButton.get(); }
    kplIGui3dButtonProController* downBarNextButton() const { return m_downBarNextButton.get(); }
    kplIGui3dButtonProController* downBarPreviousButton() const { return m_downBarPreviousButton.get(); }
    kplIGui3dButtonProController* downBarVolumeButton() const { return m_downBarVolumeButton.get(); }
    kplIGui3dSliderProController* downBarVolumeSlider() const { return m_downBarVolumeSlider.get(); }
    kplIGui3dLineBorderProController* downBarVolumeSliderBorder() const { return m_downBarVolumeSliderBorder.get(); }
    kplIGui3dButtonProController* downBarVolumeSliderEventRegion() const {
        return m_downBarVolumeSliderEventRegion.get();
    }
    kplIGui3dTextProController* downBarTiming() const { return m_downBarTiming.get(); }
    kplIGui3dTextProController* downBarInfoFile() const { return m_downBarInfoFile.get(); }
    kplIGui3dButtonProController* browserButton() const { return m_browserButton.get(); }
    kplIGui3dButtonProController* browserBackButton() const { return m_browserBackButton.get(); }
    kplIGui3dButtonProController* playersButton() const { return m_playersButton.get(); }
    kplIGui3dButtonProController* browsersListBase() const { return m_browsersListBase.get(); }
    kplIGui3dListProController* browsersList() const { return m_browsersList.get(); }
    kplIGui3dButtonProController* playerListBase() const { return m_playerListBase.get(); }
    kplIGui3dListProController* playerList() const { return m_playerList.get(); }
    kplIGui3dButtonProController* playersButtonConfirm() const { return m_playersButtonConfirm.get(); }
    kplIGui3dTavPopUpProController* playerControllerPopUp() const { return m_playerControllerPopUp.get(); }
    kplIGui3dButtonProController* playerControllerBase() const { return m_playerControllerBase.get(); }
    kplIGui3dTavSlideshowProController* songsSlideshow() const { return m_songsSlideshow.get(); }
    kplIGui3dButtonProController* oItem1() const { return m_oItem1.get(); }
    kplIGui3dButtonProController* oItem2() const { return m_oItem2.get(); }
    kplIGui3dTextProController* playerControllerTitle() const { return m_playerControllerTitle.get(); }
    kplIGui3dTextProController* playerControllerArtist() const { return m_playerControllerArtist.get(); }
    kplIGui3dTextProController* playerControllerCurrentDurationText() const {
        return m_playerControllerCurrentDurationText.get();
    }
    kplIGui3dTextProController* playerControllerTotalDurationText() const {
        return m_playerControllerTotalDurationText.get();
    }
    kplIGui3dSliderProController* playerControllerTimingSlider() const { return m_playerControllerTimingSlider.get(); }
    kplIGui3dSliderProController* playerControllerVolumeSlider() const { return m_playerControllerVolumeSlider.get(); }
    kplIGui3dButtonProController* playerControllerPlayPauseButton() const {
        return m_playerControllerPlayPauseButton.get();
    }
    kplIGui3dButtonProController* playerControllerNextButton() const { return m_playerControllerNextButton.get(); }
    kplIGui3dButtonProController* playerControllerPreviousButton() const {
        return m_playerControllerPreviousButton.get();
    }
    kplIGui3dButtonProController* playerControllerRepeatButton() const { return m_playerControllerRepeatButton.get(); }
    kplIGui3dButtonProController* playerControllerShuffleButton() const {
        return m_playerControllerShuffleButton.get();
    }
    kplIGui3dButtonProController* playerControllerMuteButton() const { return m_playerControllerMuteButton.get(); }
    // Where the player view puts its parts in a background of bw x bh: the control size
    // S (a fifth of the shorter side wide), the rows stacked from the bottom up (volume,
    // transport, time, artist, title; the local y of each) and the slideshow above them.
    struct ViewLayout {
        engine::Vector3 S;
        float volumeY, transportY, transportX, timeY, artistY, titleY;
        engine::Vector3 lineSize, barSize, slideshowSize;
    };
    static ViewLayout PlayerViewLayout(float bw, float bh);
    // The name of the icon a volume shows ("min_volume", "medium_volume", "max_volume").
    static const char* VolumeIcon(float volume);

private:
    // layout (kplGui3dTavRemotePlayerProLayout.cpp)
    void update_presentation();
    void layout_player_list();
    void layout_browse_list();
    void layout_player_view();
    // Every part that follows the panel's layer and transparency (any may be none).
    std::vector<kplIGui3dBaseController*> parts() const;
    void move_to_layer(int layer);
    void set_transparency(float t);

    // player view (kplGui3dTavRemotePlayerProView.cpp)
    void on_volume_changed(float value);
    void on_page_changed();
    void on_album_start(const std::array<int, 2>& indices, const std::array<float, 2>& deltas,
                        const std::array<float, 2>& positions, const std::array<engine::Quaternion, 2>& rotations);
    void on_album_step(const std::array<int, 2>& indices, const std::array<float, 2>& deltas,
                       const std::array<float, 2>& positions, const std::array<engine::Quaternion, 2>& rotations,
                       bool end);
    void on_view_closed();
    void on_repeat_tapped();

    // panel (kplGui3dTavRemotePlayerProController.cpp)
    void open_volume(bool open);
    void close_player_list();
    void on_now_playing_tapped();
    void on_bar_slider_changed();
    void start_download(std::vector<std::string> urls);
    void stop_download();
    void free_textures(kplGui3dTavRemotePlayerProImages& images);
    engine::Routine refreshPlayer();
    engine::Routine downloadImg(std::vector<std::string> urls);

    engine::Component* m_behaviour = nullptr;
    bool m_altRefresh = false;
    bool m_destroyed = false;
    std::unique_ptr<kplGui3dButtonProController> m_base;
    std::vector<kpl::ScopedConnection> m_connections;

    Button m_upBar, m_downBar;
    std::unique_ptr<kplGui3dMeshChart> m_upBarLine, m_downBarLine;
    std::array<engine::Vector3, 2> m_upBarLinePoints{}, m_downBarLinePoints{};
    std::array<engine::Color, 2> m_upBarLineColors{}, m_downBarLineColors{};
    Button m_downBarPlayerButton, m_downBarPlayPauseButton, m_downBarNextButton, m_downBarPreviousButton,
        m_downBarVolumeButton;
    Slider m_downBarVolumeSlider;
    kplControllerRef<kplIGui3dLineBorderProController> m_downBarVolumeSliderBorder;
    Button m_downBarVolumeSliderEventRegion;
    Text m_downBarTiming, m_downBarInfoFile;
    Button m_browserButton, m_browserBackButton, m_playersButton;

    Button m_browsersListBase;
    List m_browsersList;
    Button m_playerListBase;
    List m_playerList;
    Button m_playersButtonConfirm;

    kplControllerRef<kplIGui3dTavPopUpProController> m_playerControllerPopUp;
    Button m_playerControllerBase;
    kplControllerRef<kplIGui3dTavSlideshowProController> m_songsSlideshow;
    Button m_oItem1, m_oItem2;
    Text m_playerControllerTitle, m_playerControllerArtist, m_playerControllerCurrentDurationText,
        m_playerControllerTotalDurationText;
    Slider m_playerControllerTimingSlider, m_playerControllerVolumeSlider;
    Button m_playerControllerPlayPauseButton, m_playerControllerNextButton, m_playerControllerPreviousButton,
        m_playerControllerRepeatButton, m_playerControllerShuffleButton, m_playerControllerMuteButton;
    bool m_resetCurrentItemSelected = false;
    // inside SetVolume: the sliders' change handlers leave the event to it
    bool m_settingVolume = false;
    bool m_volumeMoved = false;
    bool m_muteMoved = false;

    int m_itemSelected = -1;
    int m_refreshPlayerInfoTime = 5;
    float m_volumeSlider = -1;
    bool m_muteValue = false;
    std::vector<std::string> m_lastAlbumImageUrls;
    ERemotePlayerCurrentState m_playerState = ERemotePlayerCurrentState::Unknown;
    ERemotePlayerCurrentMode m_playerMode = ERemotePlayerCurrentMode::Unknown;
    int m_repeatState = 0;
    kplGui3dTavRemotePlayerProImages m_tabsImage;
    // the textures of the download under way (freed when it is stopped)
    kplGui3dTavRemotePlayerProImages m_downloading;
    float m_zHeight = 0;

    kplGui3dTavRemotePlayerProEvent m_onPlayerButtonClicked, m_onNextButtonClicked, m_onPreviousButtonClicked,
        m_onBrowseButtonClicked, m_onBrowseBackButtonClicked, m_onMediaControlButtonClicked;
    kplGui3dTavRemotePlayerProSelectionEvent m_onMediaControllerSelected;
    kplGui3dTavRemotePlayerProBrowseEvent m_onBrowseRowClicked;
    kplGui3dTavRemotePlayerProDownloadImageEvent m_onEndDownloadImages;
    kplGui3dTavRemotePlayerProEvent m_onVolumeSliderValueChange, m_onMuteValueChange, m_onPlayerChangeState,
        m_onPlayerChangeMode, m_onItemSelectedChange, m_onRefreshPlayerInfo, m_onRefreshPlayerSelectedChange,
        m_onServicesButtonClicked;
};
