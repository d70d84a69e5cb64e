/*
 * Turns the devices of a remote-control node into the view models its panel reads, in one pass and
 * with no state kept between calls. Build walks the device list and hands pads and lists to
 * file-local helpers, which reduce each node to an IconModel record through OwnIcon or Button. Key
 * pads and lists then take such a record apart into separate arguments, so a new record field has
 * to be passed on by hand in both places. A node without icons ends in a placeholder record, not
 * in an exception.
 */
#include "controllers/remote/vnRemoteControlModel.h"

#include "core/Console.h"
#include "platform/LogText.h"
#include "scene/SceneGraphAll.h"
#include "services/IconModelScene.h"
#include "services/KeyPadModel.h"
#include "services/ListViewModel.h"
#include "services/MultimediaDeviceModel.h"
#include "services/NavigationPadModel.h"
#include "services/vnIconRecipe.h"
#include "toolkit/core/ResourcesManager.h"

#include <memory>
#include <optional>

using SG = kpl::Ruvo::SceneGraph;

namespace {

// Without a resources manager the texture is null, while the record still gets its size, offset
// and colour.
IconModel::Texture TextureOf(const SG::Icon& icon, const kpl::Stage::ResourcesManager* resources) {
    return resources ? resources->GetTexture2D(icon.srcId) : nullptr;
}

engine::Color32 ColorOf(const SG::Icon& icon) { return vnIconRecipe::NodeColor(icon, vnIconRecipe::White()); }

// The reference and name are free text from the scene and are escaped before logging; what goes in
// as it is, so it has to be a plain literal.
void NoIcon(const SG::Base& node, const char* what) {
    kpl::Console::WriteLine("remote control: " + kpl::Ruvo::ToString(node.eType()) + " " +
                            platform::EscapeLogText(node.reference) + " (" + platform::EscapeLogText(node.name) +
                            ") has no icon; its " + what + " shows none");
}

// The normal look of icon 0 with the given selected size; blank (logged) without icons.
IconModel NormalOnly(const SG::Base& node, const kpl::Stage::ResourcesManager* resources, engine::Vector3 selectedSize,
                     const char* what) {
    if (node.icons.empty()) {
        NoIcon(node, what);
        return vnRemoteControlModel::Blank();
    }
    // Only icon 0 is read here; a second icon matters to Button alone.
    const SG::Icon& icon = node.icons[0];
    IconModel record;
    // The selected texture is null and its colour clear for both callers; only the selected size
    // tells an own icon from a device icon.
    record.Init(TextureOf(icon, resources), vnIconRecipe::Size(icon), vnIconRecipe::Offset(icon), ColorOf(icon),
                nullptr, selectedSize, {}, vnIconRecipe::Clear(), "", false, false, -1, EEditMode::Normal);
    return record;
}

void AddKeys(KeyPadModel& model, const SG::KeyPad& pad, const kpl::Stage::ResourcesManager* resources) {
    // Keys {A, null, B} give three entries with B at index 2; skipping the null would move B to 1.
    for (const SG::Base* key : pad.Keys) {
        const IconModel r = key ? vnRemoteControlModel::Button(*key, resources, vnRemoteControlModel::EButton::Key, -1)
                                : vnRemoteControlModel::Blank();
        // The record is passed on field by field, and the repeat time and edit mode that Button
        // stored are not among the arguments.
        model.AddKey(r.Icon(), r.IconTextureSize(), r.IconTextureOffset(), r.IconTextureColor(), r.IconSelected(),
                     r.IconSelectedTextureSize(), r.IconSelectedTextureOffset(), r.IconSelectedTextureColor(), r.text(),
                     r.isSwitch(), r.switchValue());
    }
}

std::shared_ptr<KeyPadModel> PadModel(const SG::KeyPad& pad, const kpl::Stage::ResourcesManager* resources) {
    auto model = std::make_shared<KeyPadModel>(vnRemoteControlModel::OwnIcon(pad, resources));
    AddKeys(*model, pad, resources);
    return model;
}

std::shared_ptr<ListViewModel> ListModel(const SG::ListView& list, const kpl::Stage::ResourcesManager* resources) {
    // The null result travels through Build as a device without a "more" part. A list whose
    // entries are all skipped below still yields a model, just one with no entries.
    if (list.components().empty()) return nullptr;
    IconModel own = vnRemoteControlModel::OwnIcon(list, resources);
    // The own-icon record comes back with empty text, so the list's name is put in here, before
    // the record is moved into the model.
    own.set_text(list.name);
    auto model = std::make_shared<ListViewModel>(std::move(own));
    for (SG::Base* entry : list.components()) {
        if (!entry) {
            kpl::Console::WriteLine("remote control: list " + platform::EscapeLogText(list.reference) + " (" +
                                    platform::EscapeLogText(list.name) + ") holds an empty component; it is left out");
            continue;
        }
        // Unlike an empty entry, a node of kind Unknown is dropped without a log line.
        if (entry->eType() == SG::EType::Unknown) continue;
        const IconModel r =
            vnRemoteControlModel::Button(*entry, resources, vnRemoteControlModel::EButton::ListComponent, -1);
        // Node and record are added as a pair after both skips, so the same index finds both.
        // Components {A, null, B} leave B at 1 in each sequence, not at its scene index 2.
        model->AddComponentSceneGraph(entry);
        model->AddComponent(r.Icon(), r.IconTextureSize(), r.IconTextureOffset(), r.IconTextureColor(),
                            r.IconSelected(), r.IconSelectedTextureSize(), r.IconSelectedTextureOffset(),
                            r.IconSelectedTextureColor(), r.text(), r.isSwitch(), r.switchValue());
    }
    return model;
}

std::shared_ptr<NavigationPadModel> NavigatorModel(const SG::NavigationPad& pad,
                                                   const kpl::Stage::ResourcesManager* resources) {
    const float repeat = pad.repeatTime;
    // No value means the pad has no such button; a blank record means the button exists but has no
    // icon. The preset flag decides which of the two an iconless button becomes.
    auto button = [&](const SG::Base* node, bool preset) -> std::optional<IconModel> {
        if (!node) return std::nullopt;
        return vnRemoteControlModel::Button(
            *node, resources, preset ? vnRemoteControlModel::EButton::Preset : vnRemoteControlModel::EButton::Navigator,
            repeat);
    };
    auto model = std::make_shared<NavigationPadModel>();
    // The buttons are matched by position and share one type, so two swapped arguments would still
    // compile and put a button in the wrong place.
    model->Init(button(pad.Up, false), button(pad.Down, false), button(pad.Left, false), button(pad.Right, false),
                button(pad.Ok, false), button(pad.F1, false), button(pad.F2, false), button(pad.F3, false),
                button(pad.F4, false), button(pad.Preset1, true), button(pad.Preset2, true), button(pad.Preset3, true),
                button(pad.Preset4, true), button(pad.Preset5, true), button(pad.Preset6, true),
                vnRemoteControlModel::OwnIcon(pad, resources));
    return model;
}

} // namespace

IconModel vnRemoteControlModel::Blank() { return IconModelScene::BlankRecord(); }

IconModel vnRemoteControlModel::OwnIcon(const Node& node, const Resources* resources) {
    return NormalOnly(node, resources, {1, 1, 1}, "icon");
}

IconModel vnRemoteControlModel::DeviceIcon(const SG::MultimediaDevice& device, const Resources* resources) {
    // Tested before the icons, so a hidden icon that does not exist causes no log line.
    if (device.hideIcon) return Blank();
    return NormalOnly(device, resources, {0, 0, 0}, "source button");
}

IconModel vnRemoteControlModel::Button(const Node& node, const Resources* resources, EButton kind, float repeattime) {
    // The cast looks at the class instead of eType, so a class derived from Switch counts as a
    // switch too. Any nonzero value reads as on.
    const auto* sw = dynamic_cast<const SG::Switch*>(&node);
    const bool isSwitch = sw != nullptr;
    const bool switchValue = sw && sw->value() != 0;
    const engine::Color32 clear = vnIconRecipe::Clear();
    IconModel record;
    // The switch flag and state are worked out before this test because the empty preset record
    // carries them as well.
    if (node.icons.empty()) {
        if (kind != EButton::Preset) {
            NoIcon(node, "button");
            return Blank();
        }
        const engine::Vector3 one(1, 1, 0);
        record.Init(nullptr, one, {}, clear, nullptr, one, {}, clear, "", isSwitch, switchValue, repeattime,
                    EEditMode::Normal);
        return record;
    }
    const SG::Icon& normal = node.icons[0];
    IconModel::Texture selected;
    engine::Vector3 selectedSize, selectedOffset;
    engine::Color32 selectedColor = clear;
    // With a single icon the selected look keeps its initial values: no texture and the clear
    // colour set above.
    if (node.icons.size() >= 2) {
        const SG::Icon& second = node.icons[1];
        selected = TextureOf(second, resources);
        selectedSize = vnIconRecipe::Size(second);
        selectedOffset = vnIconRecipe::Offset(second);
        selectedColor = ColorOf(second);
    }
    // The kind and the icon count must both fit: a list component with one icon, or a key with
    // two, gets empty text.
    const std::string text = kind == EButton::ListComponent && node.icons.size() >= 2 ? node.name : std::string();
    record.Init(TextureOf(normal, resources), vnIconRecipe::Size(normal), vnIconRecipe::Offset(normal), ColorOf(normal),
                std::move(selected), selectedSize, selectedOffset, selectedColor, text, isSwitch, switchValue,
                repeattime, EEditMode::Normal);
    return record;
}

RemoteControllerModel vnRemoteControlModel::Build(const SG::RemoteControl& node, const Resources* resources) {
    RemoteControllerModel model;
    for (const SG::MultimediaDevice* device : node.multimediaDevice) {
        // Skipped entries close up, so {null, D} puts D at index 0 of the model; a device's index
        // there need not be its index in the node's list.
        if (!device) continue;
        std::shared_ptr<NavigationPadModel> navigator;
        if (device->navigator) navigator = NavigatorModel(*device->navigator, resources);
        std::shared_ptr<KeyPadModel> keyPad;
        if (device->keyPad) keyPad = PadModel(*device->keyPad, resources);
        std::shared_ptr<BaseModel> more;
        // The kind check has to come before the static_cast, which does not verify the class
        // itself. Any kind other than key pad or list view leaves the part null.
        if (device->more) {
            if (device->more->eType() == SG::EType::KeyPad)
                more = PadModel(static_cast<const SG::KeyPad&>(*device->more), resources);
            else if (device->more->eType() == SG::EType::ListView)
                more = ListModel(static_cast<const SG::ListView&>(*device->more), resources);
        }
        model.AddMultimediaDevice(MultimediaDeviceModel(std::move(navigator), std::move(keyPad), device->title,
                                                        DeviceIcon(*device, resources), std::move(more)));
    }
    return model;
}
