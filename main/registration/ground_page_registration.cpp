/*
 * Builds the ground page's context from the task record, the zone page and the zone record, then
 * shows frmFilebox5 modally. ShowGroundPage settles the zone and its link first, because
 * MakeGroundPageContext reads through that link and keeps its address. The registered opener
 * passes the page table along, so the page can open construction types from it.
 */
#include "main/registration/ground_page_registration.h"

#include "common/records/floor_record.h"
#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"
#include "main/registration/zone_junction_input.h"
#include "main/ui/number_pattern.h"
#include "main/ui/open_registered_page.h"
#include "main/ui/show_page.h"
#include "main/pages/ground/ground_catalogues.h"
#include "main/taskstore/record_length_checks.h"
#include "main/taskstore/text_helpers.h"

namespace pages {

namespace rec = common::records;

const ZoneDataPageRow& kGroundPageRow = kEnvelopePageRows[2];  // the zone page's envelope row

GroundPageContext MakeGroundPageContext(vbf::Host& host, const std::string& task_base, int16_t zone,
                                        ZonePageLink& zone_page, char separator) {
  GroundPageContext c;
  c.taskBase = task_base;
  // Only the address is kept, so the link has to outlive the context and the page built from it.
  c.zonePage = &zone_page;
  if (const auto task = rec::read_records<rec::TaskRecordLayout>(rec::task_file_path(task_base, "DT1"));
      task && !task->empty()) {
    const auto& t = task->front();
    c.calculationType = t.i16("TypVypoctu");
    c.requirementLevel = t.i16("Uroven");
    c.windSpeed = PatternText(t.f32("RychlostVetru"), 1, 2, separator);
  }
  c.designOutdoorTemperature = taskstore::GetDesignOutdoorTemperature(host, task_base);
  c.designTemperature = zone_page.txtNum(0);
  if (c.designTemperature.empty()) {
    const auto zones = rec::read_records<rec::ZoneRecordLayout>(rec::task_file_path(task_base, "DT2"));
    // Zones count from 1 and records from 0, so zone 3 reads (*zones)[2]. The lower bound is
    // tested first, as a negative zone would become a huge index in the cast. A zone beyond the
    // last record leaves the text empty.
    if (zones && zone >= 1 && static_cast<std::size_t>(zone) <= zones->size())
      c.designTemperature = PatternText((*zones)[static_cast<std::size_t>(zone - 1)].f32("Tim"), 1, 2, separator);
  }
  c.junctionEnabled = ZoneJunctionInput(task_base, zone, &zone_page);
  return c;
}

PageShown ShowGroundPage(vbf::Runtime& rt, PageServices& services, const PageOpeners& openers,
                         const std::string& task_base, const PageHandOver& hand_over) {
  const int16_t zone = hand_over.zone >= 1 ? hand_over.zone : int16_t{1};
  // Built even when a zone page is handed over. It stands before the page, so it is destroyed
  // after it and the context's pointer stays valid throughout.
  StubZonePage stub(rec::zone_file_path(task_base, 'P', zone).string());
  ZonePageLink& zone_page = hand_over.zonePage != nullptr ? *hand_over.zonePage : stub;
  GroundPageContext context = MakeGroundPageContext(rt.host(), task_base, zone, zone_page, services.decimalSeparator());
  // task_base is copied into the callback, while rt, services and openers are only referenced and
  // must outlive the page.
  context.openConstructionTypes = [&rt, &services, &openers, task_base](const std::string& name) {
    PageHandOver to_types;
    to_types.typeName = name;
    return OpenRegisteredPage(rt, services, openers, task_base, "frmFilebox22", to_types);
  };
  ground::ConnectGroundCatalogues(context, rt, services.shell);
  frmFilebox5 page(rt, services, std::move(context));
  ShowPageModally(page, services, "FB5");
  return {};
}

void RegisterGroundPage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers) {
  openers.Register("frmFilebox5", [&rt, &services, &openers](const std::string& task_base, const PageHandOver& hand_over) {
    return ShowGroundPage(rt, services, openers, task_base, hand_over);
  });
}

}  // namespace pages
