#pragma once
// kpl::kplAccounts: the saved accounts, loaded from and stored in the settings database
// (kpl::Storage::Data::Setting).
//
// The lists are a snapshot taken by LoadStorage. The storage operations change the
// database (each as one transaction, so a failure leaves it as it was) and keep the name
// map in step for deletions, but do not update the lists: callers reload afterwards.
#include <map>
#include <string>

#include "core/storage/kplIAccounts.h"

namespace kpl {

class kplAccounts : public kplIAccounts {
public:
    kplAccounts();
    // `account`: the edition's built-in accounts, stored at the very first start.
    explicit kplAccounts(AccountList account);

    const AccountList& favoriteAccounts() const override { return m_favoriteAccounts; }
    const AccountList& accounts() const override { return m_accounts; }
    AccountList allAccounts() const override;
    const AccountList& defaultAccount() const override { return m_defaultAccount; }

    // Replaces the lists and the map with the database's accounts; favourites and others
    // each sorted by name in the invariant linguistic order (case and accents count only
    // where the letters are the same).
    void LoadStorage();
    // Stores an account; one already loaded under the same name is replaced. A new
    // account starts without a cloud lookup answer: one left under its name is dropped.
    // False when nothing was stored.
    bool AddStorage(const kplIAccount& newAccount);
    // Replaces a stored account by its edited version. Its last cloud lookup answer goes
    // with it (also to a new name) when the host stays exactly as it was (any ":port"
    // written in it included); a changed host drops it, since it belongs to another
    // server. A lookup row left under the new name by another connection is dropped.
    bool ChangeStorage(const kplIAccount& oldAccount, const kplIAccount& newAccount);
    // A cloud lookup answer (serial, licence identifier, addresses) was saved for one
    // server and one account on it, and a later connection sends that account's
    // credentials to the addresses it names. A connection takes it only while the host
    // (as typed, with any ":port" written in it) and the user name are exactly those
    // its login was saved with.
    static bool KeepsLookupAnswer(const std::string& oldHost, const std::string& oldUser, const std::string& newHost,
                                  const std::string& newUser);
    // Deletes a loaded account's rows; an unknown name changes nothing.
    bool RemoveStorage(const std::string& accountName);
    bool SetFavoriteStorage(const std::string& accountName, bool isFavorite);
    bool SetIsEditableStorage(const std::string& accountName, bool isEditable);
    bool SetAutoresolveIPStorage(const std::string& accountName, bool autoResolveIP);
    // The name itself when no loaded account has it, else the name with as many "*"
    // appended as it takes to make it unique (exact comparison).
    std::string EnsureNoDuplicateName(const std::string& name) const;

private:
    bool is_loaded(const std::string& name) const { return m_mapAccounts.count(name) != 0; }

    AccountList m_defaultAccount;
    std::map<std::string, AccountPtr> m_mapAccounts;
    AccountList m_favoriteAccounts;
    AccountList m_accounts;
};

} // namespace kpl
