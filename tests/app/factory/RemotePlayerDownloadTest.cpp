// The media player panel's album pictures against a loopback server: one texture per
// page, the same addresses again fetch nothing, a replaced or dropped list frees its
// textures, failures (404, a non-web address also behind a redirect, oversized, too
// large a picture) leave empty entries, an empty address lets a download finish, and an
// address with the view closed stops one.
#include "tests/app/factory/RemotePlayerTestSupport.h"
#include "tests/support/HttpStub.h"
#include "tests/support/testing/LogCapture.h"

#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/media/kplGui3dTavPictureDownload.h"
#include "widgets/media/kplIGui3dTavSlideshowProController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace remoteplayer_test;
using Panel = kplGui3dTavRemotePlayerProController;
using Urls = std::vector<std::string>;

namespace {

std::string Png(int w, int h) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h * 3), 0x80);
    const auto png = engine::ImageCodec::EncodePng(pixels.data(), w, h, 3);
    return {png.begin(), png.end()};
}

class RemotePlayerDownloadTest : public RemotePlayerTest {
protected:
    void SetUp() override {
        RemotePlayerTest::SetUp();
        stub.Answer("/a.png", 200, Png(3, 2));
        stub.Answer("/b.png", 200, Png(4, 4));
        stub.Answer("/c.png", 200, Png(5, 1));
        stub.Answer("/d.png", 200, Png(2, 2));
    }
    // Steps frames until the download routine has ended (bounded, so a fault fails
    // instead of hanging).
    bool Finish(Panel& p) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (p.behaviour()->IsRoutineRunning(Panel::kDownloadRoutine) && std::chrono::steady_clock::now() < until) {
            Frames(1, 0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return !p.behaviour()->IsRoutineRunning(Panel::kDownloadRoutine);
    }
    Panel& OpenPanel() {
        Panel& p = NewPanel();
        p.OpenPlayer();
        return p;
    }
    Urls U(std::initializer_list<const char*> paths) {
        Urls out;
        for (const char* path : paths) out.push_back(*path ? stub.Url(path) : "");
        return out;
    }
    tavtest::HttpStub stub;
};

} // namespace

TEST_F(RemotePlayerDownloadTest, OneTexturePerPageAndTheSameAddressesAgainFetchNothing) {
    Panel& p = OpenPanel();
    p.AddItemsInMediaControlList({"a", "b", "c"}, 0, U({"/a.png", "/b.png", "/c.png"}));
    ASSERT_TRUE(Finish(p));
    ASSERT_EQ(p.tabsImage().size(), 3u);
    const int sizes[3][2] = {{3, 2}, {4, 4}, {5, 1}};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(p.tabsImage()[i], nullptr);
        EXPECT_EQ(p.tabsImage()[i]->width(), sizes[i][0]);
        EXPECT_EQ(p.tabsImage()[i]->height(), sizes[i][1]);
    }
    EXPECT_EQ(p.lastAlbumImageUrls(), U({"/a.png", "/b.png", "/c.png"}));
    // the current page's picture shows on its album-art button
    EXPECT_EQ(p.oItem1()->item()->mesh()->texture(), p.tabsImage()[0]);
    EXPECT_EQ(stub.requestCount(), 3u);

    // a new list with the same addresses: no request and no event
    int ends = 0;
    std::vector<std::weak_ptr<engine::Texture2D>> first(p.tabsImage().begin(), p.tabsImage().end());
    const std::size_t held = engine::Texture::liveCount();
    p.AddItemsInMediaControlList({"a", "b", "c"}, 1, U({"/a.png", "/b.png", "/c.png"}));
    p.onEndDownloadImages() += [&](const kplGui3dTavRemotePlayerProImages&) { ++ends; };
    ASSERT_TRUE(Finish(p));
    EXPECT_EQ(stub.requestCount(), 3u);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(p.tabsImage()[2], first[2].lock());

    // a replaced list frees the textures it replaces: the count returns
    p.AddItemsInMediaControlList({"d", "a", "b"}, 0, U({"/d.png", "/a.png", "/b.png"}));
    ASSERT_TRUE(Finish(p));
    EXPECT_EQ(p.tabsImage()[0]->width(), 2);
    Frames(1);
    for (const auto& t : first) EXPECT_TRUE(t.expired());
    EXPECT_EQ(engine::Texture::liveCount(), held);

    // the panel going takes its textures with it
    std::vector<std::weak_ptr<engine::Texture2D>> last(p.tabsImage().begin(), p.tabsImage().end());
    p.item()->gameObject()->Destroy();
    Frames(2);
    for (const auto& t : last) EXPECT_TRUE(t.expired());
}

TEST_F(RemotePlayerDownloadTest, FailuresLeaveEmptyEntriesAndACountMismatchDropsTheList) {
    stub.Answer("/missing.png", 404, "no");
    stub.Redirect("/to-file", 302, "file:///etc/hostname");
    stub.Answer("/huge.png", 200, [] {
        std::vector<std::uint8_t> px(5000u * 5000u * 3u, 0x10);
        const auto png = engine::ImageCodec::EncodePng(px.data(), 5000, 5000, 3);
        return std::string(png.begin(), png.end());
    }());
    stub.Answer("/big.png", 200, std::string(kplGui3dTavPictureDownload::kMaxBytes + 1, 'x'));
    Panel& p = OpenPanel();
    tavtest::LogCapture log;
    Urls bad = U({"/missing.png", "/to-file", "/huge.png", "/big.png"});
    bad.push_back("file:///etc/hostname");
    p.AddItemsInMediaControlList({"1", "2", "3", "4", "5"}, 0, bad);
    ASSERT_TRUE(Finish(p));
    ASSERT_EQ(p.tabsImage().size(), 5u);
    for (const auto& t : p.tabsImage()) EXPECT_EQ(t, nullptr);
    EXPECT_EQ(p.lastAlbumImageUrls(), bad);
    // the placeholder shows
    EXPECT_EQ(p.oItem1()->item()->mesh()->texture(), Skin().tavAlbumTexture());

    // one empty address of three: two pictures for three pages, the list is dropped
    p.AddItemsInMediaControlList({"a", "b", "c"}, 0, U({"/a.png", "", "/b.png"}));
    ASSERT_TRUE(Finish(p));
    EXPECT_EQ(p.tabsImage().size(), 5u) << "the earlier list stays";
    // a 404 among good ones: accepted with its entry empty
    p.AddItemsInMediaControlList({"a", "b"}, 0, U({"/missing.png", "/a.png"}));
    ASSERT_TRUE(Finish(p));
    ASSERT_EQ(p.tabsImage().size(), 2u);
    EXPECT_EQ(p.tabsImage()[0], nullptr);
    EXPECT_NE(p.tabsImage()[1], nullptr);
}

TEST_F(RemotePlayerDownloadTest, AnEmptyAddressLetsADownloadFinishAndOneWithTheViewClosedStopsIt) {
    stub.AnswerSlowly("/slow.png", Png(6, 6));
    Panel& p = OpenPanel();
    p.AddItemsInMediaControlList({"a"}, 0, U({"/slow.png"}));
    ASSERT_TRUE(stub.WaitRequests(1));
    p.SetAlbumImageUrl("");
    stub.Release();
    ASSERT_TRUE(Finish(p));
    ASSERT_EQ(p.tabsImage().size(), 1u);
    EXPECT_EQ(p.tabsImage()[0]->width(), 6);

    // the view closed: an address stops the running download and starts none
    tavtest::HttpStub held;
    held.AnswerSlowly("/slow2.png", Png(7, 7));
    p.AddItemsInMediaControlList({"a"}, 0, {held.Url("/slow2.png")});
    ASSERT_TRUE(held.WaitRequests(1));
    p.playerControllerPopUp()->ClosePopUp(true);
    Frames(2);
    ASSERT_TRUE(p.behaviour()->IsRoutineRunning(Panel::kDownloadRoutine));
    p.SetAlbumImageUrl(stub.Url("/a.png"));
    EXPECT_FALSE(p.behaviour()->IsRoutineRunning(Panel::kDownloadRoutine));
    held.Release();
    Frames(5);
    EXPECT_EQ(p.lastAlbumImageUrls(), U({"/slow.png"}));
    EXPECT_EQ(stub.requestCount(), 1u);
}
