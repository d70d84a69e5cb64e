#pragma once
// The web-page frame (see kplGui3dTavWebPageProController): a black panel with a title
// bar along its top edge; a click on the bar raises onClickBackPopUp with the frame.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>

class kplIGui3dTavWebPageProController;

using kplGui3dTavRowWebPageProEvent = kpl::Delegate<void(kplIGui3dTavWebPageProController* sender)>;

class kplIGui3dTavWebPageProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dTavRowWebPageProEvent& onClickBackPopUp() = 0;
    virtual void set_onClickBackPopUp(const kplGui3dTavRowWebPageProEvent& callback) = 0;
    // The bar's label; setting it shows it at once.
    virtual std::string title() const = 0;
    virtual void set_title(const std::string& title) = 0;
    // The line in the middle of the area under the bar, which shows where no page covers
    // it (a page that cannot be shown, a build without a web view); empty: none.
    virtual std::string notice() const = 0;
    virtual void set_notice(const std::string& notice) = 0;
};
