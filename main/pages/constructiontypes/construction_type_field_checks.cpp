// construction_type_field_checks.cpp: what the number fields of the construction-type page do on their
// own: a change hides the field's marker; leaving a field normalises and reformats its value, clears
// the mark of a value that came from an auxiliary calculation when the value changed, and marks a
// value outside its usual limits (and the conductivity of an air layer whose thickness is not one of
// the catalogue's) with a marker beside the narrowed field; a click on a marker explains it.
#include <array>
#include <tuple>
#include <string>

#include "common/number_format.h"
#include "common/number_text.h"
#include "common/records/composition_record.h"
#include "common/string_table.h"
#include "main/pages/constructiontypes/form_layouts.h"
#include "main/pages/constructiontypes/frm_filebox22.h"
#include "main/shell/catalogue_files.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages {
namespace {

using common::records::at_layer;
using common::records::CompositionRecord;

constexpr vbf::Twips kMarkerWidth = 135;

struct Limits {
  int name;  // string of the quantity in the warning
  float lower, upper;
};
constexpr Limits kDirectU{215, 0.01f, 10}, kRequiredU{8342, 0.01f, 5};
constexpr Limits kThickness{15933, 0.0001f, 1}, kLambda{15934, 0.01f, 1000}, kHeat{757, 10, 6000},
    kDensity{15935, 1, 10000}, kSurface{15937, 0, 1}, kBridges{15936, 0, 10};

// The field's width in the designed layout.
vbf::Twips DesignedWidth(std::string_view control, int index) {
  for (const vbf::ControlPlacement& p : kConstructionTypePageLayout.controls)
    if (p.control == control && p.index == index) return p.width;
  return 0;
}

// Closed air layers of the catalogue, by thickness [m].
constexpr std::array<float, 8> kCatalogueAirLayers = {0.005f, 0.007f, 0.01f, 0.015f, 0.025f, 0.05f, 0.1f, 0.3f};

}  // namespace

vbf::Twips frmFilebox22::FieldWidth(const vbf::Control& field) { return DesignedWidth(field.name(), field.index()); }

void frmFilebox22::ResetLimitWarnings() {
  for (int i = 0; i < kLayers; ++i) {
    for (auto* marker : {&cmdD, &cmdLambda, &infLambda, &cmdC, &cmdRo}) (*marker)[i].setVisible(false);
    for (auto* column : {&txtD, &txtLambda, &txtC, &txtRo}) (*column)[i].setWidth(DesignedWidth((*column)[i].name(), i));
  }
  for (int k : {0, 1, 2, 3, 5}) {
    cmdNumber[k].setVisible(false);
    txtNumber[k].setWidth(DesignedWidth("txtNumber", k));
  }
  for (const auto& [box, marker] : {std::pair{&txtU, &cmdU}, {&txtUN, &cmdUN}}) {
    marker->setVisible(false);
    box->setWidth(DesignedWidth(box->name(), -1));
  }
}

bool frmFilebox22::layerChecksApply(int row, bool conductivity) const {
  // The checks stay silent while help, the material catalogue or the conductivity's calculator is
  // open, and when the catalogues the limits come from are not installed.
  const shell::Directories& d = services().shell.dirs;
  if (!shell::CatalogueFileExists(d.ConstructionCatalogueDir, "KatKci32BP.MDB") ||
      !shell::CatalogueFileExists(d.UserConstructionCatalogueDir, "KatKci32.MDB") ||
      !shell::CatalogueFileExists(d.MaterialCatalogueDir, "VIVUR32BP.MDB") ||
      !shell::CatalogueFileExists(d.UserMaterialCatalogueDir, "VIVUR32.MDB"))
    return false;
  if (chkVrstva[row].value() != 1) return false;
  for (const vbf::Form* f : runtime().forms()) {
    if (f->name() == "frmHELP" || (conductivity && f->name() == "frmVzduch")) return false;
    if (f->name() == "frmKatalog" && f->visible()) return false;
  }
  return true;
}

void frmFilebox22::wireFieldChecks() {
  wireUFieldChecks();
  struct Column {
    vbf::ControlArray<vbf::TextBox>* box;
    vbf::ControlArray<vbf::CommandButton>* marker;
    Limits limits;
  };
  const Column columns[] = {{&txtD, &cmdD, kThickness}, {&txtLambda, &cmdLambda, kLambda},
                            {&txtC, &cmdC, kHeat},      {&txtRo, &cmdRo, kDensity}};
  for (const Column& c : columns) {
    for (int row = 0; row < kLayers; ++row) {
      vbf::TextBox& box = (*c.box)[row];
      vbf::CommandButton& marker = (*c.marker)[row];
      marker.setCaption("!");
      marker.setVisible(false);
      box.Change += [this, &box, &marker, row, is_lambda = c.box == &txtLambda] {
        marker.setVisible(false);
        if (is_lambda) infLambda[row].setVisible(false);
        box.setWidth(DesignedWidth(box.name(), row));
      };
      box.LostFocus += [this, column = c.box, row] { leaveLayerField(*column, row); };
      marker.Click += [this, &box, &marker, limits = c.limits, row] {
        const char sep = services().decimalSeparator();
        common::CheckValueLimits(host(), text(limits.name), common::TextToNumber(box.text(), sep), limits.lower,
                                 limits.upper, sep);
        marker.setVisible(false);
        box.setWidth(DesignedWidth(box.name(), row));
        if (box.enabled()) (void)box.setFocus();
      };
    }
  }
  for (int row = 0; row < kLayers; ++row) {
    infLambda[row].setCaption("i");
    infLambda[row].setVisible(false);
    infLambda[row].Click += [this, row] {
      // The values may have changed since the marker came up: the advice holds only while they still ask for it.
      if (airLayerNeedsAdvice(row, true))
        host().msgBox(text(819), vbf::MsgButtons::OK, vbf::MsgIcon::Information, text(167));
      infLambda[row].setVisible(false);
      txtLambda[row].setWidth(DesignedWidth("txtLambda", row));
    };
    txtNazev[row].Change += [this, row] {
      const std::string_view name = platform::text::trim_blanks(txtNazev[row].text());
      std::size_t characters = 0;
      for (std::size_t pos = 0; pos < name.size() && platform::text::next_code_point(name, pos);) ++characters;
      txtNazev[row].setToolTipText(characters >= 15 ? std::string(name) : std::string());
    };
    txtNazev[row].GotFocus += [this, row] { givenLayerName_[row] = txtNazev[row].text(); };
    txtNazev[row].LostFocus += [this, row] {
      std::string name(platform::text::trim_blanks(txtNazev[row].text()));
      const bool edited = name != platform::text::trim_blanks(givenLayerName_[row]);
      if (const std::size_t comma = name.find(','); edited && comma != std::string::npos) name = name.substr(0, comma);
      if (name != txtNazev[row].text()) txtNazev[row].setText(name);
    };
  }
  for (int k : {0, 1, 2, 3, 5}) {
    cmdNumber[k].setCaption("!");
    cmdNumber[k].setVisible(false);
    txtNumber[k].Change += [this, k] {
      cmdNumber[k].setVisible(false);
      txtNumber[k].setWidth(DesignedWidth("txtNumber", k));
    };
    txtNumber[k].LostFocus += [this, k] { leaveNumberField(k); };
    cmdNumber[k].Click += [this, k] {
      const Limits limits = k == 2 ? kBridges : kSurface;
      if (k <= 2) {
        const char sep = services().decimalSeparator();
        common::CheckValueLimits(host(), text(limits.name), common::TextToNumber(txtNumber[k].text(), sep),
                                 limits.lower, limits.upper, sep);
      }
      cmdNumber[k].setVisible(false);
      txtNumber[k].setWidth(DesignedWidth("txtNumber", k));
      if (txtNumber[k].enabled() && txtNumber[k].visible()) (void)txtNumber[k].setFocus();
    };
  }
}

// The directly entered U and the required value U,N,20: marked outside their usual limits.
void frmFilebox22::wireUFieldChecks() {
  for (const auto& [box, marker, limits] : {std::tuple{&txtU, &cmdU, kDirectU}, {&txtUN, &cmdUN, kRequiredU}}) {
    marker->setCaption("!");
    marker->setVisible(false);
    box->Change += [this, box = box, marker = marker] {
      marker->setVisible(false);
      box->setWidth(DesignedWidth(box->name(), -1));
    };
    box->LostFocus += [this, box = box, marker = marker, limits = limits] {
      // The value as the page shows it: U with three decimals, U,N,20 with two to four and never below 0.
      const char sep = services().decimalSeparator();
      const bool required = box == &txtUN;
      float v = common::TextToNumber(box->text(), sep);
      if (required && !(v >= 0)) v = 0;
      const std::string shown = common::FormatPattern(v, required ? "#####0.00##" : "####0.000", sep);
      if (box->text() != shown) box->setText(shown);
      if (!services().shell.options.CheckLimits) return;
      for (const vbf::Form* f : runtime().forms())
        if (f->name() == "frmHELP" || (required && f->name() == "frmUrq_Urc")) return;
      // Judged as shown: a value rounded into the limits is not marked, and the marker's warning
      // (which reads the field) never contradicts it.
      if (!common::IsOutsideLimits(common::TextToNumber(box->text(), sep), limits.lower, limits.upper)) return;
      host().beep();
      box->setWidth(DesignedWidth(box->name(), -1) - kMarkerWidth);
      marker->setVisible(true);
    };
    marker->Click += [this, box = box, marker = marker, limits = limits] {
      const char sep = services().decimalSeparator();
      common::CheckValueLimits(host(), text(limits.name), common::TextToNumber(box->text(), sep), limits.lower,
                               limits.upper, sep);
      marker->setVisible(false);
      box->setWidth(DesignedWidth(box->name(), -1));
      if (box->enabled() && box->visible()) (void)box->setFocus();
    };
  }
}

void frmFilebox22::leaveLayerField(vbf::ControlArray<vbf::TextBox>& column, int row) {
  const char sep = services().decimalSeparator();
  vbf::TextBox& box = column[row];
  float v = common::TextToNumber(box.text(), sep);
  Limits limits = kThickness;
  const char* pattern = "0.0000#";
  vbf::CommandButton* marker = &cmdD[row];
  if (&column == &txtD) {
    v = std::min(v, 10.0f);
  } else if (&column == &txtLambda) {
    limits = kLambda;
    pattern = "###0.000#";
    marker = &cmdLambda[row];
  } else if (&column == &txtC) {
    limits = kHeat;
    pattern = "####0.0##";
    marker = &cmdC[row];
  } else {
    limits = kDensity;
    pattern = "####0.0#";
    marker = &cmdRo[row];
  }
  v = std::max(v, 0.0f);
  const std::string formatted = common::FormatPattern(v, pattern, sep);
  if (formatted != box.text()) box.setText(formatted);

  // A value from an auxiliary calculation that was changed here loses its mark.
  const float shown = common::TextToNumber(box.text(), sep);
  const auto slot = static_cast<std::size_t>(row);
  auto r = bufferAs<CompositionRecord>();
  if (&column == &txtD && r.i16("VypL_Volby2", at_layer(slot, 5)) != 0 && shown != r.f32("D", slot)) {
    r.set_i16("VypL_Volby2", 0, at_layer(slot, 5));
    setBuffer(r);
    showLayerColour(row);  // the field no longer looks like a calculated one
  }
  if (&column == &txtLambda && r.i16("VypL_Volby", at_layer(slot, 0)) != 0 && shown != r.f32("La", slot)) {
    r.set_i16("VypL_Volby", 0, at_layer(slot, 0));
    setBuffer(r);
    markConductivityRow(row);
  }

  // The limit check and the advice are two settings of their own: the advice comes without the check.
  const bool conductivity = &column == &txtLambda;
  if (!layerChecksApply(row, conductivity)) return;
  const vbf::Twips narrow = DesignedWidth(box.name(), row) - kMarkerWidth;
  if (services().shell.options.CheckLimits && common::IsOutsideLimits(shown, limits.lower, limits.upper)) {
    host().beep();
    box.setWidth(narrow);
    marker->setVisible(true);
  }
  if (!conductivity || !services().shell.options.ShowAdvice) return;
  if (airLayerNeedsAdvice(row, false)) {
    infLambda[row].setVisible(true);
    box.setWidth(narrow);
  }
}

// A closed air layer ("VZDUCH" in its name) of a thickness the catalogue does not list needs its
// conductivity computed for that thickness: the marker comes for any such thickness, its explanation
// only for one above 0.01 m. The bounds are exclusive and compared in single precision.
bool frmFilebox22::airLayerNeedsAdvice(int row, bool explaining) const {
  const char sep = services().decimalSeparator();
  const std::string name = platform::text::to_upper(txtNazev[row].text());
  const float d = common::TextToNumber(txtD[row].text(), sep);
  const float lambda = common::TextToNumber(txtLambda[row].text(), sep);
  bool catalogue_thickness = false;
  for (float t : kCatalogueAirLayers) catalogue_thickness = catalogue_thickness || d == t;
  return name.find(text(818)) != std::string::npos && (!explaining || (d > 0.01f && d < 1000)) &&
         !catalogue_thickness && lambda > 0.01f && lambda < 1000;
}

void frmFilebox22::leaveNumberField(int index) {
  const char sep = services().decimalSeparator();
  vbf::TextBox& box = txtNumber[index];
  float v = common::TextToNumber(box.text(), sep);
  const char* pattern = "#########0.00#";
  if (index == 3) {
    if (v <= 0) v = 0.1f;
    if (v >= 1) v = 0.9f;
    pattern = "#########0.0##";
  } else if (index == 5) {
    v = std::max(v, 0.0f);
    if (v >= 1) v = 0.9f;
    pattern = "#########0.0##";
  } else {
    v = std::max(v, 0.0f);
  }
  const std::string formatted = common::FormatPattern(v, pattern, sep);
  if (formatted != box.text()) box.setText(formatted);
  if (index > 2 || !services().shell.options.CheckLimits) return;
  for (const vbf::Form* f : runtime().forms())
    if (f->name() == "frmHELP" || f->name() == "frmDeltaU") return;
  const Limits limits = index == 2 ? kBridges : kSurface;
  if (!common::IsOutsideLimits(common::TextToNumber(box.text(), sep), limits.lower, limits.upper)) return;
  host().beep();
  box.setWidth(DesignedWidth("txtNumber", index) - kMarkerWidth);
  cmdNumber[index].setVisible(true);
}

}  // namespace pages
