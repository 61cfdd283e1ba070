/*
 * Opens the curtain wall page for a zone and registers that opening by form name. Two task-wide
 * values are read from the task file first, then the page context is filled with them, with
 * callbacks for the reduction factor and the type page, and with the shading catalogues.
 */
#include "main/registration/curtain_wall_registration.h"

#include "common/records/curtain_wall_record.h"
#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "main/calculators/reductionfactor/frm_calc_b.h"
#include "main/shell/window_placement.h"
#include "main/ui/open_registered_page.h"
#include "main/ui/zone_envelope_page.h"
#include "main/taskstore/record_length_checks.h"
#include "main/taskstore/text_helpers.h"

namespace pages {
namespace {

namespace rec = common::records;

struct TaskValues {
  int calculationType = 0;
  int level = 0;
};

// A task file that is unreadable or has no records gives zeros without a message, so the page
// still opens, with a level factor of 1.0.
TaskValues ReadTaskValues(const std::string& task_base) {
  TaskValues v;
  const auto task = rec::read_records<rec::TaskRecordLayout>(task_base + "DT1");
  if (!task || task->empty()) return v;
  v.calculationType = task->front().i16("TypVypoctu");
  v.level = task->front().i16("Uroven");
  return v;
}

}  // namespace

// Bound by position: reordering the envelope rows would give this page another row.
const ZoneDataPageRow& kCurtainWallPageRow = kEnvelopePageRows[4];  // the zone page's envelope row

PageShown ShowCurtainWallPage(vbf::Runtime& rt, PageServices& services, const PageOpeners& openers,
                              const std::string& task_base, const PageHandOver& hand_over,
                              const CurtainWallShadingCatalogues& catalogues) {
  const TaskValues task = ReadTaskValues(task_base);
  return ShowZoneEnvelopePage<frmFilebox29, CurtainWallPageContext>(
      rt, services, task_base, hand_over, kCurtainWallPageRow, [&](CurtainWallPageContext& c) {
        c.calculationType = task.calculationType;
        // Level 0 gives 1.0; any other level, such as 2, gives 0.7.
        c.levelFactor = task.level == 0 ? 1.0f : 0.7f;
        // The callback keeps its own copy of task_base, and looks up the outdoor temperature on
        // each call, whereas the task values above were read once.
        c.factorB = [&rt, &services, task_base](const std::string& interior) -> std::optional<std::string> {
          return calculators::AskConstructionReductionFactor(
              rt, services.decimalSeparator(), taskstore::GetDesignOutdoorTemperature(rt.host(), task_base), interior,
              services.shell);
        };
        c.openTypePage = [&rt, &services, &openers, task_base](const std::string& name) {
          PageHandOver type;
          type.typeName = name;
          return OpenRegisteredPage(rt, services, openers, task_base, "frmFilebox28", type);
        };
        c.takeFixedShading = catalogues.takeFixed;
        c.saveFixedShading = catalogues.saveFixed;
        c.takeMovableShading = catalogues.takeMovable;
        c.saveMovableShading = catalogues.saveMovable;
      });
}

void RegisterCurtainWallPage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers,
                             CurtainWallShadingCatalogues catalogues) {
  // openers is captured by reference, so the type page is looked up when it is asked for and may
  // be registered after this one.
  openers.Register("frmFilebox29", [&rt, &services, &openers, catalogues = std::move(catalogues)](
                                       const std::string& task_base, const PageHandOver& hand_over) {
    return ShowCurtainWallPage(rt, services, openers, task_base, hand_over, catalogues);
  });
}

}  // namespace pages
