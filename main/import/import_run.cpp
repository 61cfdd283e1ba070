/*
 * Tells the user of a failed conversion and formats zone numbers.
 */
#include "main/import/import_run.h"

#include <cstdio>

#include "common/string_table.h"

namespace import_previous {

bool ReportConversionFailure(vbf::Host& host, int text_id) {
  host.beep();
  host.msgBox(common::str(text_id), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
  return false;
}

// Zone 7 gives "07"; snprintf cuts any text beyond seven characters.
std::string ZoneNumber(int zone) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", zone);
  return text;
}

}  // namespace import_previous
