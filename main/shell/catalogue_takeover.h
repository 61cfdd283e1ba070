// catalogue_takeover.h: taking over the user's material catalogue of an older installation at the
// first start. The chosen file becomes the own catalogue only when it opens as a catalogue of this
// system (a SQLite database with the table "katalog"); it is copied beside the own catalogue under a
// temporary name and renamed over it, so a failure at any step leaves the own catalogue as it was.
#pragma once

#include <filesystem>
#include <string>

#include "main/shell/user_settings.h"

namespace vbf {
class Host;
}

namespace shell {

enum class CatalogueTakeover { Copied, FormatTooOld, NotACatalogue, CopyFailed };

// The folder of the user's own material catalogue: the stored "UserCatDirectory" when it names a
// folder, else the user's data folder.
[[nodiscard]] std::filesystem::path OwnMaterialCatalogueFolder(const SettingsStore& store);

// Replaces `target` (found without regard to case) by a checked copy of `source`.
[[nodiscard]] CatalogueTakeover TakeOverCatalogue(const std::filesystem::path& source,
                                                  const std::filesystem::path& target);

// The take-over with its message when it did not happen ("Upozornění", exclamation).
void TakeOverMaterialCatalogue(vbf::Host& host, const std::string& source, const SettingsStore& store);

}  // namespace shell
