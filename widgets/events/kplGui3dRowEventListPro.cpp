/*
 * Forwards the engine's lifecycle calls to a controller made in the constructor, so it exists
 * before OnCreate builds the row; deactivation alone is handled here, stopping routines until
 * activation restarts the blink.
 */
#include "widgets/events/kplGui3dRowEventListPro.h"

kplGui3dRowEventListPro::kplGui3dRowEventListPro()
    : m_controller(std::make_unique<kplGui3dRowEventListProController>()) {}

kplGui3dRowEventListPro::~kplGui3dRowEventListPro() = default;

void kplGui3dRowEventListPro::OnCreate() { m_controller->onAwake(this); }

void kplGui3dRowEventListPro::OnActivate() { m_controller->onEnable(); }

void kplGui3dRowEventListPro::OnAfterUpdate() { m_controller->lay_out_if_due(); }

void kplGui3dRowEventListPro::OnDeactivate() { StopAllRoutines(); }

void kplGui3dRowEventListPro::OnDestroy() { m_controller->onDestroy(); }
