#include "main/pages/unheated/unheated_space_types.h"

#include <string>

#include "common/records/composition_record.h"
#include "common/records/curtain_wall_type_record.h"
#include "common/records/record_file.h"
#include "common/records/window_type_record.h"
#include "common/records/zone_file_name.h"
#include "platform/text/fixed_text.h"

namespace pages::unheated {

std::vector<GlazedTypeEntry> LoadGlazedTypes(const std::filesystem::path& taskBase) {
  std::vector<GlazedTypeEntry> glazed;
  for (auto& choice : zoneinterfaces::LoadInterfaceTypeChoices(taskBase))
    if (choice.kind != zoneinterfaces::InterfaceTypeKind::Composition) glazed.push_back(std::move(choice));
  return glazed;
}

namespace {

namespace rec = common::records;

template <class L>
bool Unreadable(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::exists(file, ec) && !rec::read_all_records(file, L::kLength);
}

}  // namespace

std::vector<std::filesystem::path> UnreadableTypeFiles(const std::filesystem::path& taskBase) {
  std::vector<std::filesystem::path> files;
  const auto check = [&]<class L>(L) {
    const auto file = rec::task_file_path(taskBase, std::string(L::kFileSuffix));
    if (Unreadable<L>(file)) files.push_back(file);
  };
  check(rec::CompositionRecordLayout{});
  check(rec::WindowTypeRecordLayout{});
  check(rec::CurtainWallTypeRecordLayout{});
  return files;
}

std::string UnreadableTypeFileMessage(const std::filesystem::path& file) {
  return "Soubor s typy konstrukcí nelze přečíst:\r\n" + file.string() +
         "\r\n\r\nTypy z tohoto souboru proto nejsou v seznamech nabídnuty, ostatní seznamy jsou úplné.";
}

int FindEntry(const std::vector<std::string>& entries, std::string_view name) {
  const std::string_view wanted = platform::text::trim_blanks(name);
  int found = -1;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (platform::text::trim_blanks(entries[i]) == wanted) found = static_cast<int>(i);
  return found;
}

}  // namespace pages::unheated
