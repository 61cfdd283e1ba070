// help_pages.cpp: the help pages by topic.
#include "main/shell/help_pages.h"

#include "common/file_error.h"
#include "common/file_paths.h"
#include "common/string_table.h"

namespace shell {
namespace {

constexpr std::string_view kNoHelpViewer = "V systému není program, který by stránky nápovědy otevřel.";

// The switch names every topic and has no default, so a compiler can warn when a new one is left
// out; Contents leaves it for the common return.
const char* PageName(HelpTopic topic) {
  switch (topic) {
    case HelpTopic::Index: return "rejstrik.html";
    case HelpTopic::FileMenu: return "soubor.html";
    case HelpTopic::CatalogueMenu: return "katalogy.html";
    case HelpTopic::HelpMenu: return "napoveda.html";
    case HelpTopic::Contents: break;
  }
  return "index.html";
}

}  // namespace

std::string HelpPagePath(const std::string& program_folder, HelpTopic topic) {
  // JoinPath takes the name first and the folder second, so the inner call makes the help folder
  // and the outer one adds the page.
  return common::JoinPath(PageName(topic), common::JoinPath("help", program_folder));
}

HelpTopic HelpTopicForContext(int context_id) {
  switch (context_id) {
    case 2: return HelpTopic::FileMenu;
    case 150: return HelpTopic::CatalogueMenu;
    case 3: return HelpTopic::HelpMenu;
    default: return HelpTopic::Contents;
  }
}

void OpenHelpPage(vbf::Host& host, const std::string& program_folder, HelpTopic topic) {
  using common::str;
  const std::string page = HelpPagePath(program_folder, topic);
  // Tested first so that a missing page and a missing viewer get different messages.
  if (!common::FileExists(page)) {
    common::ShowWarning(host, str(766) + common::JoinPath(PageName(topic), "help") + str(767), str(768));
    return;
  }
  if (!host.shellOpen(page)) common::ShowWarning(host, str(768), std::string(kNoHelpViewer));
}

}  // namespace shell
