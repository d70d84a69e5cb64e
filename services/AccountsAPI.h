#pragma once
// AccountsAPI: the settings page's cloud save of the saved connections. This client has
// no cloud store to save them to: SaveAccountsToCloud writes the settings database's
// path to the engine's log, saves nothing and gives false.
class AccountsAPI {
public:
    static bool SaveAccountsToCloud();
};
