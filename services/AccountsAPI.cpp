/*
 * Logs the settings database path and reports failure to the caller.
 */
#include "services/AccountsAPI.h"

#include "core/storage/Setting.h"
#include "engine/Log.h"

bool AccountsAPI::SaveAccountsToCloud() {
    engine::Log::Info(kpl::Storage::Data::Setting::pathDb());
    return false;
}
