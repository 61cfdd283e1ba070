// form_layouts.h: the designed geometry of the favourites dialogs.
#pragma once

#include "platform/forms/form_layout.h"

namespace favourites {

extern const vbf::FormLayout kFrmDefFavLayout;
extern const vbf::FormLayout kFrmDefFavMatLayout;
extern const vbf::FormLayout kFrmEraseFavLayout;
extern const vbf::FormLayout kFrmEraseFavMatLayout;
extern const vbf::FormLayout kFrmVyberProfilLayout;

}  // namespace favourites
