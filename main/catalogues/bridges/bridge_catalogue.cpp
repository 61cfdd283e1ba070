// bridge_catalogue.cpp
#include "main/catalogues/bridges/bridge_catalogue.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <system_error>

#include "common/file_name_check.h"
#include "main/catalogues/bridges/text_file.h"
#include "platform/text/utf8.h"

namespace bridges {
namespace fs = std::filesystem;
namespace {

// The file of the folder with the stem and the extension (without regard to case of either).
std::optional<fs::path> FileOf(const fs::path& folder, std::string_view stem, std::string_view extension) {
  const std::string wanted = Upper(std::string(stem) + "." + std::string(extension));
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.is_regular_file(ec) && Upper(e.path().filename().string()) == wanted) return e.path();
  return std::nullopt;
}

bool Complete(const fs::path& folder, const std::string& stem, DetailType type) {
  if (type == DetailType::Own) return FileOf(folder, stem, "jpg").has_value();
  return FileOf(folder, stem, "apf") && FileOf(folder, stem, "tep");
}

bool RemoveIfPresent(const fs::path& folder, const std::string& stem, std::string_view extension) {
  const auto file = FileOf(folder, stem, extension);
  std::error_code ec;
  return !file || fs::remove(*file, ec);
}

// Writes every file to a temporary name first, then renames them in order; on any failure the
// temporary files go and nothing is renamed.
struct Staged {
  std::vector<std::pair<fs::path, fs::path>> files;  // temporary, target
  bool failed = false;
  int error = 0;  // errno of the failure, for the caller's file-error prompt
  void stage(const fs::path& target, const std::function<bool(const fs::path&)>& write) {
    if (failed) return;
    const fs::path temp = fs::path(target).concat(".new~");
    errno = 0;
    if (write(temp)) {
      files.emplace_back(temp, target);
    } else {
      failed = true;
      error = errno;
    }
  }
  bool commit() {
    std::error_code ec;
    if (!failed)
      for (const auto& [temp, target] : files) {
        fs::rename(temp, target, ec);
        if (ec) {
          failed = true;
          error = ec.value();
          break;
        }
      }
    for (const auto& [temp, target] : files) fs::remove(temp, ec);
    return !failed;
  }
};

}  // namespace

fs::path DetailFileOf(const fs::path& folder, std::string_view stem, std::string_view extension) {
  return FileOf(folder, stem, extension).value_or(folder / (std::string(stem) + "." + std::string(extension)));
}

std::size_t DetailTree::nodeCount() const {
  std::size_t n = categories.size();
  for (const auto& c : categories) n += c.details.size();
  return n;
}

namespace {

// The files of the folder with the extension (without regard to case), ordered by file name.
std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view upper_extension) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.is_regular_file(ec) && Upper(e.path().extension().string()) == upper_extension) out.push_back(e.path());
  std::sort(out.begin(), out.end(), [](const fs::path& a, const fs::path& b) {
    return Upper(a.filename().string()) < Upper(b.filename().string());
  });
  return out;
}

}  // namespace

std::vector<fs::path> ListDescriptors(const fs::path& folder) { return ListFiles(folder, ".PSI"); }

// Only details count: a folder holding other files but no descriptor is an empty catalogue.
bool CatalogueIsEmpty(const fs::path& folder) { return ListDescriptors(folder).empty(); }

DetailTree BuildTree(const fs::path& folder, DetailType type, TreeListing listing) {
  DetailTree tree;
  std::vector<std::string> ownNames;
  const bool by_descriptors = listing == TreeListing::Descriptors;
  for (const fs::path& walked : by_descriptors ? ListDescriptors(folder) : ListFiles(folder, ".APF")) {
    BridgeDescriptor d;
    const std::string stem = walked.stem().string();
    const fs::path file = by_descriptors ? walked : DetailFileOf(folder, stem, "psi");
    if (IsWorkStem(stem)) continue;  // a work copy left behind repeats the detail it was taken from
    if (ReadDescriptor(file, d) != DescriptorRead::Read && d.name.empty()) continue;
    if (!KindInTree(d.kind, type) || d.category.empty() || !Complete(folder, stem, type)) continue;
    // The category stands in the tree whatever becomes of the detail: also one whose only detail is
    // left out keeps its node.
    auto cat = std::find_if(tree.categories.begin(), tree.categories.end(),
                            [&](const DetailTree::Category& c) { return c.name == d.category; });
    if (cat == tree.categories.end()) cat = tree.categories.insert(tree.categories.end(), {d.category, {}});
    if (d.name.empty()) continue;
    if (type == DetailType::Own) {
      if (std::find(ownNames.begin(), ownNames.end(), d.name) != ownNames.end()) {
        tree.duplicates.push_back(d.name);
        continue;
      }
      ownNames.push_back(d.name);
    }
    cat->details.push_back({stem, d.name, d.category});
  }
  return tree;
}

std::optional<std::string> FindName(const fs::path& folder, DetailType type, std::string_view name,
                                    std::string_view category) {
  const std::string n = Upper(Trim(name)), c = Upper(Trim(category));
  for (const fs::path& file : ListDescriptors(folder)) {
    BridgeDescriptor d;
    if (IsWorkStem(file.stem().string())) continue;
    if (ReadDescriptor(file, d) != DescriptorRead::Read && d.name.empty()) continue;
    if (TypeOfKind(d.kind) != type || !KindInTree(d.kind, type)) continue;
    if (Upper(Trim(d.name)) == n && Upper(Trim(d.category)) == c) return file.stem().string();
  }
  return std::nullopt;
}

bool IsWorkStem(std::string_view stem) { return Upper(Trim(stem)) == Upper(kWorkStem); }

bool IsAllowedStem(std::string_view stem) {
  const std::string s = Trim(stem);
  return !s.empty() && common::IsValidFileName(s) && !IsWorkStem(s);
}

void RemoveWorkFiles(const fs::path& folder) {
  const std::string prefix = Upper(std::string(kWorkStem) + ".");
  std::vector<fs::path> work;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.is_regular_file(ec) && Upper(e.path().filename().string()).starts_with(prefix)) work.push_back(e.path());
  for (const fs::path& file : work) fs::remove(file, ec);
}

bool StemInUse(const fs::path& folder, std::string_view stem) {
  return FileOf(folder, Trim(stem), "apf").has_value();
}

bool DeleteDetailFiles(const fs::path& folder, const std::string& stem, DetailType type) {
  return RemoveIfPresent(folder, stem, "psi") && RemoveIfPresent(folder, stem, "apf") &&
         RemoveIfPresent(folder, stem, type == DetailType::Own ? "jpg" : "tep");
}

bool AddOwnDetail(const fs::path& folder, const std::string& stem, const BridgeDescriptor& d, const fs::path& picture) {
  if (!IsAllowedStem(stem)) return false;
  // Files left under the stem in another case are replaced, not joined by a second set of the stem.
  const auto target = [&](std::string_view extension) { return DetailFileOf(folder, stem, extension); };
  Staged s;
  s.stage(target("jpg"), [&](const fs::path& t) { return CopyFileAtomically(picture, t); });
  s.stage(target("apf"), [&](const fs::path& t) { return WriteFileAtomically(t, ""); });
  s.stage(target("psi"), [&](const fs::path& t) { return WriteTextLines(t, DescriptorLines(d, "###0.00#")); });
  return s.commit();
}

bool StoreChangedDetail(const fs::path& folder, const std::string& stem, const BridgeDescriptor& d, int* error) {
  if (error != nullptr) *error = 0;
  if (!IsAllowedStem(stem)) return false;
  const std::string work = kWorkStem;
  // A detail's file replaces the one it had under whatever case of its name, so the detail is not listed twice.
  const auto target = [&](std::string_view extension) { return DetailFileOf(folder, stem, extension); };
  Staged s;
  s.stage(target("tep"), [&](const fs::path& t) { return CopyFileAtomically(folder / (work + ".tep"), t); });
  s.stage(target("apf"), [&](const fs::path& t) { return CopyFileAtomically(folder / (work + ".apf"), t); });
  s.stage(target("psi"), [&](const fs::path& t) { return WriteTextLines(t, DescriptorLines(d, "")); });
  const bool stored = s.commit();
  if (error != nullptr) *error = s.error;
  return stored;
}

}  // namespace bridges
