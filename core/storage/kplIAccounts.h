#pragma once
// kpl::kplIAccounts: the saved accounts, split into favourites and the others.
#include <memory>
#include <vector>

#include "core/storage/kplIAccount.h"

namespace kpl {

class kplIAccounts {
public:
    using AccountPtr = std::shared_ptr<kplIAccount>;
    using AccountList = std::vector<AccountPtr>;

    virtual ~kplIAccounts() = default;

    // The loaded favourites, in collation order of their names.
    virtual const AccountList& favoriteAccounts() const = 0;
    // The loaded other accounts, in collation order of their names.
    virtual const AccountList& accounts() const = 0;
    // A new list: the favourites, then the others.
    virtual AccountList allAccounts() const = 0;
    // The edition's built-in accounts.
    virtual const AccountList& defaultAccount() const = 0;
};

} // namespace kpl
