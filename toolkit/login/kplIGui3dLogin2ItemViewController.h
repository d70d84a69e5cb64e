#pragma once
// kplIGui3dLogin2ItemViewController: the connection editor the classic connection list
// shares between its rows (see kplGui3dLogin2ItemViewController). Show opens it on a
// row; Hide writes the edited values into the row and closes it.
#include "engine/Color.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

class kplIGui3dLogin2ItemController;

class kplIGui3dLogin2ItemViewController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dLogin2ItemViewController() override = default;

    // the texts of the four labels
    virtual std::string title() const = 0;
    virtual void set_title(const std::string& value) = 0;
    virtual std::string ipAddress() const = 0;
    virtual void set_ipAddress(const std::string& value) = 0;
    virtual std::string userName() const = 0;
    virtual void set_userName(const std::string& value) = 0;
    virtual std::string password() const = 0;
    virtual void set_password(const std::string& value) = 0;
    // the texts of the four value fields
    virtual std::string titleValue() const = 0;
    virtual void set_titleValue(const std::string& value) = 0;
    virtual std::string ipAddressValue() const = 0;
    virtual void set_ipAddressValue(const std::string& value) = 0;
    virtual std::string userNameValue() const = 0;
    virtual void set_userNameValue(const std::string& value) = 0;
    virtual std::string passwordValue() const = 0;
    virtual void set_passwordValue(const std::string& value) = 0;
    // the colours of the picture-colour and name-colour swatches
    virtual engine::Color color() const = 0;
    virtual void set_color(const engine::Color& value) = 0;
    virtual engine::Color nameColor() const = 0;
    virtual void set_nameColor(const engine::Color& value) = 0;
    // the picture of the picture button
    virtual std::shared_ptr<engine::Texture2D> image() const = 0;
    virtual void set_image(std::shared_ptr<engine::Texture2D> value) = 0;
    // the row being edited; none while closed
    virtual kplIGui3dLogin2ItemController* currentItem() const = 0;
    virtual void Show(kplIGui3dLogin2ItemController* item) = 0;
    virtual void Hide() = 0;
};
