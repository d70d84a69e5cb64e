#pragma once
// MultimediaDeviceModel: one source of a remote control: its navigation pad, key pad and
// "more" part (a second key pad or a list view), each possibly none, with its title and
// the icon of its source button. The parts are shared with whoever holds the model.
#include "services/BaseModel.h"
#include "services/KeyPadModel.h"
#include "services/NavigationPadModel.h"
#include "toolkit/core/IconModel.h"

#include <memory>
#include <string>

class MultimediaDeviceModel {
public:
    MultimediaDeviceModel(std::shared_ptr<NavigationPadModel> navigator, std::shared_ptr<KeyPadModel> keyPad,
                          std::string title, IconModel icon, std::shared_ptr<BaseModel> more);

    const std::string& Title() const { return m_title; }
    // Null: none.
    NavigationPadModel* Navigator() const { return m_navigator.get(); }
    KeyPadModel* KeyPad() const { return m_keyPad.get(); }
    const IconModel& Icon() const { return m_icon; }
    // A KeyPadModel, a ListViewModel or null.
    BaseModel* More() const { return m_more.get(); }

private:
    std::string m_title;
    std::shared_ptr<NavigationPadModel> m_navigator;
    std::shared_ptr<KeyPadModel> m_keyPad;
    IconModel m_icon;
    std::shared_ptr<BaseModel> m_more;
};
