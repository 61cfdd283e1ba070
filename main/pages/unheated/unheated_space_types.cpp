#include "main/pages/unheated/unheated_space_types.h"

#include <string>

#include "platform/text/fixed_text.h"

namespace pages::unheated {

std::vector<GlazedTypeEntry> LoadGlazedTypes(const std::filesystem::path& taskBase) {
  std::vector<GlazedTypeEntry> glazed;
  for (auto& choice : zoneinterfaces::LoadInterfaceTypeChoices(taskBase))
    if (choice.kind != zoneinterfaces::InterfaceTypeKind::Composition) glazed.push_back(std::move(choice));
  return glazed;
}

int FindEntry(const std::vector<std::string>& entries, std::string_view name) {
  const std::string_view wanted = platform::text::trim_blanks(name);
  int found = -1;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (platform::text::trim_blanks(entries[i]) == wanted) found = static_cast<int>(i);
  return found;
}

}  // namespace pages::unheated
