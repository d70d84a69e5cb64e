#include "widgets/charts/kplGui3dTavAxisProController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/charts/ChartExtension.h"
#include "widgets/charts/ChartModel.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

using Assets::vn::Extension::ChartExtension;
using Assets::vn::Extension::EAxisXType;
using engine::Color;
using engine::Vector3;
using System = kpl::Stage::Gui::System;

namespace {

void DestroyObject(engine::SceneObject* obj) {
    if (!obj) return;
    obj->transform().SetParent(nullptr, true);
    obj->Destroy();
}

float PixelX() {
    kplIGui3dOrthogonalCameraProController* camera = System::mainCamera();
    return camera ? camera->pixelSize().x : 0.0f;
}

// A colour text of eight hexadecimal digits RRGGBBAA.
bool IsFullColour(const std::string& rgba) {
    if (rgba.size() < 8) return false;
    try {
        kplMathUtility::ColorFromHex(rgba);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Places of the x labels over the whole range: hours of the day, days of the week, days of the
// month, months of the year.
int PlacesOfKind(EAxisXType kind) {
    switch (kind) {
    case EAxisXType::Daily: return 24;
    case EAxisXType::Weekly: return 7;
    case EAxisXType::Monthly: return 31;
    case EAxisXType::Annual: return 12;
    case EAxisXType::Unknown: break;
    }
    return 0;
}

// An x label drawn: its place over the whole range, its left edge and its width.
struct XLabel {
    kplGui3dMeshText* text;
    long place;
    float x, width;
};

// A label's box: its upper left corner (its offset) and its measured size.
struct LabelBox {
    kplGui3dMeshText* text;
    float x, y, width, height;
    bool Touches(const LabelBox& o, float gap) const {
        return x < o.x + o.width + gap && o.x < x + width + gap && y - height < o.y && o.y - o.height < y;
    }
};

// The drawn size of `text` in the widget's own units, those of the labels' offsets: the text mesh
// measures on the screen, where a widget on a scaled plan (the map's chart) scales its labels
// once more.
Vector3 MeasureInWidget(kplGui3dMeshText& label, const std::string& text) {
    Vector3 size = label.MeasureText(text);
    if (const engine::Transform* t = label.transform()) {
        const Vector3 scale = t->lossyScale();
        if (scale.x != 0) size.x /= std::fabs(scale.x);
        if (scale.y != 0) size.y /= std::fabs(scale.y);
    }
    return size;
}

// The smallest step of places at which the labels kept (those whose place is a multiple of
// it) leave `gap` between each other; the step of a single label when none does.
long XLabelStep(const std::vector<XLabel>& labels, float gap) {
    long last = 1;
    for (const XLabel& l : labels) last = std::max(last, l.place);
    for (long step = 1; step <= last; ++step) {
        const XLabel* before = nullptr;
        bool clear = true;
        for (const XLabel& l : labels) {
            if (l.place % step != 0) continue;
            if (before && l.x < before->x + before->width + gap) {
                clear = false;
                break;
            }
            before = &l;
        }
        if (clear) return step;
    }
    return last + 1;
}

} // namespace

std::string kplGui3dTavAxisProController::TitleText(const std::string& name) {
    // a series is named "unit|caption": the caption, with the unit after it
    const std::size_t bar = name.rfind('|');
    if (bar == std::string::npos) return name;
    const std::string unit = name.substr(0, bar);
    const std::string caption = name.substr(bar + 1);
    if (unit.empty()) return caption;
    if (caption.empty()) return unit;
    return caption + " (" + unit + ")";
}

kplGui3dTavAxisProController::kplGui3dTavAxisProController()
    : m_baseItem(std::make_unique<kplGui3dButtonProController>()), m_date(platform::DateTime::Now()) {}

kplGui3dTavAxisProController::~kplGui3dTavAxisProController() = default;

std::unique_ptr<kplGui3dMeshChart> kplGui3dTavAxisProController::make_mesh(const char* name) {
    auto mesh = std::make_unique<kplGui3dMeshChart>(0);
    mesh->Init();
    kplIGui3dItem* body = m_baseItem->item();
    if (engine::SceneObject* obj = mesh->gameObject()) {
        obj->set_name(name);
        if (body && body->transform()) obj->transform().SetParent(body->transform(), false);
        obj->transform().set_localPosition({0, 0, m_baseItem->zHeight() - 0.001f});
        // the mixed-line builder swaps the axes of its points; the turn sets the unit square upright
        obj->transform().set_localRotation(engine::Quaternion::Euler(0, 0, 90));
        if (body) obj->set_layer(body->layer());
    }
    mesh->set_eType(EChartType::MixedLine);
    mesh->set_color(Color::white());
    return mesh;
}

void kplGui3dTavAxisProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    m_baseItem->onAwake(behaviour);
    kplIGui3dItem* body = m_baseItem->item();
    if (!body) return;
    m_baseItem->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    m_baseItem->set_label("");
    if (kplIGui3dMesh* mesh = body->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color(Color(0, 0, 0, 0));
    }
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); },
                                       .layer = [this](int layer) { on_layer_changed(layer); },
                                       .transparency = [this](float t) { on_transparency_changed(t); }});
    m_linesGrid = make_mesh("_linesGrid");
    m_linesAxis = make_mesh("_linesAxis");
    m_zHeight = m_baseItem->zHeight() - 0.001f;
}

void kplGui3dTavAxisProController::onDestroy() {
    destroy_labels();
    for (auto* mesh : {&m_linesGrid, &m_linesAxis}) {
        if (!*mesh) continue;
        (*mesh)->Term();
        mesh->reset();
    }
    m_baseItem->onDestroy();
}

kplIGui3dItem* kplGui3dTavAxisProController::item() const { return m_baseItem->item(); }
kplIGui3dMeshText* kplGui3dTavAxisProController::text() const { return m_baseItem->text(); }
float kplGui3dTavAxisProController::zHeight() const { return m_baseItem->zHeight() + m_zHeight; }

void kplGui3dTavAxisProController::Update() {
    m_baseItem->Update();
    update_presentation();
}

std::string kplGui3dTavAxisProController::label() const { return m_baseItem->label(); }
void kplGui3dTavAxisProController::set_label(const std::string& value) { m_baseItem->set_label(value); }

void kplGui3dTavAxisProController::SetMinMax(double min, double max) {
    m_min = min;
    m_max = max;
    update_presentation();
}

void kplGui3dTavAxisProController::SetData(const std::string& name, const std::optional<std::string>& charttype,
                                           double min, double max, const std::string& text_rgba,
                                           const std::string& grid_rgba, const std::string& axis_rgba,
                                           float zHeightAxis) {
    if (!IsFullColour(text_rgba) || !IsFullColour(grid_rgba) || !IsFullColour(axis_rgba)) {
        kpl::Console::WriteLine("Chart axes: a colour is not RRGGBBAA, the previous settings stay");
        return;
    }
    m_name = name;
    m_min = min;
    m_max = max;
    m_text_rgba = text_rgba;
    m_grid_rgba = grid_rgba;
    m_axis_rgba = axis_rgba;
    m_zHeightAxis = zHeightAxis;
    if (charttype)
        if (auto kind = Assets::vn::Extension::AxisXTypeFromChartType(*charttype)) m_axisType = *kind;
    update_presentation();
}

float kplGui3dTavAxisProController::fontSizeText() const {
    kplIGui3dItem* body = m_baseItem->item();
    const float w = body ? body->size().x : 0.0f;
    int n = 1;
    switch (m_axisType) {
    case EAxisXType::Daily: n = 24; break;
    case EAxisXType::Weekly: n = m_isMapStyle ? 7 : 21; break;
    case EAxisXType::Monthly: n = 31; break;
    case EAxisXType::Annual: n = m_isMapStyle ? 12 : 36; break;
    case EAxisXType::Unknown: n = 1; break;
    }
    const float size = w / static_cast<float>(n) * 0.5f;
    const engine::Vector3 scale = body && body->transform() ? body->transform()->lossyScale() : Vector3{1, 1, 1};
    // The labels are the widget's children and take its world scale once more when drawn: on a
    // plan fitted into an upright screen (a world scale well under 1) they would come out at a
    // third of the app's smallest text. In either style a size whose letters would no longer
    // tell apart on the screen (24 hour labels on a phone held upright) is raised to the
    // legible floor.
    const float sy = std::fabs(scale.y);
    const float floor = vnUtility::ReadableFontSize(sy);
    if (!m_isMapStyle) return std::max(size, floor);
    return std::max(std::min(size, 0.1f * vnUtility::CalculateHeightRow(0)) * scale.x, floor);
}

void kplGui3dTavAxisProController::update_presentation() {
    kplIGui3dItem* body = m_baseItem->item();
    if (!body || !m_linesGrid || !m_linesAxis) return;
    const float h = body->size().y;
    const float ownZ = body->transform() ? body->transform()->localPosition().z : 0.0f;
    if (engine::Transform* t = m_linesGrid->transform()) t->set_localPosition({0, -h, ownZ - 0.001f});
    if (engine::Transform* t = m_linesAxis->transform()) t->set_localPosition({0, -h, ownZ + m_zHeightAxis});
    DrawLines(m_zoomMin, m_zoomMax, m_date);
    const float fontSize = fontSizeText();
    for (const auto& label : m_textsChart) {
        if (engine::SceneObject* obj = label->gameObject()) obj->set_layer(body->layer());
        label->set_transparency(body->transparency());
        label->set_fontSize(fontSize);
        label->Update();
    }
    m_zHeight = ownZ + m_zHeightAxis;
}

void kplGui3dTavAxisProController::DrawLines(float zoomMin, float zoomMax, const platform::DateTime& date) {
    m_date = date;
    if (m_min == m_max) return;
    kplIGui3dItem* body = m_baseItem->item();
    if (!body || !m_linesGrid || !m_linesAxis) return;
    m_zoomMin = zoomMin;
    m_zoomMax = zoomMax;
    const Vector3 size = body->size();
    const float a = size.x * m_scaleX;
    const float b = size.y * m_scaleY;
    for (kplGui3dMeshChart* mesh : {m_linesGrid.get(), m_linesAxis.get()})
        if (engine::Transform* t = mesh->transform()) t->set_localPosition({size.x - a, -b, t->localPosition().z});

    try {
        // Everything that can fail comes first, so that a failure leaves the picture as it was.
        const double f = ChartExtension::GetMultiplyingFactor(m_axisType);
        const float fontSize = fontSizeText();
        const Assets::vn::Models::Chart::ChartModel::ChartAxisModel model(m_min, m_max, TitleText(m_name), m_axis_rgba,
                                                                          m_grid_rgba, m_text_rgba, m_axisType,
                                                                          zoomMin * f, zoomMax * f, fontSize, date);
        const auto property = model.Property();
        std::vector<Color> labelColors;
        labelColors.reserve(property.Texts.size());
        for (const auto& t : property.Texts) labelColors.push_back(kplMathUtility::ColorFromHex(t.TextColor));

        m_linesPointsGrid->clear();
        m_linesColorsGrid->clear();
        m_linesPointsAxis->clear();
        m_linesColorsAxis->clear();
        for (const bool axis : {false, true}) {
            auto& points = axis ? *m_linesPointsAxis : *m_linesPointsGrid;
            auto& colors = axis ? *m_linesColorsAxis : *m_linesColorsGrid;
            for (const auto& line : property.Lines) {
                if (line.IsAxis != axis) continue;
                points.push_back({a * line.Start.x, b * line.Start.y, 0});
                points.push_back({a * line.End.x, b * line.End.y, 0});
                colors.push_back(line.ColorStart);
                colors.push_back(line.ColorEnd);
            }
        }
        m_linesGrid->SetMixedLine(m_linesPointsGrid, m_linesColorsGrid);
        m_linesGrid->Update();
        m_linesAxis->SetMixedLine(m_linesPointsAxis, m_linesColorsAxis);
        m_linesAxis->Update();

        destroy_labels();
        const float pixel = PixelX();
        // The x labels, with their place over the whole range and their width: one step for
        // the whole axis leaves out the labels that would touch, so that 24 hour numbers on a
        // narrow plot show every other hour (or every third) instead of running together.
        std::vector<XLabel> xLabels;
        std::vector<LabelBox> xBoxes, valueBoxes;
        const int places = PlacesOfKind(m_axisType);
        for (std::size_t i = 0; i < property.Texts.size(); ++i) {
            const auto& model_text = property.Texts[i];
            const bool isXLabel = !model_text.IsYText && !model_text.IsGTitle;
            auto label = std::make_unique<kplGui3dMeshText>(0);
            label->Init();
            if (engine::SceneObject* obj = label->gameObject()) {
                obj->set_name("_textMesh_" + model_text.TextValue);
                if (body->transform()) obj->transform().SetParent(body->transform(), false);
                obj->transform().set_localPosition({0, 0, m_zHeightAxis - 0.002f});
                obj->set_layer(body->layer());
            }
            label->set_text(model_text.TextValue);
            label->set_containerSize(size);
            label->set_anchor(engine::TextAnchor::UpperLeft);
            label->set_fontSize(fontSize);
            label->set_overflow(true); // placed by the unit square, not cut to the widget
            label->set_transparency(body->transparency());
            label->set_color(labelColors[i]);
            label->Update(); // the font size takes effect, so that the text can be measured
            const auto position = model_text.Transform.Position();
            float x = size.x - a + a * static_cast<float>(position.x);
            const Vector3 measured = MeasureInWidget(*label, model_text.TextValue);
            if (model_text.IsYText) x -= measured.x * 0.5f;
            float y = -b + b * static_cast<float>(position.y) - 4 * pixel;
            label->set_offset({x, y, 0});
            label->Update();
            // The title stands clear of the plot's top edge, which the plot's background would
            // otherwise hide its foot under: its letters sit a little under its offset (the line's
            // top lies above them), so it is their drawn foot that goes 4 pixels over the edge.
            if (model_text.IsGTitle && body->transform()) {
                const float foot =
                    body->transform()->InverseTransformPoint(label->MeasureTextBounds(model_text.TextValue).min()).y;
                if (foot < 4 * pixel) {
                    y += 4 * pixel - foot;
                    label->set_offset({x, y, 0});
                    label->Update();
                }
            }
            if (isXLabel) {
                const double whole = m_zoomMin + position.x * (m_zoomMax - m_zoomMin);
                xLabels.push_back({label.get(), std::lround(whole * places), x, measured.x});
            }
            if (isXLabel) xBoxes.push_back({label.get(), x, y, measured.x, measured.y});
            if (model_text.IsYText) valueBoxes.push_back({label.get(), x, y, measured.x, measured.y});
            m_textsChart.push_back(std::move(label));
        }
        const float gap = fontSize * 0.3f;
        const long step = XLabelStep(xLabels, gap);
        std::vector<const kplGui3dMeshText*> leftOut;
        for (const XLabel& x : xLabels)
            if (x.place % step != 0) leftOut.push_back(x.text);
        // a value label hanging under the x axis that would run into a kept x label ("0.0" and
        // the hour "0" read "0.00") is left out as well; two numbers side by side read as two
        // only with more than a word space between them (a space also groups a number's digits)
        const float numberGap = fontSize * 0.5f;
        for (const LabelBox& value : valueBoxes)
            for (const LabelBox& x : xBoxes)
                if (std::find(leftOut.begin(), leftOut.end(), x.text) == leftOut.end() && value.Touches(x, numberGap)) {
                    leftOut.push_back(value.text);
                    break;
                }
        for (const kplGui3dMeshText* text : leftOut) {
            const auto at = std::find_if(m_textsChart.begin(), m_textsChart.end(),
                                         [&](const auto& label) { return label.get() == text; });
            if (at == m_textsChart.end()) continue;
            engine::SceneObject* obj = (*at)->gameObject();
            (*at)->Term();
            DestroyObject(obj);
            m_textsChart.erase(at);
        }
        // how far the kept x labels' letters reach under the plot's bottom edge (the panel keeps
        // the time line's handle clear of them)
        m_xLabelsDepth = 0;
        if (const engine::Transform* t = body->transform())
            for (const XLabel& x : xLabels)
                if (std::find(leftOut.begin(), leftOut.end(), x.text) == leftOut.end())
                    m_xLabelsDepth =
                        std::max(m_xLabelsDepth, -b - t->InverseTransformPoint(x.text->textBounds().min()).y);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("Chart axes not redrawn: ") + e.what());
    }
}

void kplGui3dTavAxisProController::destroy_labels() {
    for (auto& label : m_textsChart) {
        engine::SceneObject* obj = label->gameObject();
        label->Term();
        DestroyObject(obj);
    }
    m_textsChart.clear();
}

void kplGui3dTavAxisProController::on_layer_changed(int layer) {
    for (const auto& label : m_textsChart) kplGui3dPanelParts::MoveToLayer(label->gameObject(), layer);
    if (m_linesGrid) kplGui3dPanelParts::MoveToLayer(m_linesGrid->gameObject(), layer);
    if (m_linesAxis) kplGui3dPanelParts::MoveToLayer(m_linesAxis->gameObject(), layer);
}

void kplGui3dTavAxisProController::on_transparency_changed(float t) {
    for (const auto& label : m_textsChart) {
        label->set_transparency(t);
        label->Update();
    }
    if (m_linesGrid) m_linesGrid->set_transparency(t);
    if (m_linesAxis) m_linesAxis->set_transparency(t);
}
