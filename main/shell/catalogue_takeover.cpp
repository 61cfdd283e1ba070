/*
 * Puts a checked copy of a chosen catalogue file in place of the user's own one. The same check
 * runs on the source before anything is written and on the temporary copy before the rename, so
 * the target is touched only by that last step. The outcome travels back as one enum value, which
 * the outermost function turns into a warning unless the copy succeeded.
 */
#include "main/shell/catalogue_takeover.h"

#include <system_error>
#include <unistd.h>

#include "common/file_error.h"
#include "common/file_name_lookup.h"
#include "common/user_data_folder.h"
#include "platform/db/database.h"
#include "platform/host/host.h"

namespace shell {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kMaterialCatalogueName = "vivur32.mdb";
constexpr std::string_view kTooOld =
    "Vybraný katalog materiálů má formát starší verze programu, který tato verze již nepřevezme.";
constexpr std::string_view kNotTaken = "Vybraný soubor není katalogem materiálů nebo ho nelze zkopírovat.";
constexpr std::string_view kOwnKept = "Vlastní katalog materiálů zůstal beze změny.";

// Copied here means only that the file passed; nothing has been copied yet.
CatalogueTakeover checkCatalogue(const fs::path& file) {
  auto db = platform::db::Database::open(file, platform::db::Access::ReadOnly);
  if (!db) {
    return db.error().number == platform::db::kUnrecognisedFormat ? CatalogueTakeover::FormatTooOld
                                                                   : CatalogueTakeover::NotACatalogue;
  }
  // WHERE 0 matches no row, so this asks just whether the table can be queried; an empty catalogue
  // passes.
  return db->open_recordset("SELECT * FROM katalog WHERE 0") ? CatalogueTakeover::Copied
                                                              : CatalogueTakeover::NotACatalogue;
}

}  // namespace

fs::path OwnMaterialCatalogueFolder(const SettingsStore& store) {
  const std::string stored = store.get(kAppKey, "Catalogue Directory", "UserCatDirectory");
  std::error_code ec;
  if (!stored.empty() && fs::is_directory(stored, ec)) return stored;
  return common::user_data_folder();
}

CatalogueTakeover TakeOverCatalogue(const fs::path& source, const fs::path& target) {
  if (const auto check = checkCatalogue(source); check != CatalogueTakeover::Copied) return check;
  // A target already there as VIVUR32.MDB keeps that spelling, so no second file differing only in
  // case appears beside it.
  const fs::path existing = common::FindFileIgnoringCase(target).value_or(target);
  // Same folder as the target, so the rename stays on one file system; the process id keeps two
  // running programs from sharing a temporary file.
  const fs::path temporary = existing.parent_path() / (existing.filename().string() + ".import-" +
                                                       std::to_string(::getpid()));
  std::error_code ec;
  fs::create_directories(existing.parent_path(), ec);
  const bool copied = !ec && fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, ec) && !ec &&
                      checkCatalogue(temporary) == CatalogueTakeover::Copied;
  if (copied) fs::rename(temporary, existing, ec);
  if (!copied || ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return CatalogueTakeover::CopyFailed;
  }
  return CatalogueTakeover::Copied;
}

void TakeOverMaterialCatalogue(vbf::Host& host, const std::string& source, const SettingsStore& store) {
  const auto result = TakeOverCatalogue(source, OwnMaterialCatalogueFolder(store) / kMaterialCatalogueName);
  if (result == CatalogueTakeover::Copied) return;
  common::ShowWarning(host, result == CatalogueTakeover::FormatTooOld ? kTooOld : kNotTaken, kOwnKept);
}

}  // namespace shell
