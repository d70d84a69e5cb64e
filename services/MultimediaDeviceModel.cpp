#include "services/MultimediaDeviceModel.h"

MultimediaDeviceModel::MultimediaDeviceModel(std::shared_ptr<NavigationPadModel> navigator,
                                             std::shared_ptr<KeyPadModel> keyPad, std::string title, IconModel icon,
                                             std::shared_ptr<BaseModel> more)
    : m_title(std::move(title)), m_navigator(std::move(navigator)), m_keyPad(std::move(keyPad)),
      m_icon(std::move(icon)), m_more(std::move(more)) {}
