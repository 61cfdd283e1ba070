/*
 * Decides which folder holds the user's own catalogue and fills it from the shipped one when
 * needed. A setting that points at the program folder is moved to the user folder, and the new
 * place is saved. The single-file variant looks for the file itself at each call, while the folder
 * variant copies only when the whole user folder is absent. When there is nothing to move or copy,
 * the given folder comes back unchanged.
 */
#include "main/catalogues/common/own_catalogue.h"

#include <system_error>

#include "common/file_name_lookup.h"
#include "platform/text/utf8.h"

namespace catalogues {
namespace {

namespace fs = std::filesystem;

bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
  // Compares the folders on disk and not their spelling, so two ways of writing one path match. A
  // folder that does not exist matches nothing.
  return !a.empty() && !b.empty() && fs::equivalent(a, b, ec) && !ec;
}


constexpr std::string_view kAppKey = "Kalorin2023OXA";

}  // namespace

bool CopyCatalogueFile(const fs::path& source, const fs::path& target) {
  std::error_code ec;
  // The bytes first go to a neighbouring file, vivur32.mdb.part for vivur32.mdb, so a copy broken
  // off half-way does not stand under the real name.
  fs::path part = target;
  part += ".part";
  fs::create_directories(target.parent_path(), ec);
  if (!fs::copy_file(source, part, fs::copy_options::overwrite_existing, ec) || ec) {
    fs::remove(part, ec);
    return false;
  }
  fs::rename(part, target, ec);
  if (ec) fs::remove(part, ec);
  return !ec;
}

std::string PrepareOwnCatalogue(platform::settings::SettingsStore& store, const OwnCatalogue& own,
                                const std::string& folder, const std::string& program_folder,
                                const std::string& user_folder) {
  std::string target_folder = folder;
  if (SameFolder(folder, program_folder) && !user_folder.empty()) target_folder = user_folder;
  const auto existing = common::FindFileIgnoringCase(fs::path(target_folder) / own.file);
  if (!existing) {
    const auto shipped = common::FindFileIgnoringCase(fs::path(program_folder) / own.file);
    // The program folder's file is the shipped catalogue itself when the user folder is that folder.
    if (!shipped || SameFolder(target_folder, program_folder)) return folder;
    if (!CopyCatalogueFile(*shipped, fs::path(target_folder) / own.file)) return folder;
  }
  // Saved only after the file is in place, and only when the folder differs from the one given.
  if (target_folder != folder) (void)store.save(kAppKey, own.section, own.key, target_folder);
  return target_folder;
}

std::string PrepareOwnCatalogueFolder(platform::settings::SettingsStore& store, std::string_view section,
                                      std::string_view key, const std::string& folder,
                                      const std::string& shipped_folder, const std::string& user_folder,
                                      std::initializer_list<std::string_view> extensions) {
  const auto seeded = [&extensions](const fs::path& file) {
    for (std::string_view e : extensions)
      if (platform::text::equal_ignoring_case(file.extension().string(), e)) return true;
    return false;
  };
  if (!SameFolder(folder, shipped_folder) || user_folder.empty() || SameFolder(user_folder, shipped_folder))
    return folder;
  std::error_code ec;
  if (!fs::is_directory(user_folder, ec)) {
    // Seeded under a temporary name and renamed, so a failed seed is tried again at the next start.
    const fs::path partial = fs::path(user_folder).concat(".part");
    // Leftovers of an earlier broken seed would otherwise be mixed into this one.
    fs::remove_all(partial, ec);
    for (fs::directory_iterator it(shipped_folder, ec), end; !ec && it != end; it.increment(ec))
      if (it->is_regular_file(ec) && seeded(it->path()) && !CopyCatalogueFile(it->path(), partial / it->path().filename()))
        return folder;
    // Without a matching file no copy has made the folder, and the rename below needs one to move.
    fs::create_directories(partial, ec);
    if (ec) return folder;
    fs::rename(partial, user_folder, ec);
    if (ec) {
      fs::remove_all(partial, ec);
      return folder;
    }
  }
  (void)store.save(kAppKey, section, key, user_folder);
  return user_folder;
}

}  // namespace catalogues
