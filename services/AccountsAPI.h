#pragma once
// AccountsAPI: saving the saved connections to the cloud, not built yet:
// SaveAccountsToCloud writes the settings database's path to the engine's log and
// gives false.
class AccountsAPI {
public:
    static bool SaveAccountsToCloud();
};
