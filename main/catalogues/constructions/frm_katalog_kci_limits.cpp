// frm_katalog_kci_limits.cpp: the usual limits of the editor's number fields. A value outside them
// found when the field loses the focus narrows the field and shows its marker (with a beep); the marker
// explains the limits on a click; the next edit of the field hides it again. The check never changes the value.
#include <limits>

#include "common/number_text.h"
#include "main/catalogues/constructions/frm_katalog_kci.h"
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
    if (box.locked() || !box.visible() || !common::IsOutsideLimits(number(box), l.lower, l.upper)) return;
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

void frmKatalogKci::hideEditorMarkers() {
  for (const MarkedBox& m : editorMarkers_) {
    m.marker->setVisible(false);
    m.box->setWidth(m.full);
  }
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
  // A layer row that is not in use flags nothing: its values count nowhere.
  auto layer = [this](int i, Limits l) {
    return [this, i, l] { return chkVrstva[i].value() == 1 ? l : Limits{l.name, -kNoCap, kNoCap}; };
  };
  for (int i = 0; i < common::records::kCatalogueLayers; ++i) {
    wireLimitMarker(txtD[i], cmdD[i], layer(i, {"tloušťky vrstvy", 0.0001f, 1}));
    wireLimitMarker(txtLambda[i], cmdLambda[i], layer(i, {"součinitele tep. vodivosti", 0.01f, 1000}));
    wireLimitMarker(txtC[i], cmdC[i], layer(i, {"měrné tep. kapacity", 10, 6000}));
    wireLimitMarker(txtRo[i], cmdRo[i], layer(i, {"objemové hmotnosti", 1, 10000}));
    wireLimitMarker(txtMi[i], cmdMi[i], layer(i, {"faktoru dif.odporu", 0.1f, 1000000}));
  }
  editorMarkers_.push_back({&txtU, &cmdU, txtU.width()});
  for (int k : txtNumberNK.indexes()) editorMarkers_.push_back({&txtNumberNK[k], &cmdNumberNK[k], txtNumberNK[k].width()});
  for (int k : txtNumber.indexes()) editorMarkers_.push_back({&txtNumber[k], &cmdNumber[k], txtNumber[k].width()});
  for (int k : txtNumberLOP.indexes())
    editorMarkers_.push_back({&txtNumberLOP[k], &cmdNumberLOP[k], txtNumberLOP[k].width()});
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
      case 31: return {{}, 0, 1};
      default: return {"rozměru dílčí části LOP", 0.01f, 10};
    }
  };
  for (int k : txtNumberLOP.indexes()) wireLimitMarker(txtNumberLOP[k], cmdNumberLOP[k], [wall, k] { return wall(k); });
}

}  // namespace constructions
