// settings_migration.h: at the first start of this version, the user's preferences of section
// "Settings" of the previous version ("Kalorin2021", or "Kalorin2020" when 2021 has no data directory)
// are copied into this version's "Settings", with defaults for keys the older version lacks and the
// energy-specialist keys renamed on the way; the mirrored options are set at the same time.
#pragma once

#include "main/shell/user_settings.h"

namespace shell {

// The application whose settings are taken over.
std::string MigrationSource(const SettingsStore& store);

// Copies every key of the migration, writing each target even when the source lacks it, and sets the
// mirrored options in `settings`. No message; a missing source gives the defaults.
void MigrateSettings(SettingsStore& store, UserSettings& settings);

}  // namespace shell
