#include "toolkit/panels/kplGui3dNotificationViewerProController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/Utf8.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshBorder.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dAppCreators.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplIGui3dNotificationItemProController.h"

#include <vector>

using engine::Vector3;

namespace {

void Adopt(kplIGui3dItem* part, kplIGui3dItem& viewer, const char* name) {
    if (!part) return;
    part->set_name(name);
    part->transform()->SetParent(viewer.transform(), false);
    part->set_layer(viewer.layer());
}

bool Acceptable(const std::optional<std::string>& text) {
    return text && platform::CountCodePoints(*text) <= kplGui3dNotificationViewerProController::kMaxTextLength;
}

} // namespace

kplGui3dNotificationViewerProController::kplGui3dNotificationViewerProController() = default;
kplGui3dNotificationViewerProController::~kplGui3dNotificationViewerProController() = default;

void kplGui3dNotificationViewerProController::onAwake(engine::Component* behaviour) {
    m_base.onAwake(behaviour);
    kplIGui3dItem* item = m_base.item();
    if (!item) return;
    m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    kplGui3dPanelParts::Follow(*item, {.layout = [this] { update_presentation(); },
                                       .layer =
                                           [this](int layer) {
                                               if (m_list) kplGui3dPanelParts::MoveToLayer(m_list->item(), layer);
                                               if (m_closeButton)
                                                   kplGui3dPanelParts::MoveToLayer(m_closeButton->item(), layer);
                                           },
                                       .transparency =
                                           [this](float t) {
                                               if (m_list && m_list->item()) m_list->item()->set_transparency(t);
                                               if (m_closeButton && m_closeButton->item())
                                                   m_closeButton->item()->set_transparency(t);
                                           }});

    m_base.set_label("");
    if (kplIGui3dMesh* mesh = item->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color(engine::Color::black());
    }

    m_list = kpl::Stage::Gui::System::CreateListRef();
    if (kplIGui3dListProController* list = m_list.get()) {
        Adopt(list->item(), *item, "_name");
        if (kplIGui3dMeshBorder* border = list->border()) border->set_isEmpty(true);
        if (kplIGui3dScrollBarProController* bar = list->scrollBar(); bar && bar->item())
            bar->item()->set_isActive(true);
        if (kplIGui3dMesh* mesh = list->item() ? list->item()->mesh() : nullptr) {
            mesh->set_color({0, 0, 0, 0});
            mesh->set_texture(nullptr);
        }
    }

    m_closeButton = kpl::Stage::Gui::System::CreateButtonRef();
    if (kplIGui3dButtonProController* trash = m_closeButton.get()) {
        Adopt(trash->item(), *item, "_closeButton");
        trash->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        trash->onClickedCallback() += [this](kplIGui3dButtonProController*) { onDismissAll(); };
        if (kplIGui3dMesh* mesh = trash->item() ? trash->item()->mesh() : nullptr) {
            if (kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) mesh->set_texture(skin->trashTexture());
            mesh->set_color(engine::Color::red());
        }
        trash->set_label("");
    }
    m_zHeight = m_base.zHeight() - 0.002f;
}

void kplGui3dNotificationViewerProController::Update() {
    m_base.Update();
    update_presentation();
}

void kplGui3dNotificationViewerProController::Show() {
    if (kplIGui3dItem* item = m_base.item()) item->set_isActive(true);
}

void kplGui3dNotificationViewerProController::Hide() {
    if (kplIGui3dItem* item = m_base.item()) item->set_isActive(false);
}

void kplGui3dNotificationViewerProController::AddNotificationItem(const std::optional<std::string>& title,
                                                                  const std::optional<std::string>& message,
                                                                  const IconModel* icon) {
    kplIGui3dItem* item = m_base.item();
    kplIGui3dListProController* list = m_list.get();
    if (!item || !list || !Acceptable(title) || !Acceptable(message) || list->count() >= kMaxCards) return;
    if (!item->isActive()) Show();

    kplControllerRef<kplIGui3dNotificationItemProController> ref =
        kplGui3dAppCreators::CreateNotificationItem("_notification_item_" + *title);
    kplIGui3dNotificationItemProController* card = ref.get();
    if (!card || !card->item()) return; // no creator: logged by the hook
    const Vector3 size = item->size();
    const float r = kplGui3dPanelParts::RowHeight();
    card->item()->set_size({size.x / 1.5f, 1.5f * r, 0});
    card->set_title(*title);
    card->set_message(*message);
    card->setIcon(icon);
    card->Update();
    list->AddItem(card, kpl::Value{}, false);
    card->onDeleteItem() += [this](kplIGui3dNotificationItemProController* c) { onCardDeleted(c); };
    update_presentation();
}

void kplGui3dNotificationViewerProController::onCardDeleted(kplIGui3dNotificationItemProController* card) {
    m_onReadNotification(this, false);
    kplIGui3dListProController* list = m_list.get();
    if (!list) return;
    list->RemoveItem(card, true);
    update_presentation();
    if (list->count() == 0) Hide();
}

void kplGui3dNotificationViewerProController::onDismissAll() {
    m_onReadNotification(this, true);
    if (kplIGui3dListProController* list = m_list.get()) list->RemoveAllItems(true);
    Hide();
}

void kplGui3dNotificationViewerProController::update_presentation() {
    kplIGui3dItem* item = m_base.item();
    if (!item) return;
    const Vector3 size = item->size();
    const float W = size.x, H = size.y;
    const float r = kplGui3dPanelParts::RowHeight();

    if (kplIGui3dMesh* mesh = item->mesh()) {
        if (kplGui3dPanelParts::useFX()) {
            int layer = 0;
            std::shared_ptr<engine::RenderTexture> blurred;
            engine::Vector2 offset, textureSize;
            if (kpl::Stage::Gui::System::GetBluredTextureSetting(this, layer, blurred, offset, textureSize)) {
                item->set_layer(layer);
                mesh->set_textureRender(blurred);
                mesh->set_textureOffset(offset);
                mesh->set_textureSize(textureSize);
            }
            mesh->set_color(engine::Color::white());
            if (kplIGui3dMeshText* label = m_base.text()) label->set_color(engine::Color::black());
        } else {
            mesh->set_color({0, 0, 0, 0.8f});
        }
        if (kplIGui3dMeshText* label = m_base.text()) label->Update();
        mesh->Update();
    }

    if (kplIGui3dListProController* list = m_list.get(); list && list->item()) {
        kplIGui3dItem* listItem = list->item();
        listItem->set_size(size);
        const Vector3 ls = listItem->size();
        listItem->transform()->set_localPosition({(W - ls.x) / 2, -(H - ls.y) / 2, -0.001f});
        // The list centres content smaller than itself by moving the object that holds
        // the cards; the slots stand in the list's own frame, so that shift is taken off
        // again (else the cards would stand right of the middle by as much again, and a
        // short stack would not start at the top). A stack taller than the list rests
        // unshifted and scrolls, so only the sideways shift applies to it.
        Vector3 shift{0, 0, 0};
        const std::vector<kplIGui3dBaseController*> cards = list->children();
        if (!cards.empty()) {
            kplIGui3dItem* first = cards.front()->item();
            engine::Transform* holder = first ? first->transform()->parent() : nullptr;
            if (holder && holder != listItem->transform()) {
                shift = listItem->transform()->InverseTransformPoint(holder->position());
                const float stack = static_cast<float>(cards.size()) * (1.5f * r + r / 8);
                if (stack > ls.y) shift.y = 0;
            }
        }
        int i = 0;
        for (kplIGui3dBaseController* child : cards) {
            auto* card = dynamic_cast<kplIGui3dNotificationItemProController*>(child);
            kplIGui3dItem* cardItem = card ? card->item() : nullptr;
            if (!cardItem) continue;
            cardItem->set_size({W / 1.5f, 1.5f * r, 0});
            const Vector3 cs = cardItem->size();
            const Vector3 at{(ls.x - cs.x) / 2 - shift.x, -(r / 8) * (i + 1) - i * cs.y - shift.y, -0.001f};
            cardItem->transform()->set_localPosition(at);
            card->set_initPosition(at);
            card->Update();
            ++i;
        }
    }

    if (kplIGui3dItem* trash = m_closeButton ? m_closeButton->item() : nullptr) {
        trash->set_size({r / 2, r / 2, 0});
        const Vector3 ts = trash->size();
        trash->transform()->set_localPosition({ts.x / 2, 1.5f * ts.y - H, -0.005f});
        m_closeButton->Update();
    }
}
