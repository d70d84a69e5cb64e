#include "toolkit/core/kplManipulatorTolerance.h"

#include "engine/Time.h"
#include "toolkit/core/System.h"

#include <cmath>

void kplManipulatorTolerance::Init(const engine::Vector2& start)
{
    m_start = start;
    m_range = kpl::Stage::Gui::System::pixelTollerance();
    m_exit = 0;
    m_startTime = engine::Time::time();
    m_exitTime = 0;
}

void kplManipulatorTolerance::Update(const engine::Vector2& pos)
{
    if (m_exit) return;
    if (std::fabs(pos.x - m_start.x) >= m_range.x) m_exit |= 1;
    if (std::fabs(pos.y - m_start.y) >= m_range.y) m_exit |= 2;
    if (m_exit) m_exitTime = engine::Time::time() - m_startTime;
}
