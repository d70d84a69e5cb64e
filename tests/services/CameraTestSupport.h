#pragma once
// Pieces of the camera stream tests and benchmark: a stand-in camera tile that records
// what its stream does to it, and fake picture clients whose queue and errors the test
// chooses (their state outlives the client, so a test reads it after the stream is gone).
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Texture2D.h"
#include "services/IVideoStreamingClient.h"
#include "services/VideoStreaming.h"
#include "services/kplIGui3dTavIPCameraProController.h"
#include "toolkit/core/kplGui3dItem.h"

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace camera_test {

// A toolkit item on an object of its own (the tile's item and its letter-box image).
class ItemHolder final : public kplIGui3dBaseController {
public:
    explicit ItemHolder(const std::string& name, engine::SceneObject* parent = nullptr) {
        obj = engine::SceneObject::Create(name, parent);
        auto* collider = obj->AddComponent<engine::BoxCollider>();
        collider->set_size({1, 1, 0});
        m_item.Init(obj, collider, this, 0);
    }
    ~ItemHolder() override { m_item.Term(); }
    kplIGui3dItem* item() const override { return const_cast<kplGui3dItem*>(&m_item); }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}

    engine::SceneObject* obj = nullptr;

private:
    kplGui3dItem m_item;
};

// A camera tile that records what its stream asks of it. It starts with its loader
// showing and its letter-box image switched off, as the real tile does.
class StandInTile final : public kplIGui3dTavIPCameraProController {
public:
    explicit StandInTile(const std::string& name = "tile") : m_base(name), m_letterBox("_letterBox", m_base.obj) {
        m_letterBox.item()->set_isActive(false);
    }

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return -0.003f; }
    void Update() override { ++updates; }

    void setImage(std::shared_ptr<engine::Texture2D> texture) override { images.push_back(std::move(texture)); }
    void setIcon(std::optional<IconModel>) override {}
    void ShowLoader() override { m_loaderIsHide = false; }
    void HideLoader() override { m_loaderIsHide = true; }
    bool loaderIsHide() const override { return m_loaderIsHide; }
    void ShowError() override { m_error = true; }
    void HideError() override { m_error = false; }
    bool errorOnLoadCamera() const override { return m_error; }
    kplIGui3dItem* letterBoxImage() const override { return m_letterBox.item(); }
    kplGui3dTavIPCameraProControllerEvent& onDestroyCamera() override { return m_onDestroyCamera; }
    kplGui3dTavIPCameraProControllerEvent& onClickCamera() override { return m_onClickCamera; }
    kpl::Delegate<void()>& onClickComponentCallback() override { return m_onComponent; }
    void set_loaderIsHide(bool hide) override { m_loaderIsHide = hide; }
    std::shared_ptr<engine::Texture2D> cameraTexture() const override { return shown(); }
    bool IsHide() const override { return false; }
    void set_IsHide(bool) override {}
    bool IsDisable() const override { return false; }
    void set_IsDisable(bool) override {}
    bool isTimerMode() const override { return false; }
    void set_isTimerMode(bool) override {}
    bool isInteractive() const override { return true; }
    void set_isInteractive(bool) override {}

    // What the tile's owner does when the tile goes.
    void Destroy() { m_onDestroyCamera(this); }
    // The texture the letter-box image's renderer shows.
    std::shared_ptr<engine::Texture2D> letterBoxTexture() const { return m_letterBox.item()->mesh()->texture(); }
    std::shared_ptr<engine::Texture2D> shown() const { return images.empty() ? nullptr : images.back(); }

    std::vector<std::shared_ptr<engine::Texture2D>> images;
    int updates = 0;

private:
    ItemHolder m_base;
    ItemHolder m_letterBox;
    bool m_loaderIsHide = false;
    bool m_error = false;
    kplGui3dTavIPCameraProControllerEvent m_onDestroyCamera;
    kplGui3dTavIPCameraProControllerEvent m_onClickCamera;
    kpl::Delegate<void()> m_onComponent;
};

// What a fake client did and holds; shared between the client and the test.
struct ClientState {
    std::mutex mutex;
    std::deque<platform::Bytes> queue;
    std::vector<kpl::Ruvo::AddressFamily> starts;
    std::string source;
    int stops = 0;
    int dequeues = 0;
    int clears = 0;
    bool alive = true;
    IVideoStreamingClient* client = nullptr;

    void Queue(platform::Bytes picture) {
        std::lock_guard lock(mutex);
        queue.push_back(std::move(picture));
    }
    std::size_t queued() {
        std::lock_guard lock(mutex);
        return queue.size();
    }
};

class FakeClient final : public IVideoStreamingClient {
public:
    explicit FakeClient(std::shared_ptr<ClientState> state) : m_state(std::move(state)) { m_state->client = this; }
    ~FakeClient() override {
        std::lock_guard lock(m_state->mutex);
        m_state->alive = false;
        m_state->client = nullptr;
    }
    PtrOnErrorCallback& onErrorCallback() override { return m_onError; }
    std::string source() const override { return m_state->source; }
    void set_source(const std::string& url) override { m_state->source = url; }
    void Start(kpl::Ruvo::AddressFamily family) override {
        std::lock_guard lock(m_state->mutex);
        m_state->starts.push_back(family);
    }
    std::optional<platform::Bytes> DequeueFrame() override {
        std::lock_guard lock(m_state->mutex);
        ++m_state->dequeues;
        if (m_state->queue.empty()) return std::nullopt;
        platform::Bytes picture = std::move(m_state->queue.front());
        m_state->queue.pop_front();
        return picture;
    }
    void DeleteAllFrames() override {
        std::lock_guard lock(m_state->mutex);
        ++m_state->clears;
        m_state->queue.clear();
    }
    void Stop() override {
        std::lock_guard lock(m_state->mutex);
        ++m_state->stops;
    }
    // Raises the error callback as a client does.
    void Fail(const std::string& info) { m_onError(this, info); }

private:
    std::shared_ptr<ClientState> m_state;
    PtrOnErrorCallback m_onError;
};

// Installs a client factory that makes fake clients and keeps their states in order.
inline std::vector<std::shared_ptr<ClientState>>* InstallFakeClients() {
    static std::vector<std::shared_ptr<ClientState>> states;
    states.clear();
    VideoStreaming::set_clientFactory([](VideoStreaming::EIPCameraFormat) {
        auto state = std::make_shared<ClientState>();
        states.push_back(state);
        return std::make_unique<FakeClient>(state);
    });
    return &states;
}

} // namespace camera_test
