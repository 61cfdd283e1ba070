// bridge_fields.h: the two text rules of the catalogue's dialogs that the shared field keys lack:
// characters a field refuses with a beep (a file name's ".\/:", a name's comma), and a pasted comma cut
// off when the field is left ("Název nesmí obsahovat čárku!").
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "main/catalogues/bridges/detail_model.h"
#include "platform/forms/control.h"
#include "platform/forms/list_controls.h"
#include "platform/host/host.h"

namespace bridges {

void RefuseCharacters(vbf::Host& host, vbf::Control& field, std::string_view characters);

// On leaving: a text that still holds a comma is cut before it, after the message.
void CutAtCommaOnLeaving(vbf::Host& host, vbf::Control& field, std::function<std::string()> text,
                         std::function<void(const std::string&)> set);

// The region list of a detail: "č. 1   (Beton)" ..., then the given item chosen (-1: none).
void FillRegionCombo(vbf::ComboBox& combo, const DetailModel& m, int index);

}  // namespace bridges
