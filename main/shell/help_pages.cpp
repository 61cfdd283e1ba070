// help_pages.cpp: the help pages by topic.
#include "main/shell/help_pages.h"

#include "common/file_paths.h"

namespace shell {
namespace {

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
  (void)host.shellOpen(HelpPagePath(program_folder, topic));
}

}  // namespace shell
