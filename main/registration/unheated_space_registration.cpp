/*
 * Shows frmFilebox6 for a zone through the shared ShowZoneEnvelopePage and fills in what that page
 * needs beyond the common part: task values, the junction switch, a way to open other registered
 * pages and the ground reduction calculator. The calculator in turn gets its own services for
 * thermal resistance and field help. Values are read once as the context is filled, while the
 * callbacks run when the page calls them.
 */
#include "main/registration/unheated_space_registration.h"

#include <utility>

#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "common/records/zone_record.h"
#include "main/calculators/thermalresistance/program_services.h"
#include "main/dialogs/field_help.h"
#include "main/registration/zone_junction_input.h"
#include "main/ui/open_registered_page.h"
#include "main/ui/zone_envelope_page.h"
#include "platform/forms/runtime.h"
#include "main/taskstore/text_helpers.h"

namespace pages {
namespace {

namespace rec = common::records;

// The task page's calculation type; 0 without a task record.
int CalculationType(const std::string& task_base) {
  const auto task = rec::read_records<rec::TaskRecordLayout>(task_base + "DT1");
  // A stored type of 0 gives the same result as an unreadable or empty DT1.
  return task && !task->empty() ? task->front().i16("TypVypoctu") : 0;
}

}  // namespace

const ZoneDataPageRow& kUnheatedSpacePageRow = kEnvelopePageRows[3];  // the zone page's envelope row

PageShown ShowUnheatedSpacePage(vbf::Runtime& rt, PageServices& services, const PageOpeners& openers,
                                const std::string& task_base, const PageHandOver& hand_over) {
  // The filling lambda borrows task_base and hand_over by reference, which holds for the length of
  // this call. The callbacks it stores in the context do not refer to either of them.
  return ShowZoneEnvelopePage<frmFilebox6, UnheatedSpacePageContext>(
      rt, services, task_base, hand_over, kUnheatedSpacePageRow,
      [&rt, &services, &openers, &task_base, &hand_over](UnheatedSpacePageContext& c) {
        c.calculationType = CalculationType(task_base);
        // A zone of 0 or less counts as zone 1, and zonePage is passed on even when it is null.
        c.bridgesEnabled =
            ZoneJunctionInput(task_base, hand_over.zone >= 1 ? hand_over.zone : int16_t{1}, hand_over.zonePage);
        c.designOutdoorTemperature = taskstore::GetDesignOutdoorTemperature(rt.host(), task_base);
        // task_base is copied here, so the callback does not depend on the caller's string.
        c.openPage = [&rt, &services, &openers, task_base](std::string_view page, const std::string& name) {
          PageHandOver to_page;
          to_page.typeName = name;
          return OpenRegisteredPage(rt, services, openers, task_base, page, to_page);
        };
        c.groundReduction = [&rt, &services](const std::string& u0, const std::string& area,
                                             const std::optional<calculators::GroundReductionInputs>& stored) {
          // The services are built anew for each call and moved into the calculator, so nothing
          // carries over from one call to the next.
          calculators::GroundReductionServices ground;
          ground.resistance = calculators::ProgramResistanceServices(rt, services.shell);  // frmOdpor on F2
          ground.fieldHelp = [&rt, &services](int topic, const std::string& current) -> std::optional<std::string> {
            // The database check stands first, so it runs for topic 0 as well. Either condition
            // ends the request without opening the help window.
            if (dialogs::WarnMissingHelpDatabase(rt.host()) || topic == 0) return std::nullopt;
            dialogs::FieldHelpRequest request;
            request.topic = topic;
            request.currentText = current;
            const dialogs::FieldHelpAnswer answer = dialogs::ShowFieldHelpWindow(rt, services.shell, request);
            // An unchanged answer is reported like no answer at all, so the calculator receives a
            // text only when the window changed it.
            if (!answer.changed) return std::nullopt;
            return answer.text;
          };
          return calculators::AskGroundReduction(rt, services.decimalSeparator(), std::move(ground), u0, area, stored,
                                                 &services.shell);
        };
      });
}

void RegisterUnheatedSpacePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers) {
  openers.Register("frmFilebox6", [&rt, &services, &openers](const std::string& task_base,
                                                              const PageHandOver& hand_over) {
    return ShowUnheatedSpacePage(rt, services, openers, task_base, hand_over);
  });
}

}  // namespace pages
