// help_pages.h: the program's help is a folder of HTML pages ("help" in the program folder) opened
// with the desktop's opener: the contents, the index and a page per menu for context help.
#pragma once

#include <string>

#include "platform/host/host.h"

namespace shell {

enum class HelpTopic { Contents, Index, FileMenu, CatalogueMenu, HelpMenu };

// The page of a topic: program folder + "/help/" + its file name.
std::string HelpPagePath(const std::string& program_folder, HelpTopic topic);
// The topic of a help context id (2 File menu, 150 Catalogue menu, 3 Help menu; others the contents).
HelpTopic HelpTopicForContext(int context_id);
// Opens the page. A page that is not there, or no program to show it, is told the user in a warning.
void OpenHelpPage(vbf::Host& host, const std::string& program_folder, HelpTopic topic);

}  // namespace shell
