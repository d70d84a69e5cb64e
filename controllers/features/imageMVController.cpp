/*
 * Shows a node's picture from one of two sources: a texture shared through the resources manager's
 * cache if the node has an image, otherwise one decoded from its Base64 text and owned by the
 * controller. show_picture() runs once, from the constructor, and records the source in
 * m_cachedKey or m_ownTexture. on_destroy() reads these to give up its use of the shared texture
 * or to destroy its own.
 */
#include "controllers/features/imageMVController.h"

#include "core/Console.h"
#include "engine/render/Texture2D.h"
#include "platform/Crypto.h"
#include "scene/SceneGraphAll.h"
#include "toolkit/core/ResourcesManager.h"
#include "widgets/page/kplIGui3dTavImageProController.h"

#include <map>
#include <utility>

namespace {

using Image = kpl::Ruvo::SceneGraph::Image;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::NotFollowed,
                                                  vnDisplayMVController::EOptionsVariant::None};

// process-wide: the users of each cached picture, because image controllers of several
// pages and pop-ups share the cache of their resources manager. Main thread only.
std::map<std::pair<const kpl::Stage::ResourcesManager*, std::string>, int>& Users() {
    // The manager is part of the key because the same id in two managers stands for two cache
    // entries.
    static std::map<std::pair<const kpl::Stage::ResourcesManager*, std::string>, int> users;
    return users;
}

void Log(const std::string& line) { kpl::Console::WriteLine("imageMVController: " + line); }

} // namespace

int imageMVController::UsersOf(const kpl::Stage::ResourcesManager* resources, const std::string& key) {
    // Looks up with find(), since operator[] would add an entry with count 0 just for asking.
    const auto it = Users().find({resources, key});
    return it == Users().end() ? 0 : it->second;
}

imageMVController::imageMVController(Node* imageNode, kpl::Ruvo::ITavClientController* tav,
                                     kplIGui3dTavImageProController* imageGfx, kpl::Stage::ResourcesManager* resources,
                                     vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, dynamic_cast<Image*>(imageNode), tav, imageGfx, sceneController),
      m_image(imageGfx), m_resources(resources) {
    if (!has_node_and_widget()) return;
    show_picture();
    const kpl::Ruvo::SceneGraph::ColorByte c = ImageNode()->GetColor();
    m_image->set_imageColor(engine::Color(engine::Color32(c.r, c.g, c.b, c.a)));
    follow_behaviour();
    compute_behaviour();
}

imageMVController::~imageMVController() { Destroy(); }

Image* imageMVController::ImageNode() const { return static_cast<Image*>(m_node); }

void imageMVController::show_picture() {
    Image& node = *ImageNode();
    if (node.image) {
        const kpl::Ruvo::SceneGraph::SourceImage& source = *node.image;
        // the bytes' length only: a picture does not belong in the log
        kpl::Console::WriteLine("_imageNode.image.id " + source.id);
        kpl::Console::WriteLine(std::string("_imageNode.image.data is null ? ") + (source.data ? "False" : "True"));
        if (source.data)
            kpl::Console::WriteLine("_imageNode.image.data " + std::to_string(source.data->size()) + " bytes");
        if (!m_resources) return;
        // Stays empty when the image has no data; the manager is then still asked, with the id
        // alone.
        std::span<const std::uint8_t> bytes;
        if (source.data) bytes = {source.data->data(), source.data->size()};
        std::shared_ptr<engine::Texture2D> texture = m_resources->GetOrCreateTexture2D(source.id, bytes);
        if (!texture) return;
        // The use is recorded only once a texture has arrived, so on_destroy() does not give back
        // a use that was never counted. A new entry starts at 0 and becomes 1 here.
        m_cachedKey = source.id;
        ++Users()[{m_resources, m_cachedKey}];
        m_image->set_image(std::move(texture));
        return;
    }
    if (node.imageBase64.empty()) return;
    kpl::Console::WriteLine("_imageNode.imageBase64 " + std::to_string(node.imageBase64.size()) + " characters");
    const std::optional<platform::Bytes> bytes = platform::Base64Decode(node.imageBase64);
    if (!bytes) {
        Log("the Base64 picture is no Base64; no picture is shown");
        return;
    }
    auto texture = engine::Texture2D::Create(9, 9);
    // an undecodable picture is logged once, with the reason, by the texture itself
    if (!texture->LoadImage({bytes->data(), bytes->size()})) {
        // m_ownTexture is not set yet, so on_destroy() could not reach this texture; it has to be
        // destroyed here.
        texture->Destroy();
        return;
    }
    // Copied before the move below, which leaves the local pointer empty.
    m_ownTexture = texture;
    m_image->set_image(std::move(texture));
}

void imageMVController::apply_behaviour(const Node& sender) {
    if (!m_image) return;
    m_image->set_IsHide(sender.isHide);
    m_image->set_IsDisable(sender.isDisable);
    m_image->set_isBlinking(sender.isBlinking);
}

void imageMVController::on_destroy() {
    if (!m_cachedKey.empty()) {
        const auto key = std::make_pair(static_cast<const kpl::Stage::ResourcesManager*>(m_resources), m_cachedKey);
        const auto it = Users().find(key);
        // Only the last user removes the shared texture: with two controllers on one id, the first
        // to go lowers the count from 2 to 1 and the picture stays, the second reaches 0 and
        // releases it.
        if (it != Users().end() && --it->second <= 0) {
            Users().erase(it);
            if (m_resources) m_resources->DestoryTexture2D(m_cachedKey);
        }
        m_cachedKey.clear();
    }
    if (m_ownTexture) {
        m_ownTexture->Destroy();
        m_ownTexture.reset();
    }
    // Cleared last, as the release above needs the manager. With the key and the own texture
    // cleared too, a second run finds nothing to give back.
    m_image = nullptr;
    m_resources = nullptr;
}
