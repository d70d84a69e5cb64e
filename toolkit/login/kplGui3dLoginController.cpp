/*
 * Builds and runs a form that shows one login record at a time in four editable fields, with
 * buttons to page through the records, connect or cancel. onAwake makes the parts and wires their
 * callbacks; a size or screen change of the panel runs update_presentation, which places
 * everything again. The records live in m_logins, and m_loginIndex picks the one shown; an index
 * equal to the list's size stands for the blank form of a new record. Edits stay in the fields
 * until a button press, when change_step copies them into the record; Next and Prev then let
 * create_and_remove_step add or drop a record before the index moves. Records have to be added
 * after onAwake, which empties the list.
 */
#include "toolkit/login/kplGui3dLoginController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/classic/kplGui3dClassicParts.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/login/kplGui3dLoginParts.h"

#include <algorithm>
#include <vector>

using engine::Color;
using engine::Vector3;

namespace {

constexpr const char* kOwner = "kplGui3dLogin";
// the title's font: three times the classic size, shrunk to a fifth of it at the most
constexpr float kTitleFontScale = 3;
// A share of the title's full size, so its floor is 3 * 0.2 = 0.6 of the classic font size, while
// the captions stop at the classic size itself.
constexpr float kTitleMinScale = 0.2f;
// Cancel's and Connect's captions: twice the classic size, down to the classic size
// where the button is narrower
constexpr float kButtonFontScale = 2;
// the title's distance from Prev and Next, and the margin of Cancel's and Connect's
// captions inside their buttons, in classic font sizes
constexpr float kTextMargin = 0.5f;
constexpr float kCaptionMargin = 1;

// `text` at `full`, shrunk (to `smallest` at the most) until it is at most `room` wide.
void FitWidth(kplIGui3dMeshText& text, float full, float smallest, float room) {
    text.set_fontSize(full);
    text.Update();
    // the font's pixel rounding makes the width follow the size only roughly: a few
    // steps, each a little under the ratio still missing
    float size = full;
    // With room 10 and a measured width of 15, size 3 becomes 3 * 10 / 15 * 0.98 = 1.96. A text
    // without width returns before the division, and a negative room counts as 0, which leads
    // straight to `smallest`. The result of the fourth step is not measured again.
    for (int step = 0; step < 4; ++step) {
        const float width = text.textBounds().size().x;
        if (width <= room || width <= 0) return;
        size = std::max(smallest, size * std::max(room, 0.0f) / width * 0.98f);
        text.set_fontSize(size);
        text.Update();
        if (size <= smallest) return;
    }
}

kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return kplGui3dClassicParts::ItemOf(c); }

// x and y are measured from the panel's top left corner with y negative downwards, so callers pass
// -r for a part r below the top edge.
void Place(kplIGui3dItem* item, float x, float y, float w, float h) {
    if (!item) return;
    item->set_size({w, h, 0});
    item->transform()->set_localPosition({x, y, -0.01f});
}

// A missing field or text reads as an empty string, so fields_empty counts it as empty.
std::string TextOf(const kplIGui3dTextController* field) {
    const kplIGui3dMeshText* t = field ? field->text() : nullptr;
    return t ? t->text() : std::string();
}

// Changing the text alone is not enough here: the field's Update follows so that its presentation
// catches up.
void SetText(kplIGui3dTextController* field, const std::string& text) {
    if (!field || !field->text()) return;
    field->text()->set_text(text);
    field->Update();
}

void SetMeshColor(kplIGui3dBaseController* part, const Color& c) {
    if (kplIGui3dItem* item = ItemOf(part))
        if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_color(c);
}

} // namespace

kplGui3dLoginController::kplGui3dLoginController() = default;
kplGui3dLoginController::~kplGui3dLoginController() = default;

void kplGui3dLoginController::onAwake(engine::Component* behaviour) {
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    m_baseItem = kplGui3dClassicParts::CreateItem(*obj, this);
    // The callbacks are connected before the other parts exist, so update_presentation has to cope
    // with parts that are still null.
    m_baseItem->onScreenChangedCallback() += [this](float, float) { update_presentation(); };
    m_baseItem->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { update_presentation(); };
    // The parts do not follow the panel's layer by themselves; each one and the title are moved to
    // it here. A part added to the form needs an entry in this list as well.
    m_baseItem->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        if (!o) return;
        for (kplIGui3dBaseController* part : std::initializer_list<kplIGui3dBaseController*>{
                 m_txtName.get(), m_txtHost.get(), m_txtUser.get(), m_txtPassword.get(), m_txtNameValue.get(),
                 m_txtHostValue.get(), m_txtUserValue.get(), m_txtPasswordValue.get(), m_btnOk.get(), m_btnCancel.get(),
                 m_btnNext.get(), m_btnPrev.get()})
            kplGui3dClassicParts::MoveToLayer(ItemOf(part), o->layer());
        if (m_textItem) kplGui3dClassicParts::MoveToLayer(m_textItem->gameObject(), o->layer());
    };
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        mesh->set_color(kplGui3dSystem::backgroundColorWidget());
        kplGui3dClassicParts::SetWidgetCorners(*mesh);
        mesh->Update();
    }

    m_textItem = kplGui3dClassicParts::CreateText(*obj, -0.01f);
    if (engine::SceneObject* t = m_textItem->gameObject()) t->set_name("_txtItem");
    m_textItem->set_editable(false);
    m_textItem->set_text("Welcome");
    m_textItem->set_fontSize(kTitleFontScale * kplGui3dSystem::fontSize());
    m_textItem->set_anchor(engine::TextAnchor::UpperCenter);
    m_textItem->set_color(kplGui3dSystem::fontColor());

    const struct {
        kplControllerRef<kplIGui3dButtonController>* button;
        const char* name;
        const char* caption;
        int cornerMask;
        float fontScale; // 0: the button's own size
        void (kplGui3dLoginController::*onClick)();
    } buttons[] = {{&m_btnNext, "_btnNext", "Next", 2, 0, &kplGui3dLoginController::onBtnNext},
                   {&m_btnPrev, "_btnPrev", "Prev", 1, 0, &kplGui3dLoginController::onBtnPrev},
                   {&m_btnOk, "_btnOk", "Connect", 4, kButtonFontScale, &kplGui3dLoginController::onBtnOk},
                   {&m_btnCancel, "_btnCancel", "Cancel", 8, kButtonFontScale, &kplGui3dLoginController::onBtnCancel}};
    for (const auto& b : buttons) {
        *b.button = kplGui3dClassicParts::CreateButton(*obj, b.name, -0.01f, kOwner);
        kplIGui3dButtonController* button = b.button->get();
        if (!button) continue;
        if (kplIGui3dMesh* mesh = button->item()->mesh()) {
            kplGui3dClassicParts::SetWidgetCorners(*mesh);
            mesh->set_cornerMask(b.cornerMask);
            mesh->Update();
        }
        if (kplIGui3dMeshText* caption = button->text()) {
            // Only a starting size for Cancel and Connect: update_presentation fits both captions
            // to their buttons on each layout. Next and Prev keep the size they were created with.
            if (b.fontScale > 0) caption->set_fontSize(b.fontScale * kplGui3dSystem::fontSize());
            caption->set_text(b.caption);
            caption->Update();
        }
        // The member pointer is captured by value because the buttons table is a local that is
        // gone once onAwake returns.
        button->onClickedCallback() += [this, f = b.onClick](kplIGui3dButtonController*) { (this->*f)(); };
        // press feedback
        button->onDownCallback() +=
            [](kplIGui3dButtonController* o) { SetMeshColor(o, kplGui3dLoginParts::SelectionColor()); };
        button->onUpCallback() +=
            [](kplIGui3dButtonController* o) { SetMeshColor(o, kplGui3dSystem::backgroundColor()); };
    }

    const struct {
        kplControllerRef<kplIGui3dTextController>* field;
        const char* name;
        const char* text;
    } labels[] = {{&m_txtName, "_txtName", "Name"},
                  {&m_txtHost, "_txtHost", "Host"},
                  {&m_txtUser, "_txtUser", "User"},
                  {&m_txtPassword, "_txtPassword", "Password"}};
    const Color bg = kplGui3dSystem::backgroundColor();
    for (const auto& l : labels) {
        *l.field = kplGui3dClassicParts::CreateTextField(*obj, l.name, -0.01f, kOwner);
        kplIGui3dTextController* field = l.field->get();
        if (!field) continue;
        // Labels are text fields like the values, so input has to be switched off or they would
        // react as fields do.
        field->item()->set_isInteractive(false);
        SetMeshColor(field, Color(bg.r, bg.g, bg.b, 0.2f));
        if (kplIGui3dMeshText* t = field->text()) {
            t->set_offset({0.01f, 0, 0});
            t->set_text(l.text);
        }
        field->Update();
    }

    using KT = engine::TouchScreenKeyboardType;
    kplGui3dLoginParts::CreateValueFields(
        *obj,
        {{&m_txtNameValue, "_txtNameValue", "Name e.g. dravio Office", KT::Default, true, false, false},
         {&m_txtHostValue, "_txtHostValue", "Host e.g. server.example:18000", KT::URL, false, false, false},
         {&m_txtUserValue, "_txtUserValue", "User e.g. user", KT::Default, false, false, false},
         {&m_txtPasswordValue, "_txtPasswordValue", "User password ?", KT::Default, false, true, true}},
        kOwner);
    for (kplIGui3dTextController* field :
         {m_txtNameValue.get(), m_txtHostValue.get(), m_txtUserValue.get(), m_txtPasswordValue.get()}) {
        if (!field) continue;
        // an edit of any field marks the shown record, so no edit is lost at the next press
        field->onEditChangeCallback() += [this](kplIGui3dTextController*) { m_currentLoginChanged = true; };
        field->onEditBeginCallback() +=
            [](kplIGui3dTextController* o) { SetMeshColor(o, kplGui3dLoginParts::SelectionColor()); };
        field->onEditEndCallback() +=
            [](kplIGui3dTextController* o) { SetMeshColor(o, kplGui3dSystem::backgroundColor()); };
        // Cancelling has its own callback, so the face colour that onEditBegin replaced is put
        // back here too.
        field->onEditCancelCallback() +=
            [](kplIGui3dTextController* o) { SetMeshColor(o, kplGui3dSystem::backgroundColor()); };
    }
    // Records added before this point are dropped.
    m_logins.clear();
    update_presentation();
}

void kplGui3dLoginController::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

// Puts the buttons back to their resting colour, since one that was pressed when the form went
// away may not have had the up event that restores it.
void kplGui3dLoginController::onEnable() {
    for (kplIGui3dBaseController* b : std::initializer_list<kplIGui3dBaseController*>{m_btnOk.get(), m_btnCancel.get(),
                                                                                      m_btnNext.get(), m_btnPrev.get()})
        SetMeshColor(b, kplGui3dSystem::backgroundColor());
}

kplIGui3dItem* kplGui3dLoginController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dLoginController::text() const { return m_textItem.get(); }

// Rows count from 1, top to bottom, as in the layout loop of update_presentation; any other number
// gives null.
kplIGui3dTextController* kplGui3dLoginController::label(int row) const {
    switch (row) {
    case 1: return m_txtName.get();
    case 2: return m_txtHost.get();
    case 3: return m_txtUser.get();
    case 4: return m_txtPassword.get();
    default: return nullptr;
    }
}

void kplGui3dLoginController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    const float W = size.x, H = size.y;
    kplIGui3dMesh* mesh = m_baseItem->mesh();
    if (mesh) mesh->Update();
    // The panel's corner radius serves as the outer margin of the whole layout, which keeps the
    // parts clear of the rounded corners.
    const float r = mesh ? mesh->cornerRadius() : 0;
    const float h = 0.1f * H;
    // A third of the inner width less a gap of 0.01. For W = 1 and r = 0.05 that is 0.9 * 0.3333 -
    // 0.01, about 0.29, and Prev and Next get half of it, about 0.145.
    const float labelWidth = (W - 2 * r) * 0.3333f - 0.01f;
    const float small = labelWidth * 0.5f;
    float t = 0;
    if (m_textItem) {
        m_textItem->set_containerSize({W, H, 0});
        m_textItem->set_offset({r, -r, 0});
        // The title stands centred r right of the middle, level with Prev and Next: it
        // keeps the room between them (a gap short of Next) and shrinks into it whole.
        const float gap = kTextMargin * kplGui3dSystem::fontSize();
        const float full = kTitleFontScale * kplGui3dSystem::fontSize();
        // The title's middle is at W / 2 + r and Next starts at W - r - small, so half the room is
        // W / 2 - 2r - small; doubled, less a gap on both sides, this gives the width passed. With
        // the numbers above it is 0.51 less the two gaps. The side towards Prev is wider and needs
        // no check.
        FitWidth(*m_textItem, full, kTitleMinScale * full, W - 4 * r - 2 * small - 2 * gap);
        // The rows start from the height the title has after shrinking, so it must be fitted
        // before they are placed.
        t = m_textItem->textBounds().size().y;
    }
    Place(ItemOf(m_btnPrev.get()), r, -r, small, h);
    Place(ItemOf(m_btnNext.get()), W - r - small, -r, small, h);
    float yRow = 0;
    kplIGui3dBaseController* const rowParts[4][2] = {{m_txtName.get(), m_txtNameValue.get()},
                                                     {m_txtHost.get(), m_txtHostValue.get()},
                                                     {m_txtUser.get(), m_txtUserValue.get()},
                                                     {m_txtPassword.get(), m_txtPasswordValue.get()}};
    for (int k = 1; k <= 4; ++k) {
        // k starts at 1, which leaves one row step below t free for the line of Prev and Next.
        // With H = 2, h = 0.2 and t = 0.2 the rows lie at -0.41, -0.62, -0.83 and -1.04. yRow
        // keeps the last value for the buttons below.
        yRow = -t - static_cast<float>(k) * (h + 0.01f);
        Place(ItemOf(rowParts[k - 1][0]), r, yRow, labelWidth, h);
        Place(ItemOf(rowParts[k - 1][1]), r + (W - 2 * r) * 0.3333f, yRow, (W - 2 * r) * 0.6666f, h);
    }
    const float yb = yRow - (h + 0.1f * W);
    const float bw = (W - 2 * r - 0.01f) * 0.5f;
    // yb is negative, so this is the height left beneath yb less the margin, and the buttons end
    // at -(H - r). Continuing the example with W = 1 and r = 0.05: yb = -1.04 - 0.3 = -1.34 and bh
    // = 2 - 1.34 - 0.05 = 0.61.
    const float bh = H + yb - r;
    Place(ItemOf(m_btnCancel.get()), r, yb, bw, bh);
    Place(ItemOf(m_btnOk.get()), r + bw + 0.01f, yb, bw, bh);
    // both captions at the size the wider one fits at
    const float classic = kplGui3dSystem::fontSize();
    float captionSize = kButtonFontScale * classic;
    std::vector<kplIGui3dMeshText*> captions;
    for (kplIGui3dButtonController* button : {m_btnCancel.get(), m_btnOk.get()})
        if (kplIGui3dMeshText* caption = button ? button->text() : nullptr) {
            FitWidth(*caption, kButtonFontScale * classic, classic, bw - 2 * kCaptionMargin * classic);
            captionSize = std::min(captionSize, caption->fontSize());
            captions.push_back(caption);
        }
    // A second pass is needed because the smaller size is known only after both captions have been
    // fitted.
    for (kplIGui3dMeshText* caption : captions) {
        caption->set_fontSize(captionSize);
        caption->Update();
    }
    for (kplIGui3dBaseController* part : std::initializer_list<kplIGui3dBaseController*>{
             m_btnPrev.get(), m_btnNext.get(), m_btnOk.get(), m_btnCancel.get(), m_txtName.get(), m_txtHost.get(),
             m_txtUser.get(), m_txtPassword.get(), m_txtNameValue.get(), m_txtHostValue.get(), m_txtUserValue.get(),
             m_txtPasswordValue.get()})
        if (part) part->Update();
}

// Null means that no stored record is shown, as on the blank form. The pointer goes into the
// vector, so adding or erasing a record makes it invalid.
kplGui3dLoginController::Login* kplGui3dLoginController::current_login() {
    if (m_logins.empty() || m_loginIndex < 0 || m_loginIndex >= static_cast<int>(m_logins.size())) return nullptr;
    return &m_logins[static_cast<std::size_t>(m_loginIndex)];
}

// Stores pending edits in the shown record and reports them. It has to run before m_loginIndex
// moves or the fields are refilled, or the edits would be lost or land in another record.
void kplGui3dLoginController::change_step() {
    if (Login* login = current_login(); login && m_currentLoginChanged) {
        // Kept from before the overwrite, so a listener can find the record by its old name even
        // when the name itself was edited.
        const std::string changedName = login->name;
        GetCurrentLogin(login->name, login->host, login->user, login->password);
        // The callback gets a copy, because a listener that adds records could make the vector
        // move and leave `login` dangling. The flag is cleared first, so a nested call does not
        // report the same edit twice.
        const Login copy = *login;
        m_currentLoginChanged = false;
        m_onChangeLoginCallback(this, changedName, copy.name, copy.host, copy.user, copy.password);
    }
    // Also clears the flag when there was no record to store into: text typed on the blank form is
    // a creation, not a change.
    m_currentLoginChanged = false;
}

// Judges what is on screen, not the stored record. A single space in one field already counts as
// content.
bool kplGui3dLoginController::fields_empty() const {
    std::string n, h, u, p;
    GetCurrentLogin(n, h, u, p);
    return n.empty() && h.empty() && u.empty() && p.empty();
}

// Expects change_step to have run. With two records and index 2, text in the blank form is
// appended as element 2, so the unchanged index now names the new record. A stored record whose
// four fields have all been cleared is removed instead; one call never does both, since the fields
// cannot be filled and empty at once.
void kplGui3dLoginController::create_and_remove_step() {
    if (m_loginIndex == static_cast<int>(m_logins.size()) && !fields_empty()) {
        Login login;
        GetCurrentLogin(login.name, login.host, login.user, login.password);
        m_logins.push_back(login);
        m_onCreateLoginCallback(this, login.name, login.host, login.user, login.password);
    }
    if (current_login() && fields_empty()) {
        // Copied because the element is gone after the erase, while the callback still needs its
        // values.
        const Login removed = *current_login();
        m_logins.erase(m_logins.begin() + m_loginIndex);
        m_onDeleteLoginCallback(this, removed.name, removed.host, removed.user, removed.password);
    }
}

void kplGui3dLoginController::login_update() {
    const Login* login = current_login();
    if (!login) return;
    // Works from a copy, so the four texts belong to one record even if updating a field leads to
    // a change of m_logins.
    const Login shown = *login;
    SetText(m_txtNameValue.get(), shown.name);
    SetText(m_txtHostValue.get(), shown.host);
    SetText(m_txtUserValue.get(), shown.user);
    SetText(m_txtPasswordValue.get(), shown.password);
}

void kplGui3dLoginController::login_clear() {
    for (kplIGui3dTextController* field :
         {m_txtNameValue.get(), m_txtHostValue.get(), m_txtUserValue.get(), m_txtPasswordValue.get()})
        SetText(field, "");
}

// Edits are stored and reported before the listener hears of the press. A record typed into the
// blank form is not added to m_logins here, but GetCurrentLogin still returns it.
void kplGui3dLoginController::onBtnOk() {
    change_step();
    m_onOkCallback(this);
}

void kplGui3dLoginController::onBtnCancel() {
    change_step();
    m_onCancelCallback(this);
}

void kplGui3dLoginController::onBtnNext() {
    change_step();
    create_and_remove_step();
    ++m_loginIndex;
    // With two records the index goes 0, 1, 2, and 2 is the blank form; a further press with
    // nothing typed stays at 2. Reaching the blank form returns early, so the Next callback is
    // raised only when a stored record is shown.
    if (m_loginIndex >= static_cast<int>(m_logins.size())) {
        m_loginIndex = static_cast<int>(m_logins.size());
        login_clear();
        return;
    }
    login_update();
    m_onNextCallback(this);
}

void kplGui3dLoginController::onBtnPrev() {
    change_step();
    create_and_remove_step();
    // Stops at the first record, and the Prev callback is raised there too. With no records
    // login_update finds nothing to show and leaves the fields as they are.
    m_loginIndex = std::max(m_loginIndex - 1, 0);
    login_update();
    m_onPrevCallback(this);
}

// Out-of-range values are clamped rather than refused: with three records, -4 shows the first,
// while 3 or 7 both give index 3 and the blank form.
void kplGui3dLoginController::set_loginIndex(int value) {
    if (value < 0) value = 0;
    m_loginIndex = value;
    // The size is converted to int before the subtraction, so an empty list gives -1 and falls
    // through to the blank form; unsigned arithmetic would wrap to a huge number.
    if (value <= static_cast<int>(m_logins.size()) - 1) {
        login_update();
        return;
    }
    m_loginIndex = static_cast<int>(m_logins.size());
    login_clear();
}

// Only appends: no callback is raised, names are not checked for duplicates and the fields are not
// refreshed, so set_loginIndex is needed afterwards to show a record.
void kplGui3dLoginController::AddLogin(const std::string& strName, const std::string& strHost,
                                       const std::string& strUser, const std::string& strPassword) {
    m_logins.push_back(Login{strName, strHost, strUser, strPassword});
}

// Reads the fields, so it includes edits that have not been stored yet. The other methods use it
// to collect what was typed.
void kplGui3dLoginController::GetCurrentLogin(std::string& strName, std::string& strHost, std::string& strUser,
                                              std::string& strPassword) const {
    strName = TextOf(m_txtNameValue.get());
    strHost = TextOf(m_txtHostValue.get());
    strUser = TextOf(m_txtUserValue.get());
    strPassword = TextOf(m_txtPasswordValue.get());
}
