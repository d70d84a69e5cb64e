#pragma once
// kpl::Ruvo::SceneGraph::Scene: the root node of a loaded project and the owner of the
// tables through which the rest of the system finds nodes: every node that wants the
// frames of a server parameter is registered in `components` under the parameter
// identifier as decimal text, so a received frame reaches all of them.
//
// Ownership: nodes in the interface tree are owned by their parents; nodes made for
// the scene outside the tree (the shell, colour presets, week timers, sub-components,
// ...) are owned by the scene itself (Adopt). The tables hold plain pointers.
#include "scene/SceneGraphBase.h"
#include "scene/SceneRecorder.h"
#include "scene/SceneWeekTimerCollection.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace kpl::Ruvo {

class SceneGraph::Scene : public SceneGraph::Base {
public:
    using NodeList = std::vector<Base*>;

    Scene();
    ~Scene() override;

    EType eType() const override { return EType::Scene; }
    // Empties the scene's tables for a new parse (the root's own base fields and its
    // interface tree stay).
    void Init() override;
    std::string ToString() const override { return KindText("Scene"); }
    using Base::SetValue;
    // Hands the frame to every node registered under its parameter identifier, in
    // order; an error raised by a node reaches the caller.
    void SetValue(const IFrame& frame) override;

    NodeList* GetComponentsByReference(const std::string& reference);
    // The node whose own reference is `reference`, preferring the first with an icon.
    Base* GetComponentByReference(const std::string& reference);
    Base* GetComponentByGuiUUID(const std::string& guiUUID);
    NodeList GetNodesByTags(const std::vector<std::string>& aTags);
    // Every numeric key of `components` except the broadcast-message parameter.
    std::vector<std::uint32_t> GetComponentsUIDs() const;
    void add_fullname_reference(Base* node);
    // Enters each node in turn, as add_fullname_reference does, with room made once.
    void add_fullname_references(const std::vector<Base*>& nodes);
    Base* GetNodeByFullName(const std::string& fullname) const;
    // Applies the names the user gave nodes, from the local UI database.
    void LoadLocalUI();
    ISceneRecorder& sceneRecorder() { return m_sceneRecorder; }
    std::vector<ColorPreset*>& colorPresets() { return m_colorPresets; }
    void set_colorPresets(std::vector<ColorPreset*> v) { m_colorPresets = std::move(v); }
    std::vector<Audio*>& audioComponents() { return m_audioComponents; }
    void set_audioComponents(std::vector<Audio*> v) { m_audioComponents = std::move(v); }
    std::string GetNameByDictionary(const std::string& source) const { return source; }

    // The scene takes a node that stands outside the interface tree.
    template <class T>
    T* Adopt(std::unique_ptr<T> node) {
        T* raw = node.get();
        if (raw) {
            raw->m_adoptedAt = m_ownedNodes.size();
            m_ownedNodes.push_back(std::move(node));
        }
        return raw;
    }
    // Hands an adopted node back (none when the scene does not hold it).
    std::unique_ptr<Base> ReleaseOwned(Base* node);
    bool Owns(const Base* node) const {
        return node && node->m_adoptedAt < m_ownedNodes.size() && m_ownedNodes[node->m_adoptedAt].get() == node;
    }

    // ---- fields ----
    User user;
    bool isGuiMapStyle = false;
    bool isArabic = false;
    std::string locale = "en-US";
    Shell* shell = nullptr;
    LogicDataTunnel* logicDataTunnel = nullptr;
    std::string description;
    SizePx canvas;
    float aspectRatio = 1.0f;
    std::int32_t mainBarWidth = 0;
    std::int32_t mainBarFontSize = 18;
    bool isMainBarFlipped = false;
    std::int32_t tabBarHeight = 0;
    bool isTabBarFlipped = false;
    bool isBlurred = false;
    bool isClassicMainMenuTextVisible = true;
    bool isClassicSubMenuTextVisible = true;
    bool isClassicBarMenuTextVisible = true;
    bool isMapMainMenuTextVisible = true;
    bool isMapSubMenuTextVisible = true;
    bool isMapBarMenuTextVisible = true;
    PositionPx defaultLocaltion;
    ColorByte barsColors;
    MainBar* logoutIcon = nullptr;
    MainBar* homeIcon = nullptr;
    BroadcastMessage* systemBroadcastMessage = nullptr;
    SceneWeekTimerCollection timers;
    OrderedMap<std::string, Base*> weekTimers;
    OrderedMap<std::string, NodeList> weekTimersCalendars;
    std::vector<IBeacon*> iBeacons;
    bool isSunriseSunsetPresent = false;
    OrderedMap<std::string, std::shared_ptr<SourceImage>> images;
    OrderedMap<std::string, std::shared_ptr<SourceAudio>> audios;
    OrderedMap<std::string, NodeList> logicComponents;
    OrderedMap<std::string, NodeList> components;
    OrderedMap<std::string, Base*> editedUIComponents;
    Base* componentsFolder = nullptr;
    OrderedMap<std::string, NodeList> componentsTags;
    ColorByte sceneBackgroundColor;
    bool sceneBackgroundImageLetterBox = false;
    std::shared_ptr<SourceImage> sceneBackgroundImage;

private:
    std::vector<ColorPreset*> m_colorPresets;
    std::vector<Audio*> m_audioComponents;
    // The nodes outside the interface tree, each knowing its place here (a release moves
    // the last one into the freed place).
    std::vector<std::unique_ptr<Base>> m_ownedNodes;
    SceneRecorder m_sceneRecorder;
    std::unordered_map<std::string, Base*> m_fullnameToNode;
};

} // namespace kpl::Ruvo
