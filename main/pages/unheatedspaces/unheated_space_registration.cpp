/*
 * Connects the unheated-space page to the rest of the program. RegisterUnheatedSpacePage stores an
 * opener under the form's name; that opener calls ShowUnheatedSpacePage, which hands the shared
 * zone-envelope code a function filling the page's context with the calculation type and two
 * callbacks. Through these the page opens other registered pages and asks for a ground reduction.
 */
#include "main/pages/unheatedspaces/unheated_space_registration.h"

#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "main/pages/framework/open_registered_page.h"
#include "main/pages/framework/zone_envelope_page.h"

namespace pages {
namespace {

namespace rec = common::records;

// The task page's calculation type; 0 without a task record.
int CalculationType(const std::string& task_base) {
  // A failed read and an empty file both end in 0; otherwise the first record decides.
  const auto task = rec::read_records<rec::TaskRecordLayout>(task_base + "DT1");
  return task && !task->empty() ? task->front().i16("TypVypoctu") : 0;
}

}  // namespace

const ZoneDataPageRow& kUnheatedSpacePageRow = kEnvelopePageRows[3];  // the zone page's envelope row

PageShown ShowUnheatedSpacePage(vbf::Runtime& rt, PageServices& services, const PageOpeners& openers,
                                const std::string& task_base, const PageHandOver& hand_over) {
  return ShowZoneEnvelopePage<frmFilebox6, UnheatedSpacePageContext>(
      rt, services, task_base, hand_over, kUnheatedSpacePageRow,
      [&rt, &services, &openers, &task_base](UnheatedSpacePageContext& c) {
        c.calculationType = CalculationType(task_base);
        // The callback copies task_base because it is stored in the context and may run after the
        // caller's string is gone. The objects held by reference must outlive it.
        c.openPage = [&rt, &services, &openers, task_base](std::string_view page, const std::string& name) {
          PageHandOver to_page;
          to_page.typeName = name;
          (void)OpenRegisteredPage(rt.host(), services, openers, task_base, page, to_page);
        };
        c.groundReduction = [&rt, &services](const std::string& u0, const std::string& area,
                                             const std::optional<calculators::GroundReductionInputs>& stored) {
          return calculators::AskGroundReduction(rt, services.decimalSeparator(), {}, u0, area, stored, &services.shell);
        };
      });
}

void RegisterUnheatedSpacePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers) {
  // The stored function refers back to openers itself, so openers must stay at its address while
  // registered.
  openers.Register("frmFilebox6", [&rt, &services, &openers](const std::string& task_base,
                                                              const PageHandOver& hand_over) {
    return ShowUnheatedSpacePage(rt, services, openers, task_base, hand_over);
  });
}

}  // namespace pages
