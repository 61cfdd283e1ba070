// schema_pictures.h: the example arrangements the collector-heat storage dialog shows beside its kind:
// collectors feeding a separate solar tank through an exchanger, which feeds the draw-off tank with its
// additional source; or collectors feeding the lower coil of the draw-off tank, whose upper coil takes
// the additional source.
#pragma once

#include "platform/draw/canvas.h"

namespace servicedialogs {

enum class StorageSchema { SolarTank, HotWaterTank };

void DrawStorageSchema(platform::draw::Canvas& canvas, StorageSchema schema);

}  // namespace servicedialogs
