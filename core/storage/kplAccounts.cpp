/*
 * Keeps the saved accounts as two sorted lists and a name map, and writes changes to the login,
 * resource and lookup rows, which are matched by account name. LoadStorage is the one place that
 * fills the lists and the map. The storage operations ask the map whether a name is loaded, change
 * the rows, and take a removed or replaced name out of the map once the transaction has succeeded.
 * LoadStorage therefore has to run before them, and again afterwards for the lists to show the
 * change.
 */
#include "core/storage/kplAccounts.h"

#include "core/Console.h"
#include "core/kplJson.h"
#include "core/storage/Setting.h"
#include "core/storage/kplAccount.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

#include <algorithm>
#include <memory>

namespace kpl {
namespace {
using Setting = Storage::Data::Setting;

// Sorts names in the invariant linguistic order: letters first without regard to case
// or accents, then accents, then case; names equal even then keep their byte order.
void SortNames(std::vector<std::string>& names) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !collator) {
        kpl::Console::WriteLine(std::string("Accounts: no collator (") + u_errorName(status) +
                                "), names sorted by bytes");
        std::sort(names.begin(), names.end());
        return;
    }
    // Tertiary strength tells accents and case apart, so "resume" comes before "Resume" and both
    // before "résumé".
    collator->setStrength(icu::Collator::TERTIARY);
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        // A fresh status for each comparison: ICU calls do nothing when handed a failed one, so a
        // shared status would spoil all comparisons after the first failure.
        UErrorCode st = U_ZERO_ERROR;
        UCollationResult r = collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                                   icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), st);
        // Falling back to bytes keeps different names from comparing as equal, so the order does
        // not depend on the order of the rows.
        if (U_FAILURE(st) || r == UCOL_EQUAL) return a < b;
        return r == UCOL_LESS;
    });
}

// Accepts "true" in any ASCII case with blanks around it, so " TRUE\n" passes, while "1", "yes"
// and an empty text read as false. It is written by hand to stay independent of the process
// locale.
bool ReadsAsTrue(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.size() != 4) return false;
    const char* t = "true";
    for (std::size_t i = 0; i < 4; ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != t[i]) return false;
    }
    return true;
}

// The flags change form here: the favourite becomes 1 or 0, and the address option becomes the
// text that ReadsAsTrue understands on loading. An unset option is stored as "False", so after a
// reload it is set to false, no longer unset.
Setting::Login MakeLogin(const kplIAccount& a) {
    Setting::Login l;
    l.set_NAME(a.name());
    l.set_HOST(a.host());
    l.set_USER(a.user());
    l.set_PASSWORD(a.password());
    l.set_FAVORITE(a.isFavorite() ? 1 : 0);
    l.set_NOTIFICATION(a.notification());
    l.set_IS_EDITABLE(a.isEditable());
    l.set_AUTORESOLVEIP(a.autoResolveIP().value_or(false) ? "True" : "False");
    return l;
}

Setting::LoginResources MakeResources(const kplIAccount& a) {
    Setting::LoginResources r;
    r.set_NAME(a.name());
    r.set_COLOR(a.color());
    r.set_COLORNAME(a.colorName());
    r.set_TEXTURE(a.image());
    return r;
}

// Removes the rows of all three kinds for one name. Callers run it inside Setting::InTransaction,
// so that an account never loses only some of them.
void DeleteRows(const std::string& name) {
    Setting::DeleteLogin(name);
    Setting::DeleteLoginResources(name);
    Setting::DeleteLoginResolve(name);
}

// Takes "serial" and "license" from a stored cloud-lookup answer.
void ApplyResolve(kplAccount& account, const std::string& data) {
    auto root = kplJson::Parse(data); // no object: logged there and ignored
    if (!root) return;
    // A missing key is skipped, but a value without a text form ends the whole step. The order
    // matters: a bad "serial" also keeps "license" from being set, while a bad "license" leaves
    // the serial already taken.
    for (const char* key : {"serial", "license"}) {
        const JsonValue* v = root->find(key);
        if (!v) continue;
        auto text = v->TextForm();
        if (!text) {
            kpl::Console::WriteLine("Loding resolve data " + data + "\n" + "the value of \"" + key + "\" is no text");
            return;
        }
        if (std::string_view(key) == "serial")
            account.set_serial(*text);
        else
            account.set_license(*text);
    }
}
} // namespace

kplAccounts::kplAccounts() = default;

kplAccounts::kplAccounts(AccountList account) : m_defaultAccount(std::move(account)) {}

kplIAccounts::AccountList kplAccounts::allAccounts() const {
    // The new list shares its account objects with the member lists, so a change made through one
    // is seen through the other.
    AccountList all = m_favoriteAccounts;
    all.insert(all.end(), m_accounts.begin(), m_accounts.end());
    return all;
}

void kplAccounts::LoadStorage() {
    try {
        // Emptied before anything is read: if reading the rows throws, the lists and the map stay
        // empty and do not keep the previous accounts.
        m_mapAccounts.clear();
        m_favoriteAccounts.clear();
        m_accounts.clear();

        std::map<std::string, Setting::Login> logins;
        std::vector<std::string> favoriteNames, otherNames;
        for (auto& l : Setting::LoadAllLogins()) {
            if (logins.count(l.NAME())) continue; // two rows whose names unscramble alike
            (l.FAVORITE() > 0 ? favoriteNames : otherNames).push_back(l.NAME());
            // The name was pushed to its list before this, because the row is moved from here. The
            // map later gives each sorted name its row back.
            logins.emplace(l.NAME(), std::move(l));
        }
        std::map<std::string, Setting::LoginResources> resources;
        // Among rows of one name the last wins here, whereas for logins the first does. A row
        // without a login is never looked up below.
        for (auto& r : Setting::LoadAllLoginsResources()) resources.insert_or_assign(r.NAME(), std::move(r));
        std::map<std::string, std::string> resolves;
        for (auto& r : Setting::LoadAllLoginsResolve()) resolves.insert_or_assign(r.NAME(), r.DATA());

        SortNames(favoriteNames);
        SortNames(otherNames);

        // Every name comes from the keys of logins, so at() finds it. Resource and lookup rows are
        // optional; without them the account keeps its initial values.
        auto make = [&](const std::string& name, AccountList& list) {
            const Setting::Login& l = logins.at(name);
            auto a = std::make_shared<kplAccount>();
            a->set_name(l.NAME());
            a->set_host(l.HOST());
            a->set_user(l.USER());
            a->set_password(l.PASSWORD());
            a->set_passwordUnreadable(l.passwordUnreadable());
            a->set_notification(l.NOTIFICATION());
            a->set_isEditable(l.IS_EDITABLE());
            a->set_isFavorite(l.FAVORITE() > 0);
            a->set_autoResolveIP(ReadsAsTrue(l.AUTORESOLVEIP()));
            if (auto r = resources.find(name); r != resources.end()) {
                a->set_color(r->second.COLOR());
                a->set_colorName(r->second.COLORNAME());
                a->set_image(r->second.TEXTURE());
            }
            if (auto r = resolves.find(name); r != resolves.end()) ApplyResolve(*a, r->second);
            list.push_back(a);
            // The map and the list hold the same object, not two copies.
            m_mapAccounts[name] = a;
        };
        for (const auto& n : favoriteNames) make(n, m_favoriteAccounts);
        for (const auto& n : otherNames) make(n, m_accounts);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine("Accounts LoadStorage");
        kpl::Console::WriteLine(e);
    }
}

bool kplAccounts::AddStorage(const kplIAccount& newAccount) {
    try {
        const std::string name = newAccount.name();
        // Decided from the loaded map, not by asking the database, and before the transaction
        // starts.
        const bool replace = is_loaded(name);
        bool ok = Setting::InTransaction([&] {
            if (replace) DeleteRows(name);
            // a lookup row without its login (left by another client under this name)
            // belongs to some other server
            Setting::DeleteLoginResolve(name);
            Setting::SaveLogin(MakeLogin(newAccount), false);
            Setting::SaveLoginResources(MakeResources(newAccount));
        });
        // The map changes only after success. The new account is not entered in it, so its name
        // counts as loaded only after the next LoadStorage.
        if (ok && replace) m_mapAccounts.erase(name);
        return ok;
    } catch (const std::exception& e) {
        kpl::Console::WriteLine("Accounts AddStorage");
        kpl::Console::WriteLine(e);
        return false;
    }
}

bool kplAccounts::ChangeStorage(const kplIAccount& oldAccount, const kplIAccount& newAccount) {
    try {
        const std::string oldName = oldAccount.name();
        const bool loaded = is_loaded(oldName);
        bool ok = Setting::InTransaction([&] {
            std::optional<Setting::LoginResolve> resolve;
            if (loaded) {
                // Must be read before DeleteRows, which removes this row too. Renaming "a" to "b"
                // reads the answer of "a", deletes the rows of "a", clears any answer under "b"
                // and then saves the new rows.
                resolve = Setting::LoadLoginResolve(oldName);
                DeleteRows(oldName);
            }
            // The new name may still hold a lookup row of another connection.
            Setting::DeleteLoginResolve(newAccount.name());
            Setting::SaveLogin(MakeLogin(newAccount), false);
            Setting::SaveLoginResources(MakeResources(newAccount));
            // the answer belongs to the server: it stays while the host does
            if (resolve && oldAccount.host() == newAccount.host()) {
                resolve->set_NAME(newAccount.name());
                Setting::SaveLoginResolve(*resolve);
            }
        });
        if (ok && loaded) m_mapAccounts.erase(oldName);
        return ok;
    } catch (const std::exception& e) {
        kpl::Console::WriteLine("Accounts ChangeStorage");
        kpl::Console::WriteLine(e);
        return false;
    }
}

bool kplAccounts::KeepsLookupAnswer(const std::string& oldHost, const std::string& oldUser, const std::string& newHost,
                                    const std::string& newUser) {
    // Compares exactly, so "Srv" and "srv" count as different hosts.
    return oldHost == newHost && oldUser == newUser;
}

bool kplAccounts::RemoveStorage(const std::string& accountName) {
    try {
        // An unknown name returns before a transaction is opened.
        if (!is_loaded(accountName)) return false;
        bool ok = Setting::InTransaction([&] { DeleteRows(accountName); });
        if (ok) m_mapAccounts.erase(accountName);
        return ok;
    } catch (const std::exception& e) {
        kpl::Console::WriteLine("Accounts RemoveStorage");
        kpl::Console::WriteLine(e);
        return false;
    }
}

bool kplAccounts::SetFavoriteStorage(const std::string& accountName, bool isFavorite) {
    // The name check comes first, so no write is tried for an unknown name. Only the database
    // changes: the loaded account keeps its old flag and its place in the lists until LoadStorage.
    return is_loaded(accountName) && Setting::SetFavoriteLogin(accountName, isFavorite);
}

bool kplAccounts::SetIsEditableStorage(const std::string& accountName, bool isEditable) {
    return is_loaded(accountName) && Setting::SetIsEditableLogin(accountName, isEditable);
}

bool kplAccounts::SetAutoresolveIPStorage(const std::string& accountName, bool autoResolveIP) {
    return is_loaded(accountName) && Setting::SetAutoResolveIPLogin(accountName, autoResolveIP);
}

// With "srv" and "srv*" loaded, "srv" becomes "srv**". The loop ends because the map is finite and
// each candidate is longer than the last.
std::string kplAccounts::EnsureNoDuplicateName(const std::string& name) const {
    std::string candidate = name;
    while (is_loaded(candidate)) candidate += "*";
    return candidate;
}

} // namespace kpl
