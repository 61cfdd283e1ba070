// frm_katalog_kci_limits.cpp: the usual limits of the editor's number fields. A value outside them
// found when the field loses the focus narrows the field and shows its marker (with a beep); the marker
// explains the limits on a click; the next edit of the field hides it again. The check never changes the value.
#include <limits>

#include "common/number_text.h"
#include "main/catalogues/constructions/form_layouts.h"
#include "main/catalogues/constructions/frm_katalog_kci.h"
#include "main/shell/catalogue_files.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace constructions {

namespace {

constexpr vbf::Twips kMarkerWidth = 135;

}  // namespace

void frmKatalogKci::wireLimitMarker(vbf::TextBox& box, vbf::CommandButton& marker, std::function<Limits()> limits) {
  const vbf::Twips full = box.width();
  marker.setCaption("!");
  marker.setVisible(false);
  box.Change += [&box, &marker, full] {
    marker.setVisible(false);
    box.setWidth(full);
  };
  box.LostFocus += [this, &box, &marker, limits, full] {
    const Limits l = limits();
    if (!flagsLimits() || box.locked() || !box.visible() || !common::IsOutsideLimits(number(box), l.lower, l.upper))
      return;
    runtime().host().beep();
    box.setWidth(full - kMarkerWidth);
    marker.setVisible(true);
  };
  marker.Click += [this, &box, &marker, limits, full] {
    const Limits l = limits();
    if (!l.name.empty())
      common::CheckValueLimits(runtime().host(), l.name, number(box), l.lower, l.upper, state_.decimalSeparator());
    marker.setVisible(false);
    box.setWidth(full);
    if (box.enabled() && box.visible()) (void)box.setFocus();
  };
}

// Values are flagged only under the "Control" setting, and not while the field help is open (its
// value list writes into the field).
bool frmKatalogKci::flagsLimits() const {
  if (!state_.options.CheckLimits) return false;
  for (const vbf::Form* f : runtime().forms())
    if (f->name() == "frmHELP" && f->loaded()) return false;
  return true;
}

namespace {

constexpr std::string_view kLeaveFormat = "#########0.00##", kSlopeFormat = "#########0.0",
                           kFactorFormat = "#########0.0##";

// A value below 0 becomes "0", one above `most` the text `most_text` (none when empty).
void CorrectRange(vbf::TextBox& box, float v, bool floor, float most, std::string_view most_text) {
  if (floor && v < 0) box.setText("0");
  else if (!most_text.empty() && v > most) box.setText(std::string(most_text));
}

}  // namespace

void frmKatalogKci::wireNumberLeave(bool before_check) {
  if (before_check) {
    // Remembered as the default, then shown in the field's format (an empty text becomes 0).
    for (int k : txtNumber.indexes())
      txtNumber[k].LostFocus += [this, k] {
        vbf::TextBox& box = txtNumber[k];
        if (box.locked()) return;
        const float v = number(box);
        if (k == 4 && v > 0 && v < 10) ugForUw_ = v;
        if (k == 6 && v > 0 && v < 20) ufForUw_ = v;
        if (k == 8 && v > 0 && v < 1) psiForUw_ = v;
        if (k == 2) {
          useProcForUw_ = chkProcento.value() == 1;
          if (useProcForUw_ && v > 0 && v < 100) procAfForUw_ = v;
          if (!useProcForUw_ && v > 0 && v < 0.5f) bfForUw_ = v;
        }
        setNumber(box, v, k == 11 ? kSlopeFormat : kLeaveFormat);
      };
    // txtNumberLOP item → its default (wallDefaults_ index) and the open upper bound of a plausible value.
    struct Remembered {
      int item;
      std::size_t slot;
      float lower, upper;
    };
    static constexpr Remembered kRemembered[] = {{8, 0, 0, 0.2f},  {9, 1, 0, 0.2f},   {10, 2, 0, 0.3f}, {11, 3, 0, 10},
                                                 {12, 4, 0, 10},   {13, 5, 0, 10},    {14, 6, 0, 10},   {15, 7, 0, 10},
                                                 {16, 8, -1, 1},   {20, 9, -1, 1},    {19, 10, -1, 1},  {21, 11, -1, 1}};
    for (int k : txtNumberLOP.indexes())
      txtNumberLOP[k].LostFocus += [this, k] {
        vbf::TextBox& box = txtNumberLOP[k];
        if (box.locked()) return;
        const float v = number(box);
        for (const Remembered& r : kRemembered)
          if (r.item == k && v > r.lower && v < r.upper) wallDefaults_[r.slot] = v;
        setNumber(box, v, k == 1 ? kSlopeFormat : k == 31 ? kFactorFormat : kLeaveFormat);
      };
    // The surface values are brought into their range and shown before they are judged.
    for (int k : txtNumberNK.indexes())
      txtNumberNK[k].LostFocus += [this, k] {
        vbf::TextBox& box = txtNumberNK[k];
        if (box.locked()) return;
        float v = number(box);
        if (k <= 2) {
          if (v < 0) v = 0;
          setNumber(box, v, "#########0.00#");
          return;
        }
        const bool emissivity = k <= 4;
        if (emissivity ? v <= 0 : v < 0) v = emissivity ? 0.1f : 0.0f;
        if (v >= 1) v = 0.9f;
        setNumber(box, v, kFactorFormat);
      };
    return;
  }
  // After the check: what the field cannot hold is corrected (the change hides a marker again).
  for (int k : txtNumber.indexes())
    txtNumber[k].LostFocus += [this, k] {
      vbf::TextBox& box = txtNumber[k];
      if (box.locked()) return;
      const float v = number(box);
      switch (k) {
        case 2:
          if (chkProcento.value() == 1) CorrectRange(box, v, true, 100, "100");
          break;
        case 3: {
          const float area = number(txtNumber[0]) * number(txtNumber[1]);
          if (v < 0) box.setText("0");
          else if (v > area) setNumber(box, area, "####0.00");
          break;
        }
        case 5: case 7: case 13: case 15: CorrectRange(box, v, true, 0, {}); break;
        case 11: CorrectRange(box, v, true, 90, "90"); break;
        case 19: case 21: case 22: CorrectRange(box, v, true, 1, "1"); break;
        default: break;
      }
    };
  for (int k : txtNumberLOP.indexes())
    txtNumberLOP[k].LostFocus += [this, k] {
      vbf::TextBox& box = txtNumberLOP[k];
      if (box.locked()) return;
      const float v = number(box);
      switch (k) {
        case 16: case 19: case 20: case 21: break;
        case 1: CorrectRange(box, v, true, 90, "90"); break;
        case 6: case 7: case 29: case 30: CorrectRange(box, v, true, 1, "1"); break;
        case 31:
          if (v < 0 || v >= 1) setNumber(box, v < 0 ? 0.0f : 0.9f, kFactorFormat);
          break;
        default: CorrectRange(box, v, true, 0, {}); break;
      }
    };
}

void frmKatalogKci::hideEditorMarkers() {
  for (const MarkedBox& m : editorMarkers_) {
    m.marker->setVisible(false);
    m.box->setWidth(m.full);
  }
}

void frmKatalogKci::showListFrames() {
  for (const KciListFrame& f : KciListFrames()) {
    const vbf::Control& list = *findControl(f.list);
    Shape5[f.index].setVisible(list.visible() && list.enabled());
  }
  showUnits();
}

// A field's unit is greyed and hidden with its caption (the states are settled where the outlines are).
void frmKatalogKci::showUnits() {
  const auto follow = [](vbf::ControlArray<vbf::Label>& units, vbf::ControlArray<vbf::Label>& captions) {
    for (int k : units.indexes()) {
      units[k].setEnabled(captions[k].enabled());
      units[k].setVisible(captions[k].visible());
    }
  };
  follow(lblNumberUnit, lblNumber);
  follow(lblLOPUnit, lblLOP);
  follow(lblNKUnit, lblNK);
}

// A field that leaves the editor takes its out-of-limit marker along; it comes back without one.
void frmKatalogKci::hideMarkerOf(const vbf::TextBox& box) {
  for (const MarkedBox& m : editorMarkers_)
    if (m.box == &box) {
      m.marker->setVisible(false);
      m.box->setWidth(m.full);
    }
}

frmKatalogKci::Limits frmKatalogKci::windowLimits(int k) const {
  switch (k) {
    case 0: return {"šířky okna", 0.1f, 10};
    case 1: return {"výšky okna", 0.1f, 10};
    case 2:
      return chkProcento.value() == 1 ? Limits{"procentuálního podílu plochy rámu", 0, 100}
                                      : Limits{"průměrné šířky rámu", 0, 0.5f};
    case 3:
    case 13: return {"plochy zasklení", 0, 10};
    case 4:
    case 14: return {"součinitele prostupu tepla zasklení", 0.1f, 10};
    case 5: return {"plochy rámu", 0, 10};
    case 6: return {"součinitele prostupu tepla rámu", 0.1f, 10};
    case 7:
    case 15: return {"délky uložení zasklení do rámu", 0, 100};
    case 8:
    case 16: return {"lineárního činitele prostupu tepla v uložení zasklení do rámu", -2, 2};
    case 11: return {"sklonu konstrukce", 0, 90};
    case 19: return {"korekčního činitele", 0, 1};
    case 20: return {"součinitele prostupu tepla", 0.1f, 10};
    case 21: return {"propustnosti slunečního záření", 0, 1};
    default: return {"emisivity povrchu", 0, 1};
  }
}

void frmKatalogKci::wireLimitMarkers() {
  auto fixed = [](Limits l) { return [l] { return l; }; };
  // Leaving a layer field or the U-value shows its value in the field's own format; a layer value cannot
  // be negative and a thickness is at most 10 m. Registered before the limit check, which then judges the
  // value as shown.
  auto normalise = [this](vbf::TextBox& box, const char* pattern, bool clamp, float most) {
    box.LostFocus += [this, &box, pattern, clamp, most] {
      float v = number(box);
      if (v >= most) v = most;
      if (clamp && v < 0) v = 0;
      setNumber(box, v, pattern);
    };
  };
  constexpr float kNoCap = std::numeric_limits<float>::infinity();
  for (int i = 0; i < common::records::kCatalogueLayers; ++i) {
    normalise(txtD[i], "0.0000#", true, 10);
    normalise(txtLambda[i], "###0.000#", true, kNoCap);
    normalise(txtC[i], "####0.0##", true, kNoCap);
    normalise(txtRo[i], "####0.0#", true, kNoCap);
    normalise(txtMi[i], "###########0.0#", true, kNoCap);
  }
  normalise(txtU, "####0.000", false, kNoCap);
  // A layer row that is not in use flags nothing: its values count nowhere. Nor does a layer while the
  // material catalogue is being shown (it fills the row), without the material catalogues the usual
  // values come from, or, for the conductivity, while the air-layer calculator is open.
  auto layer = [this](int i, Limits l, bool conductivity = false) {
    return [this, i, l, conductivity] {
      bool flags = chkVrstva[i].value() == 1 && shell::MaterialCataloguesPresent(state_.dirs);
      for (const vbf::Form* f : runtime().forms()) {
        if (f->name() == "frmKatalog" && f->visible()) flags = false;
        if (conductivity && f->name() == "frmVzduch" && f->loaded()) flags = false;
      }
      return flags ? l : Limits{l.name, -kNoCap, kNoCap};
    };
  };
  for (int i = 0; i < common::records::kCatalogueLayers; ++i) {
    wireLimitMarker(txtD[i], cmdD[i], layer(i, {"tloušťky vrstvy", 0.0001f, 1}));
    wireLimitMarker(txtLambda[i], cmdLambda[i], layer(i, {"součinitele tep. vodivosti", 0.01f, 1000}, true));
    wireLimitMarker(txtC[i], cmdC[i], layer(i, {"měrné tep. kapacity", 10, 6000}));
    wireLimitMarker(txtRo[i], cmdRo[i], layer(i, {"objemové hmotnosti", 1, 10000}));
    wireLimitMarker(txtMi[i], cmdMi[i], layer(i, {"faktoru dif.odporu", 0.1f, 1000000}));
  }
  editorMarkers_.push_back({&txtU, &cmdU, txtU.width()});
  for (int k : txtNumberNK.indexes()) editorMarkers_.push_back({&txtNumberNK[k], &cmdNumberNK[k], txtNumberNK[k].width()});
  for (int k : txtNumber.indexes()) editorMarkers_.push_back({&txtNumber[k], &cmdNumber[k], txtNumber[k].width()});
  for (int k : txtNumberLOP.indexes())
    editorMarkers_.push_back({&txtNumberLOP[k], &cmdNumberLOP[k], txtNumberLOP[k].width()});
  wireNumberLeave(true);
  wireLimitMarker(txtU, cmdU, fixed({"součinitele prostupu tepla", 0.01f, 10}));
  wireLimitMarker(txtNumberNK[0], cmdNumberNK[0], fixed({"odporu při přestupu tepla", 0, 1}));
  wireLimitMarker(txtNumberNK[1], cmdNumberNK[1], fixed({"odporu při přestupu tepla", 0, 1}));
  wireLimitMarker(txtNumberNK[2], cmdNumberNK[2], fixed({"přirážky na vliv tepelných mostů", 0, 10}));
  for (int k : {3, 4, 5, 6}) wireLimitMarker(txtNumberNK[k], cmdNumberNK[k], fixed({{}, 0, 1}));
  for (int k : txtNumber.indexes()) wireLimitMarker(txtNumber[k], cmdNumber[k], [this, k] { return windowLimits(k); });
  auto wall = [](int k) -> Limits {
    switch (k) {
      case 0: case 4: case 11: case 12: case 14: return {"součinitele prostupu tepla", 0.1f, 10};
      case 5: return {"součinitele prostupu tepla", 0.01f, 10};
      case 13: case 15: return {"součinitele prostupu tepla", 0, 10};
      case 1: return {"sklonu konstrukce", 0, 90};
      case 2: case 3: return {"plochy dílčí části LOP", 0, 100};
      case 6: return {"propustnosti slunečního záření", 0, 1};
      case 7: return {"korekčního činitele", 0, 1};
      case 8: case 9: return {"šířky sloupku/příčníku", 0.01f, 0.2f};
      case 10: return {"šířky rámu okna", 0, 0.3f};
      case 16: case 19: case 20: case 21: return {"lineárního činitele prostupu tepla", -1, 1};
      case 28: return {"šířky charakteristického výseku", 0.5f, 10};
      case 29: case 30: return {"emisivity povrchu", 0, 1};
      case 31: return {{}, -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
      default: return {"rozměru dílčí části LOP", 0.01f, 10};
    }
  };
  for (int k : txtNumberLOP.indexes()) wireLimitMarker(txtNumberLOP[k], cmdNumberLOP[k], [wall, k] { return wall(k); });
  wireNumberLeave(false);
}

}  // namespace constructions
