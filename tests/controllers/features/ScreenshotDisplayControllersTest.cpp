// Headless screens of the display controllers on the factory's rows and image widgets,
// compared with their reviewed references: an info row formatted by its node, an
// info-colour tile, an info-text row in both states, bar-graph rows in Square and Circle,
// a letter-boxed image without and with its selected picture shown, and a custom widget
// drawing a decoded PNG from its server value; a dynamic web page in a build without a
// web view, as a list row and as a box on a plan; and a dynamic web page showing a weather
// station's page in its box on a plan through the web view (the program's own X server
// and web engine, the page served on loopback).
#include "tests/controllers/actuators/ActuatorTestSupport.h"

#include "controllers/features/barGraphMVController.h"
#include "controllers/features/customWidgetMVController.h"
#include "controllers/features/dynamicWebPageMVController.h"
#include "controllers/features/infoColorMVController.h"
#include "controllers/features/infoMVController.h"
#include "controllers/features/infoTextMVController.h"
#include "engine/WebView.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture2D.h"
#include "platform/Clock.h"
#include "platform/Crypto.h"
#include "services/WebPageManager.h"
#include "services/vnIMainController.h"
#include "services/vnThread.h"
#include "services/vnWebLoader.h"
#include "tests/support/HttpStub.h"
#include "tests/support/SampleWebPages.h"
#include "tests/support/VideoFixtures.h"
#include "tests/support/web/ScreenWebView.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/page/kplIGui3dTavImageProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowBarGraphProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorTextProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoProController.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace controllers_test;
using Style = kplGui3dItemEVisualStyle;

namespace {

class ScreenshotDisplayControllersTest : public widgets_test::CommandRowFixture<widgets_test::WidgetsScreenTest> {
protected:
    void SetUp() override {
        CommandRowFixture::SetUp();
        vnFactoryCreators::Install();
        tav.sceneRoot = &scene;
    }
    void TearDown() override {
        for (auto& c : controllers) c->Destroy();
        controllers.clear();
        EXPECT_TRUE(vnThread::WaitForWorkers(std::chrono::seconds(10)));
        dynamicWebPageMVController::set_probeClock(nullptr);
        vnUtility::set_tav_model(nullptr);
        vnFactoryCreators::Uninstall();
        CommandRowFixture::TearDown();
        tavtest::StopScreenWebView();
    }
    template <class Row>
    Row* Placed(Row* row, const char* label, float x, float y, float w, float h, Style style = Style::RowStyle) {
        row->item()->set_eVisualStyle(style);
        Place(*row->item(), x, y, w, h);
        if (kplGui3dTavRowProController* base = row->baseItemRow()) base->set_label(label);
        row->Update();
        return row;
    }
    static SG::Icon Coloured(SG::ColorByte c) {
        SG::Icon icon;
        icon.enableColors = true;
        icon.color = c;
        return icon;
    }
    // A camera's picture of a house's porch, w x h pixels, its light scaled by `light` (1:
    // by day); the texture's rows from the bottom.
    static std::shared_ptr<engine::Texture2D> Porch(int w, int h, float light) {
        auto t = engine::Texture2D::Create(w, h);
        const tavtest::PixelPattern porch = tavtest::PorchPicture(w, h);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                engine::Color c = porch(x, h - 1 - y);
                t->SetPixel(x, y, {c.r * light, c.g * light, c.b * light, 1});
            }
        t->Apply();
        return t;
    }
    // A weather picture as a server draws one, w x h pixels: a sun half behind a cloud in a
    // blue sky.
    static std::shared_ptr<engine::Texture2D> Weather(int w, int h) {
        auto t = engine::Texture2D::Create(w, h);
        const auto inside = [](float x, float y, float cx, float cy, float r) {
            return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
        };
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                const float u = (x + 0.5f) / static_cast<float>(w), v = (y + 0.5f) / static_cast<float>(h); // v up
                engine::Color c(0.30f + 0.25f * (1 - v), 0.55f + 0.2f * (1 - v), 0.92f, 1);
                if (inside(u, v, 0.62f, 0.66f, 0.2f)) c = engine::Color(1, 0.8f, 0.2f, 1);
                if (inside(u, v, 0.32f, 0.38f, 0.16f) || inside(u, v, 0.52f, 0.42f, 0.2f) ||
                    inside(u, v, 0.72f, 0.34f, 0.14f) || (v > 0.2f && v < 0.36f && u > 0.2f && u < 0.84f))
                    c = engine::Color(0.96f, 0.97f, 1, 1);
                t->SetPixel(x, y, c);
            }
        t->Apply();
        return t;
    }

    // The rows and pictures, laid over a view `W` wide from its top at y = 0.95.
    void Lay(float W, bool landscape) {
        const float R = RowH();
        const float left = -W / 2;
        const float rowW = landscape ? W / 2 - 0.05f : W;
        float y = 0.95f;
        float x = left;
        auto next = [&](float h) {
            const float top = y;
            y -= h + 0.02f;
            return top;
        };

        info.reference = "19";
        info.icons = {Coloured({255, 160, 0, 255})};
        SG::TextFormat watts;
        watts.decimals = 1;
        watts.suffix = "W";
        info.set_TextFormat({watts});
        info.SetValue(scene_test::MakeTextFrame(19, Scope::Response, "850"));
        auto* infoRow = Placed(vnFactory::CreateInfo("info").get(), "Power", x, next(R), rowW, R);
        controllers.push_back(std::make_unique<infoMVController>(&info, &tav, infoRow, nullptr, true));

        for (int state : {0, 1}) {
            SG::InfoText& node = texts[state];
            node.reference = std::to_string(21 + state);
            node.text0 = "Closed";
            node.text1 = "Open";
            node.color0 = {60, 200, 80, 255};
            node.color1 = {230, 60, 40, 255};
            node.SetValue(scene_test::MakeFrame(21 + state, Scope::Response, static_cast<std::uint8_t>(state)));
            auto* row = Placed(vnFactory::CreateInfoColorText("text").get(), "Garage door", x, next(R), rowW, R);
            controllers.push_back(std::make_unique<infoTextMVController>(&node, &tav, row, nullptr, true));
        }

        for (EBarGraphVisual look : {EBarGraphVisual::Square, EBarGraphVisual::Circle}) {
            SG::BarGraph& node = bars[look == EBarGraphVisual::Circle];
            node.mode = static_cast<int>(look);
            node.min = 0;
            node.max = 100;
            node.bars = 10;
            node.hide_text = false;
            // the tank's level in per cent, as the project's text format gives it
            SG::TextFormat percent;
            percent.suffix = "%";
            node.data()->set_TextFormat({percent});
            node.SetValue(look == EBarGraphVisual::Circle ? 35.0f : 72.0f, SG::EChanger::Tav);
            auto* row = Placed(vnFactory::CreateBarGraphRow("bars").get(), "Tank level", x, next(2 * R), rowW, 2 * R);
            controllers.push_back(std::make_unique<barGraphMVController>(&node, &tav, row, nullptr));
        }

        if (landscape) {
            x = left + W / 2 + 0.05f;
            y = 0.95f;
        }
        const float tile = 2.2f * R;
        const float tileTop = next(tile);
        // an info-colour tile in state 1, the state's icon colour
        colour.reference = "20";
        colour.icons = {Coloured({60, 200, 80, 255}), Coloured({230, 60, 40, 255})};
        colour.SetValue(scene_test::MakeFrame(20, Scope::Response, 1));
        auto* tileRow = vnFactory::CreateInfoColor("tile").get();
        IconModel record = SheetIcon("lock");
        tileRow->SetIcon(&record, 0.75f);
        Placed(tileRow, "Alarm", x, tileTop, tile, tile, Style::IconStyle);
        controllers.push_back(std::make_unique<infoColorMVController>(&colour, &tav, tileRow, nullptr, false));

        // letter-boxed images: the normal look, and a switch showing its selected look
        for (int i = 0; i < 2; ++i) {
            kplIGui3dTavImageProController* image = vnFactory::CreateImage();
            // the porch at dusk, and lit as the selected look
            image->set_image(Porch(64, 32, 0.45f));
            image->set_imageColor(engine::Color::white());
            image->set_imageSelected(Porch(64, 32, 1));
            image->set_imageSelectedColor(engine::Color::white());
            image->set_letterBox(true);
            Place(*image->item(), x + (i + 1) * (tile + 0.03f), tileTop, tile, tile);
            image->Update();
            if (i == 1) {
                image->set_isSwitch(true);
                image->SetSwitchState(true);
            }
        }

        // a custom widget drawing its server's PNG
        custom.reference = "70";
        custom.set_width(48);
        custom.set_heigth(48);
        kplIGui3dTavImageProController* widget = vnFactory::CreateImage();
        Place(*widget->item(), x, next(tile), tile, tile);
        controllers.push_back(std::make_unique<customWidgetMVController>(&custom, &tav, widget, nullptr));
        const std::vector<std::uint8_t> png = Weather(48, 48)->EncodeToPNG();
        custom.SetValue(scene_test::MakeTextFrame(70, Scope::Response, platform::Base64Encode(png.data(), png.size())));
        Frames(2);
    }
    // Two dynamic web pages in a build without a web view, from the view's top: a list row
    // `W` wide and a box on a plan (icon style, as large as the demo's box on a plan at
    // 1280 x 720: 3.5 rows wide, 1.6 rows high). Each says that
    // pages cannot be shown, within its row or box. The probe asks a loopback stub on a
    // clock that stands still.
    void LayWebPages(float W) {
        ASSERT_FALSE(engine::WebView::Available());
        dynamicWebPageMVController::set_probeClock(&probeClock);
        const float R = RowH();
        const std::pair<Style, engine::Vector2> looks[] = {{Style::RowStyle, {W, R}},
                                                           {Style::IconStyle, {3.5f * R, 1.6f * R}}};
        float y = 0.95f;
        for (int i = 0; i < 2; ++i) {
            pages[i].name = "Dashboards";
            pages[i].set_urls({stub.Url("/energy")});
            auto* row = vnFactory::CreateRow("page").get();
            row->item()->set_eVisualStyle(looks[i].first);
            Place(*row->item(), -W / 2, y, looks[i].second.x, looks[i].second.y);
            row->text()->set_text(pages[i].name);
            controllers.push_back(std::make_unique<dynamicWebPageMVController>(&pages[i], &tav, row, nullptr));
            row->Update();
            y -= looks[i].second.y + 0.05f;
        }
        Frames(2);
        for (auto& c : controllers) {
            auto* base = dynamic_cast<kplGui3dTavRowProController*>(static_cast<dynamicWebPageMVController&>(*c).row());
            ASSERT_NE(base, nullptr);
            EXPECT_EQ(base->notice(), "Web pages cannot be shown on this device");
            ASSERT_NE(base->noticeItem(), nullptr);
            const engine::Bounds text = base->noticeItem()->textBounds(), box = base->item()->bounds();
            EXPECT_GE(text.min().x, box.min().x);
            EXPECT_LE(text.max().x, box.max().x);
            EXPECT_GE(text.min().y, box.min().y);
            EXPECT_LE(text.max().y, box.max().y);
        }
    }
    // A dynamic web page through the web view, as a box on a plan `W` wide and `rows` rows
    // high from the view's top: the weather station's page fills the box once drawn. The
    // probe (on a clock that stands still) finds the page answering and loads it again
    // once; the shot is taken after that load has drawn.
    void ShowWebPageInABox(float W, int rows) {
        webMain.manager = engine::SceneObject::Create("main")->AddComponent<WebPageManager>();
        vnUtility::set_tav_model(&webMain);
        stub.Answer("/garden", 200, tavtest::WeatherStationPage(), "text/html");
        dynamicWebPageMVController::set_probeClock(&probeClock);
        const float R = RowH();
        pages[0].name = "Garden weather";
        pages[0].set_urls({stub.Url("/garden")});
        auto* row = vnFactory::CreateRow("page").get();
        row->item()->set_eVisualStyle(Style::IconStyle);
        Place(*row->item(), -W / 2, 0.95f, W, static_cast<float>(rows) * R);
        row->text()->set_text(pages[0].name);
        controllers.push_back(std::make_unique<dynamicWebPageMVController>(&pages[0], &tav, row, nullptr));
        row->Update();
        auto& page = static_cast<dynamicWebPageMVController&>(*controllers.back());
        const auto frame = [this] {
            Frames(1, 0.05);
            engine::RenderPipeline::RenderFrame();
        };
        // the probe's one pass reported and its address taken from the queue
        const auto probed = [&] {
            std::lock_guard lock(page.webPageQueue()->mutex);
            return page.web()->lastActiveIndex() == 0 && page.webPageQueue()->pages.empty();
        };
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!probed()) {
            ASSERT_LT(std::chrono::steady_clock::now(), end) << "the probe never reported the page";
            frame();
        }
        ASSERT_TRUE(tavtest::WaitForPage(webMain.manager->webPage(), frame)) << "the page was never drawn";
        EXPECT_TRUE(webMain.manager->loadFailure().empty()) << webMain.manager->loadFailure();
        auto* base = dynamic_cast<kplGui3dTavRowProController*>(page.row());
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->notice(), "");
    }
    static IconModel SheetIcon(const char* name) {
        const kplIGui3dSkinPro& skin = Skin();
        const engine::Vector4 cell = skin.tavIcons()->Get(name);
        IconModel icon;
        icon.set_Icon(skin.tavIcons()->texture());
        icon.set_IconTextureSize({cell.x, cell.y, 0});
        icon.set_IconTextureOffset({cell.z, cell.w, 0});
        icon.set_IconTextureColor(engine::Color32(255, 255, 255, 255));
        icon.set_IconSelected(skin.tavIcons()->texture());
        icon.set_IconSelectedTextureSize({cell.x, cell.y, 0});
        icon.set_IconSelectedTextureOffset({cell.z, cell.w, 0});
        icon.set_IconSelectedTextureColor(engine::Color32(255, 255, 255, 255));
        return icon;
    }

    SG::Scene scene;
    tavtest::RecordingTavClientController tav;
    SG::Info info{&scene};
    SG::InfoText texts[2]{SG::InfoText{&scene}, SG::InfoText{&scene}};
    SG::InfoColor colour{&scene};
    SG::BarGraph bars[2]{SG::BarGraph{&scene}, SG::BarGraph{&scene}};
    SG::CustomWidget custom{&scene};
    SG::DynamicWebPage pages[2]{SG::DynamicWebPage{&scene}, SG::DynamicWebPage{&scene}};
    tavtest::HttpStub stub;
    platform::FakeClock probeClock;
    FakeMainController webMain;
    std::vector<std::unique_ptr<IBaseMVController>> controllers;
};

} // namespace

TEST_F(ScreenshotDisplayControllersTest, DisplayControllersUpright) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    PinRowHeight(0.12f);
    vnUtility::set_textMeshesLocale("en-US");
    Lay(1.05f, false);
    Check("controllers_display_1080x1920.png");
}

TEST_F(ScreenshotDisplayControllersTest, DisplayControllersLandscape) {
    if (!StartScreen(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    PinRowHeight(0.12f);
    vnUtility::set_textMeshesLocale("en-US");
    Lay(3.3f, true);
    Check("controllers_display_1280x720.png");
}

TEST_F(ScreenshotDisplayControllersTest, ADynamicWebPageWithoutAWebViewSaysSoUpright) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    vnUtility::set_textMeshesLocale("en-US");
    LayWebPages(1.05f);
    Check("controllers_dynamic_web_page_notice_1080x1920.png");
}

TEST_F(ScreenshotDisplayControllersTest, ADynamicWebPageWithoutAWebViewSaysSoLandscape) {
    if (!StartScreen(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    vnUtility::set_textMeshesLocale("en-US");
    LayWebPages(2.4f);
    Check("controllers_dynamic_web_page_notice_1280x720.png");
}

TEST_F(ScreenshotDisplayControllersTest, ADynamicWebPageShowsItsPageInItsBoxUpright) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    std::string why;
    if (!tavtest::StartScreenWebView(&why)) GTEST_SKIP() << why;
    vnUtility::set_textMeshesLocale("en-US");
    ShowWebPageInABox(1.05f, 9);
    Check("controllers_dynamic_web_page_1080x1920.png");
}

TEST_F(ScreenshotDisplayControllersTest, ADynamicWebPageShowsItsPageInItsBoxLandscape) {
    if (!StartScreen(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    std::string why;
    if (!tavtest::StartScreenWebView(&why)) GTEST_SKIP() << why;
    vnUtility::set_textMeshesLocale("en-US");
    ShowWebPageInABox(3.0f, 8);
    Check("controllers_dynamic_web_page_1280x720.png");
}
