// profile_catalogue.cpp: listing the usage-profile catalogue folder.
#include "main/catalogues/profiles/profile_catalogue.h"

#include <algorithm>
#include <system_error>

#include "main/catalogues/profiles/usage_profile_file.h"
#include "platform/text/fixed_text.h"

namespace profiles {
namespace {

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

std::vector<CatalogueProfile> ListCatalogueProfiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && Upper(it->path().extension().string()) == ".CSV") files.push_back(it->path());
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
    return Upper(a.filename().string()) < Upper(b.filename().string());
  });
  std::vector<CatalogueProfile> out;
  for (const auto& path : files) {
    const auto file = UsageProfileFile::Load(path);
    // A file naming a category but no profile still brings its category into the tree.
    if (!file || file->category().empty()) continue;
    out.push_back({file->category(), file->name(), path, Upper(path.filename().string()).starts_with("PROFIL_")});
  }
  return out;
}

std::vector<std::string> OwnCategories(const std::vector<CatalogueProfile>& profiles) {
  std::vector<std::string> categories;
  for (const auto& p : profiles)
    if (!p.contractual && std::find(categories.begin(), categories.end(), p.category) == categories.end())
      categories.push_back(p.category);
  // A category whose tables name no profile stands in the tree without a profile under it: it is no
  // category of an own profile to offer.
  std::erase_if(categories, [&profiles](const std::string& category) {
    return std::none_of(profiles.begin(), profiles.end(), [&category](const CatalogueProfile& p) {
      return !p.contractual && p.category == category && !p.name.empty();
    });
  });
  return categories;
}

}  // namespace profiles
