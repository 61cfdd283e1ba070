// construction_type_import.cpp: compositions taken from another task's file into the construction-type
// page: one or several chosen in frmSelHestu3, into the current form or into forms appended after the
// last one. Each brings its layers, its surface resistances and correction, a name (a type used in the
// envelope keeps its own) and a requirement-type code: the stored one of a tagged record, one derived
// from the old kind of an untagged record, "WallExtH11" for Mobrinta's constructions.
#include <algorithm>

#include "common/number_format.h"
#include "main/ui/requirement_values.h"
#include "main/catalogues/compositionimport/composition_import.h"
#include "main/catalogues/compositionimport/frm_sel_hestu3.h"
#include "main/pages/constructiontypes/composition_layers.h"
#include "main/pages/constructiontypes/frm_filebox22.h"
#include "main/pages/constructiontypes/old_kind_code.h"
#include "main/shell/window_placement.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace pages {

namespace {

using compositionimport::ImportedComposition;
using compositionimport::SourceKind;

constexpr std::string_view kOldVersion =
    "Vybraná data byla zpracována v natolik staré verzi programu, že je nelze bohužel importovat.";
constexpr std::string_view kNoComposition = "Vybraný soubor neobsahuje žádné zadané skladby - import nelze provést.";
constexpr std::string_view kCheckTypes =
    "Zkontrolujte prosím automaticky nastavené typy konstrukcí u všech importovaných skladeb.\r\n"
    "Program je nemusí být ve všech případech schopný správně určit.";
constexpr std::string_view kMobrintaTypes =
    "Při importu ze Mobrinta se typ konstrukce nenastavuje - nastavte prosím správný typ konstrukce pro všechny "
    "importované skladby sami.";

// A record that carries its requirement-type code.
bool Tagged(const ImportedComposition& c) {
  if (c.kind == SourceKind::Hestu) return platform::text::trim_blanks(c.tag) == "v2022";
  if (c.kind == SourceKind::Kalorin) return c.tag.starts_with("v2020") || c.tag.starts_with("v2022");
  return false;
}

// A record the chooser offers as a composition: one with a listed layer, or a DT6 record of a U
// given directly.
bool HasComposition(const ImportedComposition& c) {
  if (c.kind == SourceKind::Kalorin && c.input_type != 0) return true;
  return std::any_of(c.slots.begin(), c.slots.end(), [](const auto& l) { return l.in_use != 0; });
}

void SelectIndex(vbf::ComboBox& box, int index) { box.setListIndex(index >= 0 && index < box.listCount() ? index : 0); }

}  // namespace

void frmFilebox22::ImportComposition() {
  if (!StoreCurrentForm()) return;
  const auto found = compositionimport::ReadChosenTaskFile(runtime(), CMDialog1, kOldVersion);
  if (!found) return;
  vbf::Host& host = runtime().host();
  if (std::none_of(found->begin(), found->end(), HasComposition)) {
    host.msgBox(kNoComposition, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, "Upozornění");
    return;
  }
  const SourceKind kind = found->front().kind;
  const auto chosen = compositionimport::ChooseSeveral(
      runtime(), services().shell.store, services().decimalSeparator(),
      [this](vbf::Form& dialog) { shell::PlaceForm(dialog, services().shell.placement()); }, *found);
  bool any_tagged = false, last_tagged = false, imported = false;
  if (chosen) {
    // A form that could not be appended (the store refused the form shown, or the file took no new
    // record) ends the import: the form shown stays as it is, and no composition may take its place.
    const auto append = [this] {
      const int32_t forms = FormCount();
      AppendEmptyForm(kShowOnLoad);
      if (FormCount() == forms) return false;
      RefreshFormList();
      return true;
    };
    bool refused = chosen->add_at_end && !IsFormEmpty() && !append();
    for (std::size_t i = 0; i < chosen->records.size() && !refused; ++i) {
      // A composition the store refuses ends the import: it stays shown for the correction (the last
      // one too), and the next one chosen must not take its form.
      if (i > 0 && !append()) {
        refused = true;
        break;
      }
      const std::size_t record = chosen->records[i];
      FillImportedComposition((*found)[record], static_cast<int>(record) + 1);
      last_tagged = Tagged((*found)[record]);
      any_tagged = any_tagged || last_tagged;
      imported = true;
    }
    if (!refused && StoreCurrentForm()) ShowFormRecord(0);
    RefreshFormList();
  }
  if (txtString.visible() && txtString.enabled()) (void)txtString.setFocus();
  if (kind == SourceKind::Mobrinta) {
    host.msgBox(kMobrintaTypes, vbf::MsgButtons::OK, vbf::MsgIcon::Information, "Upozornění");
  } else if (imported && !(kind == SourceKind::Hestu ? any_tagged : last_tagged)) {
    host.msgBox(kCheckTypes, vbf::MsgButtons::OK, vbf::MsgIcon::Information, "Upozornění");
  }
}

void frmFilebox22::importAuxiliarySets(const ImportedComposition& c) {
  auto r = bufferAs<common::records::CompositionRecord>();
  for (int i = 0; i < kLayers; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    if (c.record && i < static_cast<int>(c.slots.size())) {
      constructiontypes::ImportAuxiliarySets(*c.record, r, i);
    } else {
      r.set_i16("VypL_Volby", 0, common::records::at_layer(slot, 0));
      r.set_i16("VypL_Volby2", 0, common::records::at_layer(slot, 5));
    }
    // A marked value stays marked while the field shows what the layer brought.
    const compositionimport::ImportedLayer none;
    const auto& l = i < static_cast<int>(c.slots.size()) ? c.slots[slot] : none;
    r.set_f32("D", l.d, slot);
    r.set_f32("La", l.lambda, slot);
  }
  setBuffer(r);
  for (int i = 0; i < kLayers; ++i) {
    showLayerColour(i);
    markConductivityRow(i);
  }
}

void frmFilebox22::FillImportedComposition(const ImportedComposition& c, int record_number) {
  const char sep = services().decimalSeparator();
  const auto num = [sep](float v) { return common::SingleText(v, sep); };
  const bool mobrinta = c.kind == SourceKind::Mobrinta;
  for (int i = 0; i < kLayers; ++i) {
    const bool from_source = i < static_cast<int>(c.slots.size());
    const compositionimport::ImportedLayer empty;
    const compositionimport::ImportedLayer& l = from_source ? c.slots[static_cast<std::size_t>(i)] : empty;
    chkVrstva[i].setValue(std::clamp(l.in_use, 0, 2));
    txtNazev[i].setText(std::string(platform::text::trim_blanks(l.name)));
    txtD[i].setText(num(l.d));
    txtLambda[i].setText(num(l.lambda));
    txtC[i].setText(num(l.c));
    txtRo[i].setText(num(l.rho));
    chkU[i].setValue(l.excluded ? 0 : 1);
  }
  importAuxiliarySets(c);
  const bool own = c.kind == SourceKind::Kalorin;
  txtNumber[2].setText(mobrinta ? "0" : num(c.delta_u));
  const bool emissivity = own && c.stored_emissivity > 0 && c.stored_emissivity < 1;
  txtNumber[3].setText(emissivity ? common::FormatPattern(c.stored_emissivity, "0.0##", sep)
                                  : common::FormatPattern(0.9f, "0.0", sep));
  SelectIndex(Combo5[0], own && c.changed >= 0 && c.changed <= 4 ? c.changed : 0);
  if (mobrinta) Combo5[1].setListIndex(0);
  if (chkUsed.value() == 0) {
    std::string name(platform::text::trim_blanks(c.name));
    if (name.empty()) name = std::to_string(record_number) + ". " + text(15990);
    txtString.setText(name);
  }
  // The type code, then the record's own surface resistances over the code's defaults.
  std::string code = "WallExtH11";
  int double_shell = 0, heat_flow = 0;
  if (Tagged(c)) {
    code = c.code, double_shell = c.double_shell_value != 0, heat_flow = c.heat_flow;
  } else if (!mobrinta) {
    const OldKind old = OldKindCode(c.old_type, c.rsi, c.rse);
    code = old.code, double_shell = old.doubleShell, heat_flow = old.heatFlow;
  }
  chk2plast.setValue(double_shell);
  SelectIndex(Combo4, heat_flow);
  const int index = std::max(FindRequirementCodeIndex(Combo1_KOD, code), 0);
  Combo1_KOD.setListIndex(index);
  Combo1.setListIndex(index);
  Combo1_KOD_Click();
  txtNumber[0].setText(num(c.rsi));
  txtNumber[1].setText(num(c.rse));
  if (own) {
    SelectIndex(Combo3, c.input_type);
    txtU.setText(common::FormatPattern(c.u_direct, "###0.000", sep));
    const bool current = c.tag.starts_with("v2022");
    txtNumber[5].setText(common::FormatPattern(current ? c.stored_absorptance : 0.6f, "0.0##", sep));
    SelectIndex(cmbTypKce, current ? c.character : 2);
    SelectIndex(cmbUsporadani, current ? c.arrangement : 0);
  }
  UpdateCompositionSummary();
}

}  // namespace pages
