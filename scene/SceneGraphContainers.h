#pragma once
// Node kinds that hold or point to other nodes rather than a device value: groups, the
// main items of the interface tree, list views, forms, go-to links, the user's
// favourites and the map templates of the map style. The container controllers read
// them to build pop-ups, lists and canvases; the nodes only keep the children, the
// layout data and, for list views and favourites, the lists that change with server
// values.
//
// The entries of a list view, a form, a template and the favourites are nodes of the
// scene (registered in its tables); they are not made tree children of the container.
#include "platform/Delegate.h"
#include "scene/SceneGraphKinds.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kpl::Ruvo {

class SceneGraph::Group : public SceneGraph::Base {
public:
    using Base::Base;
    EType eType() const override { return EType::Group; }
    std::string ToString() const override;
    std::unique_ptr<Base> Clone() const override { return CloneAs<Group>(); }
};

// A main item of the interface that is not itself a component (made by the interface
// parse, the parameter-list form and, for the home and logout icons, the scene root).
class SceneGraph::MainBar : public SceneGraph::Base {
public:
    using Base::Base;
    EType eType() const override { return EType::MainBar; }
    std::string ToString() const override;
    std::unique_ptr<Base> Clone() const override { return CloneAs<MainBar>(); }
};

// A list of components, optionally only those whose value equals a filter text.
class SceneGraph::ListView : public SceneGraph::Base {
public:
    using PtrOnComponentsChangeCallback = kpl::Delegate<void(ListView* sender)>;

    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(ListView)
    // Releases the entries (and its handler on each of them); the callback stays.
    void Init() override;
    // "gui/filtervalue", then "gui/linkedComponents" (entries that fail are left out).
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    // A CharString frame raises the Tav callback; nothing is stored.
    void SetValue(const IFrame& frame) override;
    // Has no effect.
    void SetValue(std::int32_t index, std::int32_t option, std::int32_t value);

    // Appends an entry and follows its value changes; the filtered list is not rebuilt.
    void AddComponent(Base* component);
    // A change from the server rebuilds the filtered list; one made by the app does not.
    void onBaseItemChange(Base* sender, EChanger eChanger);

    PtrOnComponentsChangeCallback& onComponentsChangeCallback() { return m_onComponentsChangeCallback; }
    void set_onComponentsChangeCallback(PtrOnComponentsChangeCallback v) {
        m_onComponentsChangeCallback = std::move(v);
    }
    // The filtered entries while a filter is set, else all of them.
    const std::vector<Base*>& components() const { return m_filterValue.empty() ? m_components : m_filteredComponents; }
    std::int32_t totalComponents() const { return static_cast<std::int32_t>(m_components.size()); }
    const std::string& filterValue() const { return m_filterValue; }
    // A different text (ordinal) is stored and rebuilds the filtered list.
    void set_filterValue(const std::string& value);

protected:
    void rebuild_filtered();

    PtrOnComponentsChangeCallback m_onComponentsChangeCallback;
    std::vector<Base*> m_components;
    std::vector<Base*> m_filteredComponents;
    std::string m_filterValue;
};

// A link to another place of the interface: main-menu item x, tab item y.
class SceneGraph::GoTo : public SceneGraph::Base {
public:
    using Base::Base;
    TAV_SCENE_KIND_IDENTITY(GoTo)
    void Init() override;
    // "gui/menu_item_id" and "gui/tab_item_id" (both required); a text that is no
    // 32-bit integer gives 0.
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    std::int32_t x() const { return m_x; }
    void set_x(std::int32_t v) { m_x = v; }
    std::int32_t y() const { return m_y; }
    void set_y(std::int32_t v) { m_y = v; }

protected:
    std::int32_t m_x = 0;
    std::int32_t m_y = 0;
};

// The input nodes of a pop-up form with its title and up to three buttons.
class SceneGraph::Form : public SceneGraph::Base {
public:
    using Base::Base;
    TAV_SCENE_KIND_IDENTITY(Form)
    void Init() override;
    // The titles, then "gui/linkedComponents": every entry resolved is appended (a
    // component that failed gives a null entry); an entry that cannot be read is
    // logged and skipped.
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    std::string title;
    std::string button1Title;
    std::string button2Title;
    std::string button3Title;
    std::vector<Base*> components; // an entry may be null
};

// The user's favourites as the server stores them: a JSON array of {"id": reference}.
class SceneGraph::Favorites : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(Favorites)
    void Init() override;
    // A CharString frame: stores the text, raises the Tav callback, then rebuilds
    // favoriteList from it.
    void SetValue(const IFrame& frame) override;
    // The app's change (changed-only): stored, waiting, Model callback. The list is
    // rebuilt when the server sends the value back.
    void SetValue(const std::string& value);
    // The stored text equals the argument in lower case.
    bool HasValueEqualTo(const std::string& strCompare) const override;
    std::string ValueToString() const override { return m_value; }
    const std::string& value() const { return m_value; }

    // The nodes the stored references name, in array order.
    std::vector<Base*> favoriteList;

protected:
    void rebuild_favorites();

    std::string m_value;
};

// A canvas of the map style: labels, images and components placed on it, a container
// with its colours, and the node that opens it.
class SceneGraph::MapTemplate : public SceneGraph::Base {
public:
    using PtrOnMapTemplateOpenCallback = kpl::Delegate<void()>;

    using Base::Base;
    EType eType() const override { return EType::MapTemplate; }
    std::string ToString() const override { return KindText("MapTemplate"); }
    // A clone has the base fields only, no template data.
    std::unique_ptr<Base> Clone() const override { return CloneAs<MapTemplate>(); }
    void Init() override;
    // "gui/templateData" (the placed elements and the container), "gui/showtemplate".
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    // Whether some template of the scene is opened by this one.
    bool IsTrigger() const;
    // Raises onOpenSelected of every template of the scene that this one opens (each
    // template once).
    void OpenMapTemplate();

    const std::vector<Base*>& Components() const { return m_components; }
    void set_Components(std::vector<Base*> v) { m_components = std::move(v); }
    const std::optional<SizePx>& ContainerSize() const { return m_containerSize; }
    void set_ContainerSize(std::optional<SizePx> v) { m_containerSize = v; }
    const std::optional<PositionPx>& ContainerPosition() const { return m_containerPosition; }
    void set_ContainerPosition(std::optional<PositionPx> v) { m_containerPosition = v; }
    Base* ShowComponent() const { return m_showComponent; }
    void set_ShowComponent(Base* v) { m_showComponent = v; }
    const std::optional<ColorByte>& BackgroundColor() const { return m_backgroundColor; }
    void set_BackgroundColor(std::optional<ColorByte> v) { m_backgroundColor = v; }
    const std::optional<ColorByte>& BorderColor() const { return m_borderColor; }
    void set_BorderColor(std::optional<ColorByte> v) { m_borderColor = v; }
    PtrOnMapTemplateOpenCallback& onOpenSelected() { return m_onOpenSelected; }
    void set_onOpenSelected(PtrOnMapTemplateOpenCallback v) { m_onOpenSelected = std::move(v); }

protected:
    void parse_template_data(SceneGraph& graph, const JsonObject& data);
    void parse_show_template(SceneGraph& graph, const JsonObject& record);

    std::vector<Base*> m_components;
    std::optional<SizePx> m_containerSize;
    std::optional<PositionPx> m_containerPosition;
    Base* m_showComponent = nullptr;
    bool m_isTrigger = false;
    std::optional<ColorByte> m_backgroundColor = ColorByte{255, 255, 255, 255};
    std::optional<ColorByte> m_borderColor = ColorByte{255, 255, 255, 255};
    PtrOnMapTemplateOpenCallback m_onOpenSelected;
    // The labels and images made for the canvas: the template alone holds them.
    std::vector<std::unique_ptr<Base>> m_ownedParts;
};

} // namespace kpl::Ruvo
