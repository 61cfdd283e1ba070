// protocol.h: what the calculation driver calls to write the calculation protocol: open, the sections
// in the order of a run, close; and the name tables. One include for the driver.
//
//   OpenProtocol(rc, variant);
//   WriteProtocolTitle(rc, variant, full);
//   for each zone: WriteZoneParametersProtocol / HeatTransfer / Ventilation / Solar (rc, zone, variant);
//   WriteZoneInterfacesProtocol(rc, variant);
//   for each included zone: WriteZoneResultsProtocol(rc, variant, zone, first);
//   WriteUnheatedSpaceProtocol(rc, variant, k, k);
//   WriteBuildingOverviewProtocol(rc, variant); WriteBuildingProtocol(rc, variant);
//   CloseProtocol(rc, variant);
//
// A write failure anywhere throws FatalError("Chyba při čtení nebo při zápisu na disk!").
#pragma once

#include "calc/protocol/protocol_file.h"
#include "calc/protocol/protocol_names.h"
#include "calc/protocol/protocol_sections.h"
