#pragma once
// kplGui3dTavRemoteControlButtonMatrixProController: the key grid of the remote-control
// panel (kplIGui3dTavRemoteControlButtonMatrixProController). Cells are image-button
// widgets made by vnFactory::CreateImage, children of the grid's item named "0", "1", ...
// Layout (Update, size and screen changes): cell i sits at column i mod xCount and row
// i div xCount, cw x ch in size, its background and picture scaled to a centred square of
// 0.9 of the cell's shorter side. The grid adds no pointer handling of its own.
//
// Built by onAwake (from its shell, kplGui3dTavRemoteControlButtonMatrixPro); main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "widgets/remote/kplIGui3dTavRemoteControlButtonMatrixProController.h"

#include <array>
#include <memory>

namespace engine {
class Component;
}
class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dTavRemoteControlButtonMatrixProController final
    : public kplIGui3dTavRemoteControlButtonMatrixProController {
public:
    kplGui3dTavRemoteControlButtonMatrixProController();
    ~kplGui3dTavRemoteControlButtonMatrixProController() override;
    kplGui3dTavRemoteControlButtonMatrixProController(const kplGui3dTavRemoteControlButtonMatrixProController&) =
        delete;
    kplGui3dTavRemoteControlButtonMatrixProController&
    operator=(const kplGui3dTavRemoteControlButtonMatrixProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    int count() const override { return static_cast<int>(m_buttons.size()); }
    std::uint8_t xCount() const override { return m_matrix[0]; }
    std::uint8_t yCount() const override { return m_matrix[1]; }
    std::uint8_t maxCount() const override { return m_matrix[0] > m_matrix[1] ? m_matrix[0] : m_matrix[1]; }
    kplIGui3dTavImageProController* GetButton(int id) const override;
    int GetButtonID(const kplIGui3dTavImageProController* btn) const override;
    void CreateMatrix(std::uint8_t xCount, std::uint8_t yCount) override;
    void BestFit(const engine::Vector3& maxSize) override;
    const std::vector<kplIGui3dTavImageProController*>& buttons() const override { return m_buttons; }

private:
    void update_presentation();
    void destroy_from(std::size_t first);

    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    // The cells, and the same as plain pointers for buttons().
    std::vector<kplControllerRef<kplIGui3dTavImageProController>> m_cells;
    std::vector<kplIGui3dTavImageProController*> m_buttons;
    std::array<std::uint8_t, 2> m_matrix{0, 0};
    float m_this_zHeight = 0;
    float m_button_zHeight = 0;
    float m_zHeight = 0;
    float m_offset = 0.9f;
};
