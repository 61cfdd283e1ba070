// window_type_import.cpp: a window type of another task (its DT7) or of a window-type text file (.ok4)
// into the current form, chosen in frmVyberOkno2. The chosen type is read and checked before the form
// is touched; the form keeps its used mark and, while the envelope uses it, its name. An .ok4 type
// replaces only what its lines hold (the other inputs keep their values); its code follows its slope.
#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "common/requirement_types.h"
#include "common/string_table.h"
#include "main/pages/favourites/window_type_sources.h"
#include "main/pages/windowtypes/frm_filebox23.h"
#include "main/pages/windowtypes/frm_vyber_okno2.h"
#include "main/shell/window_placement.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/utf8.h"

namespace pages {

namespace {

namespace r = common::records;
using favourites::WindowSourceError;

using common::str;

// The record fields of the .ok4 lines 9 to 22, in line order.
const r::WindowTypeRecord::F32 kTextNumberFields[] = {"Ag",    "Ug",      "Af",  "Uf",  "Lg",  "PsiG", "ConversionAg",
                                             "ConversionUg", "Slope", "MakerUw", "Ag2", "Ug2", "Lg2", "PsiG2"};

void Refuse(vbf::Host& host, WindowSourceError error, bool records) {
  switch (error) {
    case WindowSourceError::EmptyFile: return;
    case WindowSourceError::Missing:
      if (records) {
        host.beep();
        host.msgBox(str(5138), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
        return;
      }
      break;
    case WindowSourceError::CannotOpen:
      if (!records) break;  // a text file that cannot be read is reported as one without types
      host.beep();
      host.msgBox(str(6505), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
      return;
    default: break;
  }
  host.msgBox(str(8986), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
}

// A taken record carries the form's used mark, the form's name while it is used, and the form's
// version: values a record of an older version lacks are the page's defaults, its code from the slope.
void KeepForm(r::WindowTypeRecord& taken, const r::WindowTypeRecord& form, bool used) {
  const auto version = r::window_type_version(taken);
  if (version == r::WindowTypeVersion::Older) {
    // The code follows the slope and brings its own required U, as choosing it on the page does.
    const std::string_view code = r::window_type_code_from_slope(taken.f32("Slope"));
    taken.set_text("TypeCode", code);
    common::RequiredU required{0, 0, 0};
    taken.set_f32("UN20", common::GetRequiredU(code, 0.0, required) ? required.un20 : form.f32("UN20"));
  }
  if (version != r::WindowTypeVersion::V2022) {
    taken.set_f32("IncidenceAngleEffect", 0), taken.set_f32("PaneCount", 1), taken.set_f32("CoatingKind", 0);
  }
  const float e = taken.f32("Emissivity");
  if (!(e > 0 && e < 1)) taken.set_f32("Emissivity", 0.9f);
  taken.set_text("VersionTag", form.text("VersionTag"));
  taken.set_f32("FrameWidth", form.f32("FrameWidth"));
  taken.set_f32("Used", form.f32("Used"));
  if (used) taken.set_text("TypeName", form.text("TypeName"));
}

}  // namespace

void frmFilebox23::ImportWindowType() {
  vbf::CommonDialog dialog(*this, "CMDialog1");
  dialog.filter = str(16055);
  dialog.dialogTitle = str(16054);
  dialog.flags = 12;
  if (!dialog.showOpen() || dialog.fileName.empty()) return;
  const std::filesystem::path path = dialog.fileName;
  const std::string ext = platform::text::to_lower(path.extension().string());
  const char sep = services().decimalSeparator();
  std::vector<OfferedWindowType> offered;
  std::function<bool(std::size_t)> take;  // false: the chosen type was refused
  bool fromText = false;
  if (ext == ".dt7") {
    auto found = favourites::ReadWindowTypeRecords(path, sep);
    if (!found) return Refuse(host(), found.error(), true);
    for (const auto& o : *found) offered.push_back(o.summary);
    take = [this, types = std::move(*found)](std::size_t chosen) {
      GatherFormControls();
      const auto form = bufferAs<r::WindowTypeRecord>();
      r::WindowTypeRecord taken = types[chosen].type;
      KeepForm(taken, form, chkUsed.value() == 1);
      setBuffer(taken);
      return true;
    };
  } else if (ext == ".ok4") {
    fromText = true;
    auto found = favourites::ReadWindowTypeTextFile(path);
    if (!found) return Refuse(host(), found.error(), false);
    for (const auto& t : *found) offered.push_back(t.summary);
    take = [this, sep, types = std::move(*found)](std::size_t chosen) {
      if (!types[chosen].flagsValid) return Refuse(host(), WindowSourceError::Unreadable, false), false;
      GatherFormControls();
      r::WindowTypeRecord rec = bufferAs<r::WindowTypeRecord>();
      const std::vector<std::string>& l = types[chosen].lines;
      const auto num = [sep](const std::string& text) { return common::TextToNumber(text, sep); };
      const auto whole = [](const std::string& text) { return static_cast<int16_t>(std::stoi(text)); };
      if (chkUsed.value() == 0) rec.set_text("TypeName", l[0]);
      rec.set_f32("Width", num(l[1])), rec.set_f32("Height", num(l[2]));
      rec.set_i16("SashLayout", whole(l[3])), rec.set_i16("HasTransoms", whole(l[4]));
      rec.set_i16("FramePercentKnown", whole(l[5])), rec.set_f32("FramePercent", num(l[6]));
      rec.set_i16("StandardSizeMethod", whole(l[7]));
      for (std::size_t k = 0; k < std::size(kTextNumberFields); ++k) rec.set_f32(kTextNumberFields[k], num(l[8 + k]));
      rec.set_i16("StandardSizeKind", whole(l[22]));
      rec.set_i16("HasSecondGlazing", whole(l[23])), rec.set_f32("SecondIsPanel", 0);
      rec.set_i16("VariablePsiG", whole(l[24]));
      rec.set_i16("FramePercentStandard", types[chosen].newer ? whole(l[27]) : 0);
      rec.set_f32("Uw", num(l[25])), rec.set_f32("UwStandard", num(l[26]));
      rec.set_f32("Emissivity", 0.9f), rec.set_f32("RenovationStatus", 0);
      const std::string_view code = r::window_type_code_from_slope(rec.f32("Slope"), common::kStandardEdition);
      rec.set_text("TypeCode", code);
      // The code chosen from the slope brings its own required U, as choosing it on the page does.
      common::RequiredU required{0, 0, 0};
      if (common::GetRequiredU(code, 0.0, required)) rec.set_f32("UN20", required.un20);
      setBuffer(rec);
      return true;
    };
  } else {
    return;
  }
  int chosen = -1;
  {
    frmVyberOkno2 picker(runtime(), offered);
    picker.load();
    shell::PlaceForm(picker, services().shell.placement());
    picker.setCaption(str(8987));
    picker.show(true);
    if (picker.loaded()) {
      chosen = picker.chosen();
      picker.unload();
    }
  }
  if (chosen >= 0 && take(static_cast<std::size_t>(chosen))) {
    ShowFormRecord(kShowOnLoad);
    // The mean frame width is derived, not taken: a type calculated from its parts gets the width its
    // own frame area and division give, as typing that area does, instead of the one the form's former
    // type left behind (the standard-size U of a frame share goes by it).
    if (cmbZadaniU.listIndex() == 0) {
      FrameWidthFromFrameArea();
      GatherFormControls();
    }
    // The code the slope gave brings its own slope and element kind, as choosing it on the page does
    // (a vertical window at 45 degrees stands at 90, a sloped one is a roof window); a type that
    // already agrees with its code keeps every value, its Uw among them.
    if (fromText) {
      Combo1_KOD_Click();
      GatherFormControls();
    }
  }
  if (txtString.visible() && txtString.enabled()) (void)txtString.setFocus();
}

}  // namespace pages
