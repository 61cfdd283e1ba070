// opaque_page_handlers.cpp: the opaque page's rules between its fields: the openings placed in the
// construction and the net area, the area input method, the orientation, the requirement code, the
// construction type taken over, the inclusion in the calculation and the fixed obstacles.
#include <cmath>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/requirement_types.h"
#include "common/sky_view_factor.h"
#include "common/string_table.h"
#include "main/ui/requirement_values.h"
#include "main/ui/envelope_records.h"
#include "main/ui/limits_marker.h"
#include "main/ui/number_pattern.h"
#include "main/pages/opaque/frm_filebox3.h"
#include "main/pages/opaque/opaque_openings.h"
#include "main/pages/opaque/opaque_pictures.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages {
namespace {

// The first two have the high bit set and are Windows system colours, following the user's scheme.
// kAttention is a fixed colour and doubles as state: ChooseAreaMethod and colourInputs read it
// back from txtA to learn that the openings exceed the gross area.
constexpr vbf::Color kWindow{0x80000005}, kButtonFace{0x8000000F}, kAttention{0x008080FF};
// Serves both as an index into cmbOrient and as an orientation code; ChooseOrientation likewise
// compares a list index directly with the code stored for an opening, so the list order must match
// the codes.
constexpr int kHorizontal = 8;
constexpr int kOpeningFileUnreadable = 3065;

bool IsTemperedSpaceCode(std::string_view code) {
  return code == "WallTemG11" || code == "FloorTeG11" || code == "WallTemE11" || code == "CeilTemE11";
}

}  // namespace

// Fills WList afresh from the zone's file of openings. The list is cleared first, so an unreadable
// file leaves it empty after the message, while an absent file leaves it empty without one. The
// net area is not touched here; where it depends on the rows, the caller runs ComputeNetSurface
// afterwards.
void frmFilebox3::RebuildOpeningList() {
  WList.clearItems();
  opaque::OpeningFileState state = opaque::OpeningFileState::Usable;
  const auto rows = opaque::ReadOpeningRows(runtime().host(), OpeningFile(), OpeningIds(), services().decimalSeparator(), &state);
  if (state == opaque::OpeningFileState::Unreadable) {
    runtime().host().beep();
    runtime().host().msgBox(common::str(kOpeningFileUnreadable), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    return;
  }
  constexpr vbf::Color kGrey{0x00AAAAAA};
  for (const opaque::OpeningRow& row : rows) {
    vbf::ListItem& item = WList.addItem(row.name);
    // The column numbers are relied on elsewhere: ComputeNetSurface reads the area from 3,
    // IncludeClicked the id from 4 and ChooseOrientation the orientation from 5.
    item.setSubItem(1, row.dimensions);
    item.setSubItem(2, row.count);
    item.setSubItem(3, row.area);
    item.setSubItem(4, row.id);
    item.setSubItem(5, row.orientation);
    if (!row.included) {
      item.foreColor = kGrey;
      item.subItemForeColors.assign(5, kGrey);
    }
  }
}

// Deducts the areas as the list shows them from the gross area, so the result agrees with the
// figures the user can add up. A gross area of 20 with rows of 3,60 and 1,80 gives 14.6. Excluded
// openings carry the area 0,00 and so deduct nothing.
void frmFilebox3::ComputeNetSurface() {
  // With the other method the net area is the user's own entry and must not be overwritten.
  if (cmbTypZadaniPlochy.listIndex() != 1) return;
  std::vector<opaque::OpeningRow> rows;
  for (int k = 1; k <= WList.itemCount(); ++k) {
    opaque::OpeningRow row;
    row.area = WList.item(k).subItem(3);
    rows.push_back(std::move(row));
  }
  const double net = opaque::NetAreaOf(number(txtHrPlocha), rows, services().decimalSeparator());
  // NetAreaOf has already turned a tiny rounding excess into 0, so a negative result means
  // openings that really are larger. Rows of 12 in a gross area of 10 give -2: the box then shows
  // zero in the attention colour.
  if (net >= 0) {
    txtA.setText(fixed(net));
    txtA.setBackColor(chkZahrnout.value() == 1 ? kWindow : kButtonFace);
  } else {
    txtA.setText(fixed(0));
    txtA.setBackColor(kAttention);
  }
}

// Switches the page between a net area typed directly (0) and a gross area less its openings (1),
// enabling the controls of one method and disabling those of the other. An index of -1, nothing
// selected, changes nothing.
void frmFilebox3::ChooseAreaMethod(int index) {
  if (index < 0) return;
  const bool gross = index == 1;
  const bool included = chkZahrnout.value() == 1;
  // The unit label "m2" keeps its place right of the net-area box in both methods: this page's layout
  // gives the subtracting button a place of its own beyond it, so nothing has to move aside.
  for (vbf::Control* c : {static_cast<vbf::Control*>(&Label71), static_cast<vbf::Control*>(&txtA),
                          static_cast<vbf::Control*>(&Label72), static_cast<vbf::Control*>(&cmdOkna)})
    c->setEnabled(!gross);
  cmdOkna.setVisible(!gross);
  for (vbf::Control* c : {static_cast<vbf::Control*>(&Label75), static_cast<vbf::Control*>(&cmdEdit),
                          static_cast<vbf::Control*>(&WList), static_cast<vbf::Control*>(&Label89),
                          static_cast<vbf::Control*>(&Label90), static_cast<vbf::Control*>(&lblSirkaJ),
                          static_cast<vbf::Control*>(&lblVyskaJ), static_cast<vbf::Control*>(&txtSirka),
                          static_cast<vbf::Control*>(&txtVyska)})
    c->setEnabled(gross);
  if (!gross) {
    // The attention colour speaks of a computed difference and loses its meaning once the area is
    // typed.
    if (txtA.backColor() == kAttention) txtA.setBackColor(included ? kWindow : kButtonFace);
    WList.setBackColor(kButtonFace);
    HideLimitsMarker({txtSirka, cmdSirka, 780, 645});
    HideLimitsMarker({txtVyska, cmdVyska, 780, 645});
  } else {
    HideLimitsMarker({txtA, cmdA, 780, 645});
    if (included) WList.setBackColor(kWindow);
    // Coming from a typed net area with no dimensions yet, the area is carried over as width times
    // 1: 50 m2 becomes 50 x 1. This has to precede ComputeNetSurface, which overwrites txtA.
    if (number(txtSirka) == 0 && number(txtVyska) == 0 && number(txtA) > 0) {
      txtSirka.setText(txtA.text());
      txtVyska.setText("1");
    }
    ComputeNetSurface();
  }
  RefreshSelectedListRow();
}

// Brings shading, slope and the placed openings into line with orientation p. Openings belong to
// the orientation they were entered for, so a change that contradicts them empties the list, after
// a question where the net area depends on it.
void frmFilebox3::ChooseOrientation(int p) {
  if (p < 0) return;
  const char separator = services().decimalSeparator();
  if (p == kHorizontal) {
    chkStineni.setValue(0);
    chkStineni.setEnabled(false);
    // Only the opposite extreme is replaced: 90 turns into 0 for a horizontal construction and 0
    // into 90 for the others. A slope of 35 is kept either way.
    if (number(txtSklon) == 90) txtSklon.setText(PatternText(0, 1, 1, separator));
  } else {
    if (chkPevnePrekazky.value() == 1) chkStineni.setEnabled(true);
    if (number(txtSklon) == 0) txtSklon.setText(PatternText(90, 1, 1, separator));
  }
  ShowFinWarningButtons(cmdFinL, cmdFinP, p);
  if (cmbCislaOken.listCount() >= 1 && WList.itemCount() >= 1) {
    // The first row stands for the whole list, as the openings of a construction are taken to
    // share one orientation.
    const int o = static_cast<int>(common::TextToNumber(WList.item(1).subItem(5), separator));
    if (o != p) {
      if (cmbTypZadaniPlochy.listIndex() == 1) {
        const auto answer = runtime().host().msgBox(
            "Pokud změníte orientaci konstrukce, vymaže se seznam oken umístěných v konstrukci, protože tento seznam "
            "byl platný pro původní orientaci.\r\n\r\n" + common::str(17052),
            vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, common::str(28));
        if (answer == vbf::MsgResult::Yes) {
          cmbCislaOken.clear();
          RebuildOpeningList();
          // Comes last because it sums the rows that are left in WList.
          ComputeNetSurface();
        } else {
          // A refusal goes back to the orientation the openings carry, which need not be the one
          // selected just before.
          cmbOrient.setListIndex(o);
          return;
        }
      } else if (cmbTypZadaniPlochy.listIndex() == 0) {
        // With a typed net area the openings are not deducted, so the list can go without a
        // question and without a new net area.
        cmbCislaOken.clear();
        RebuildOpeningList();
      }
    }
  }
  RefreshSelectedListRow();
}

// Locks and empties the three requirement boxes first, then fills them from the code or opens them
// for typing. An index of -1 therefore leaves them empty and locked.
void frmFilebox3::ChooseRequirementCode(int index) {
  for (vbf::Control* c : {static_cast<vbf::Control*>(&Label80), static_cast<vbf::Control*>(&txtUN),
                          static_cast<vbf::Control*>(&Label81), static_cast<vbf::Control*>(&Label82),
                          static_cast<vbf::Control*>(&txtUrq), static_cast<vbf::Control*>(&Label83),
                          static_cast<vbf::Control*>(&Label84), static_cast<vbf::Control*>(&txtUrc)})
    c->setEnabled(false);
  for (auto [box, marker] : {std::pair{&txtUN, &cmdUN}, std::pair{&txtUrq, &cmdUrq}, std::pair{&txtUrc, &cmdUrc}}) {
    box->setText("");
    HideLimitsMarker({*box, *marker, 780, 645});
  }
  for (int k : {1, 2, 3}) imgLock[k].setVisible(true);
  if (index < 0) return;
  // The code comes from the text of cmbTyp_KOD and not from the index, so the caller has to select
  // the entry there beforehand.
  const std::string code(platform::text::trim_blanks(cmbTyp_KOD.text()));
  common::RequiredU values;
  (void)common::GetRequiredU(code, 0, values);
  const bool included = chkZahrnout.value() == 1;
  const bool tempered = IsTemperedSpaceCode(code);
  cmdTemper.setVisible(tempered);
  // The longest requirement text fits; a tempered space narrows the list for its note button beside it.
  cmbTyp.setWidth(tempered ? 7045 : 7500);
  cmbTyp.setBackColor(!included ? kButtonFace : tempered ? kAttention : kWindow);
  // These two codes bring no values of their own. The boxes stay empty, and only calculation type
  // 0 unlocks them for the user's entry; with other types they remain locked.
  if (code == "IndivInput" || code == "CoolCham11") {
    if (context_.calculationType == 0)
      for (vbf::Control* c : {static_cast<vbf::Control*>(&Label80), static_cast<vbf::Control*>(&txtUN),
                              static_cast<vbf::Control*>(&Label81), static_cast<vbf::Control*>(&Label82),
                              static_cast<vbf::Control*>(&txtUrq), static_cast<vbf::Control*>(&Label83),
                              static_cast<vbf::Control*>(&Label84), static_cast<vbf::Control*>(&txtUrc)})
        c->setEnabled(true);
    if (context_.calculationType == 0)
      for (int k : {1, 2, 3}) imgLock[k].setVisible(false);
    return;
  }
  // un20 is not passed on, so txtUN shows the figure from GetRequiredU, while un and urec go
  // through the correction for the zone's temperature.
  common::CorrectRequiredU(code, static_cast<float>(zoneTemperature()), values.un, values.urec);
  const char separator = services().decimalSeparator();
  // Two decimals at least and three at most: 0.3 is written "0,30" and 0.125 "0,125" under the
  // decimal comma.
  txtUN.setText(PatternText(values.un20, 2, 3, separator));
  txtUrq.setText(PatternText(values.un, 2, 3, separator));
  txtUrc.setText(PatternText(values.urec, 2, 3, separator));
}

// Takes the properties of type k over into the page. The order matters: the code is selected,
// ChooseRequirementCode fills the boxes from it, and only then may the type's own values replace
// them. Any index outside types_ takes the branch for a construction without a type.
void frmFilebox3::ChooseConstructionType(int k) {
  const char separator = services().decimalSeparator();
  if (k < 0 || k >= static_cast<int>(types_.size())) {
    // No type, or one no longer in the list: the values of a construction without a type.
    txtU.setText(PatternText(0, 3, 3, separator));
    lblEmisivita.setCaption(PatternText(0, 2, 2, separator));
    chk2plast.setValue(0);
    cmbTyp.setListIndex(-1);
    cmbTyp_KOD.setListIndex(-1);
    ChooseRequirementCode(-1);
    cmbMenenaKce.setListIndex(0);
    cmbMenenaKce.setEnabled(true);
    Label1.setEnabled(true);
    Shape5[5].setVisible(true);
    txtAlfa.setText(PatternText(0.6, 2, 2, separator));
    RefreshSelectedListRow();
    return;
  }
  const opaque::ConstructionTypeEntry& t = types_[static_cast<std::size_t>(k)];
  txtU.setText(PatternText(t.u, 3, 3, separator));
  lblEmisivita.setCaption(PatternText(t.emissivity, 2, 2, separator));
  txtAlfa.setText(PatternText(t.absorptance, 2, 2, separator));
  chk2plast.setValue(t.doubleSkin ? 1 : 0);
  const int code = FindRequirementCodeIndex(cmbTyp_KOD, t.code);
  // cmbTyp_KOD and cmbTyp run in parallel, code and wording under the same index, so both are
  // always moved together. The code list must be set before ChooseRequirementCode reads its text.
  cmbTyp_KOD.setListIndex(code);
  cmbTyp.setListIndex(code);
  ChooseRequirementCode(code);
  // U,N,20 of the type replaces the requirement's only where the two differ noticeably, compared as
  // the type list writes it (two or three decimals): what the type page shows is what counts.
  const float un20 = common::TextToNumber(PatternText(t.un20, 2, 3, separator), separator);
  // Stands after ChooseRequirementCode because that call empties and refills txtUN. A type with
  // 0.3 against a requirement of 0,30 leaves the text alone; one with 0.25 replaces it.
  if (std::abs(number(txtUN) - un20) > 0.001) txtUN.setText(PatternText(un20, 2, 3, separator));
  // The type's change indicator: 0 leaves the choice to the user, 1 to 4 fix it.
  if (t.change == 0) {
    cmbMenenaKce.setListIndex(0);
    cmbMenenaKce.setEnabled(true);
    Label1.setEnabled(true);
    Shape5[5].setVisible(true);
  } else if (const auto change = EnvelopeChangeCode(t.change)) {
    // The choice is made and then locked. An indicator for which EnvelopeChangeCode returns
    // nothing leaves the selection and its lock as they were.
    cmbMenenaKce.setListIndex(*change);
    cmbMenenaKce.setEnabled(false);
    Label1.setEnabled(false);
    Shape5[5].setVisible(false);
  }
  // Orientation and shading follow the kind of construction.
  const bool flatRoof = t.code == "RoofFlat22" || t.code == "RoofFlat11";
  const bool floorAboveOutside = t.code == "FloorExt22" || t.code == "FloorExt11";
  // A flat roof or a floor above outside air is forced to horizontal. For other types only a
  // leftover horizontal orientation is replaced, by the first entry; any other orientation the
  // user chose survives the change of type.
  if (flatRoof || floorAboveOutside) cmbOrient.setListIndex(kHorizontal);
  else if (cmbOrient.listIndex() == kHorizontal) cmbOrient.setListIndex(0);
  // A floor above outside air gets the factor 0. When another type follows, that 0 would remain,
  // so it is raised to 0.75 if the option ImplicitShadingWalls is on; a factor other than 0 is
  // kept.
  if (floorAboveOutside) {
    txtFh.setText(PatternText(0, 2, 2, separator));
  } else if (number(txtFh) == 0 && services().shell.options.ImplicitShadingWalls) {
    txtFh.setText(PatternText(0.75, 2, 2, separator));
  }
  ShowSkyViewFactor();
  RefreshSelectedListRow();
}

// Derives the sky view factor from the slope, except that a floor above outside air faces down and
// gets 0.
void frmFilebox3::ShowSkyViewFactor() {
  // The type is looked up by the name in txtJmeno and not passed in, so the name must be in its
  // box before this is called. A name not found counts as an ordinary construction.
  const int k = opaque::FindConstructionTypeIndex(types_, platform::text::trim_blanks(txtJmeno.text()));
  const std::string_view code = k >= 0 ? std::string_view(types_[static_cast<std::size_t>(k)].code) : "";
  const bool floorAboveOutside = code == "FloorExt22" || code == "FloorExt11";
  const float f = floorAboveOutside ? 0.0f : common::SkyViewFactorOfSlope(number(txtSklon));
  // The mask writes one or two decimals, 0.5 as "0,5" and 0.75 as "0,75", the same as the entry
  // for txtFsky in the table of number boxes.
  txtFsky.setText(common::FormatNumberMask(f, "0.0#", services().decimalSeparator()));
}

// The pictures lie in one control array; showing the matching index and hiding all others leaves
// at most one visible.
void frmFilebox3::ShowSlopePicture(bool excluded) {
  const int shown = opaque::ConstructionPictureIndex(number(txtSklon), excluded);
  for (int k : Image1.indexes()) Image1[k].setVisible(k == shown);
}

// Changes backgrounds only; whether a control can be edited is decided elsewhere. Three controls
// depend on more than the inclusion and are handled after the loop.
void frmFilebox3::colourInputs(bool included) {
  const vbf::Color colour = included ? kWindow : kButtonFace;
  for (vbf::Control* c :
       {static_cast<vbf::Control*>(&txtJmeno), static_cast<vbf::Control*>(&txtKomentar),
        static_cast<vbf::Control*>(&txtU), static_cast<vbf::Control*>(&cmbTypZadaniPlochy),
        static_cast<vbf::Control*>(&txtHrPlocha), static_cast<vbf::Control*>(&txtB1),
        static_cast<vbf::Control*>(&txtUN), static_cast<vbf::Control*>(&txtUrq), static_cast<vbf::Control*>(&txtUrc),
        static_cast<vbf::Control*>(&cmbOrient), static_cast<vbf::Control*>(&txtAlfa),
        static_cast<vbf::Control*>(&txtSklon), static_cast<vbf::Control*>(&txtFh), static_cast<vbf::Control*>(&txtFc),
        static_cast<vbf::Control*>(&txtFf), static_cast<vbf::Control*>(&txtmDimA),
        static_cast<vbf::Control*>(&txtmDimB), static_cast<vbf::Control*>(&txtlDimA),
        static_cast<vbf::Control*>(&txtlDimB), static_cast<vbf::Control*>(&txtpDimA),
        static_cast<vbf::Control*>(&txtpDimB), static_cast<vbf::Control*>(&txtoDimA),
        static_cast<vbf::Control*>(&txtoDimB), static_cast<vbf::Control*>(&txtSirka),
        static_cast<vbf::Control*>(&txtVyska), static_cast<vbf::Control*>(&txtFsky),
        static_cast<vbf::Control*>(&cmbMenenaKce)})
    c->setBackColor(colour);
  // The warning about oversized openings must outlast a change of inclusion, so a box in the
  // attention colour is left alone.
  if (txtA.backColor() != kAttention) txtA.setBackColor(colour);
  // cmdEdit is enabled by ChooseAreaMethod for the gross method only, so its state tells here
  // whether the opening list is in use.
  WList.setBackColor(included && cmdEdit.enabled() ? kWindow : kButtonFace);
  // The visibility of cmdTemper, set by ChooseRequirementCode, records that the selected code is
  // one of a tempered space.
  cmbTyp.setBackColor(!included ? kButtonFace : cmdTemper.visible() ? kAttention : kWindow);
}

// Carries the inclusion over to the colours, the picture, the limit markers and the openings
// placed in the construction. Excluding takes the openings out without a question; including asks
// first, since some of them may have been left out on purpose.
void frmFilebox3::IncludeClicked() {
  const bool included = chkZahrnout.value() == 1;
  colourInputs(included);
  ShowSlopePicture(!included);
  // An excluded construction shows no limit markers; those of the net area and the sky view factor stay.
  if (!included)
    for (auto [box, marker] :
         {std::pair{&txtHrPlocha, &cmdHrPlocha}, std::pair{&txtB1, &cmdB1}, std::pair{&txtUN, &cmdUN},
          std::pair{&txtUrq, &cmdUrq}, std::pair{&txtUrc, &cmdUrc}, std::pair{&txtAlfa, &cmdAlfa},
          std::pair{&txtSklon, &cmdSklon}, std::pair{&txtFc, &cmdFc}, std::pair{&txtFf, &cmdFf},
          std::pair{&txtFh, &cmdFh}, std::pair{&txtmDimA, &cmdmDimA}, std::pair{&txtmDimB, &cmdmDimB},
          std::pair{&txtlDimA, &cmdlDimA}, std::pair{&txtlDimB, &cmdlDimB}, std::pair{&txtpDimA, &cmdpDimA},
          std::pair{&txtpDimB, &cmdpDimB}, std::pair{&txtoDimA, &cmdoDimA}, std::pair{&txtoDimB, &cmdoDimB},
          std::pair{&txtSirka, &cmdSirka}, std::pair{&txtVyska, &cmdVyska}})
      HideLimitsMarker({*box, *marker, 780, 645});
  if (chkZahrnout.enabled() && cmbCislaOken.listCount() >= 1 && WList.itemCount() >= 1) {
    vbf::Host& host = runtime().host();
    bool apply = !included;
    if (included)
      apply = host.msgBox("Chcete současně s neprůsvitnou konstrukcí aktivovat i výplně otvorů v ní vložené?",
                          vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, "Dotaz") == vbf::MsgResult::Yes;
    if (apply) {
      const std::filesystem::path file = OpeningFile();
      // Each flag is written straight to the file of openings. A failure is reported for that
      // opening and the loop goes on with the next.
      for (int k = 1; k <= WList.itemCount(); ++k) {
        const float id = common::TextToNumber(WList.item(k).subItem(4), services().decimalSeparator());
        if (!opaque::SetOpeningIncluded(host, file, id, included)) {
          host.beep();
          host.msgBox(common::str(kOpeningFileUnreadable), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
        }
      }
      // The rows are read again because their areas depend on the flags just written. For a gross
      // area of 20 with openings of 3,60 and 1,80, excluding them turns both areas into 0,00 and
      // the net area from 14.6 into 20.
      RebuildOpeningList();
      ComputeNetSurface();
    }
  }
  RefreshSelectedListRow();
}

// Tabs 0 to 3 take the dimensions of the obstacles and tab 4 the finished factors; only one of the
// two groups is open at a time. With geometry true the second argument has no effect.
void frmFilebox3::setObstacleTabs(bool geometry, bool factorsEnabled) {
  SSTab10.setTab(geometry ? 0 : 4);
  for (int t = 0; t < 4; ++t) SSTab10.setTabEnabled(t, geometry);
  // Without fixed obstacles the factors' tab stays as it was: the whole tab control is off then, and the
  // selected tab is never one disabled on its own.
  if (geometry) {
    SSTab10.setTabEnabled(4, false);
  } else if (factorsEnabled) {
    SSTab10.setTabEnabled(4, true);
    // Undoes the disabling done by FixedObstaclesClicked when the fixed obstacles are switched
    // off.
    for (vbf::Control* c : {static_cast<vbf::Control*>(&txtFh), static_cast<vbf::Control*>(&txtFc),
                            static_cast<vbf::Control*>(&txtFf), static_cast<vbf::Control*>(&Label65),
                            static_cast<vbf::Control*>(&Label66), static_cast<vbf::Control*>(&Label67)})
      c->setEnabled(true);
  }
}

// Matters only for a typed net area, where no width and height are given; the gross method has
// both. The member warnMissingDimensions_ can silence the message.
void frmFilebox3::warnMissingDimensions() {
  if (cmbTypZadaniPlochy.listIndex() != 0 || !warnMissingDimensions_) return;
  runtime().host().beep();
  runtime().host().msgBox(
      "Pro přesný výpočet korekčních činitelů stínění pevnými překážkami je nutné, aby byly zadány rozměry stíněné "
      "konstrukce (šířka a výška/délka).\r\n\r\nZměňte prosím typ zadání plochy konstrukce na 'hrubá plocha a "
      "výplně otvorů'.\r\nPonecháte-li současný typ zadání plochy, budou potřebné rozměry stěny jen orientačně "
      "odhadnuty ze zadané plochy.",
      vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(28));
}

// Shape7 and chkSeg share their index, one shape for each sector's check box.
void frmFilebox3::SectorClicked(int i) {
  PaintObstacleShape(Shape7[i], chkSeg[i].value() == 1);
  RefreshSelectedListRow();
}

// Hands out pointers to the page's own controls, so the result must not outlive the page. The
// boxes are told apart by position alone, and the order is not uniform: txtlDimB and txtoDimB
// stand before their A partners, the other pairs start with A.
FixedShadingControls frmFilebox3::FixedShadingInputControls() {
  FixedShadingControls c{&chkPevnePrekazky, &chkStineni,
                         {&txtFh, &txtFc, &txtFf, &txtmDimA, &txtmDimB, &txtlDimB, &txtlDimA, &txtpDimA, &txtpDimB,
                          &txtoDimB, &txtoDimA},
                         {}};
  for (int i = 0; i < 8; ++i) c.sectors[static_cast<std::size_t>(i)] = &chkSeg[i];
  return c;
}

// Repaints the obstacle shapes from the dimensions in the boxes. The first three kinds count as
// present once their A dimension is above zero; the last needs both, so 5 in txtoDimA with 0 in
// txtoDimB is painted as absent.
void frmFilebox3::PaintObstacles() {
  PaintObstacleShape(Shape5[0], number(txtmDimA) > 0);
  for (int i : {3, 4}) PaintObstacleShape(Shape4[i], number(txtlDimA) > 0);
  for (int i : {7, 8}) PaintObstacleShape(Shape4[i], number(txtpDimA) > 0);
  const bool buildings = number(txtoDimA) > 0 && number(txtoDimB) > 0;
  PaintObstacleShape(Shape4[12], buildings);
  for (int i : {13, 15, 17}) PaintObstacleShape(Shape4[i], buildings, kObstacleTeal);
}

// Switches the fixed obstacles as a whole. chkStineni, which selects the detailed entry by
// dimensions, has to be settled before the tabs are arranged, because its value decides which of
// them open. A horizontal construction cannot use the detailed entry.
void frmFilebox3::FixedObstaclesClicked() {
  const bool horizontal = cmbOrient.listIndex() == kHorizontal;
  if (chkPevnePrekazky.value() == 1) {
    if (horizontal) {
      chkStineni.setValue(0);
      chkStineni.setEnabled(false);
    } else {
      chkStineni.setEnabled(true);
    }
    SSTab10.setEnabled(true);
    setObstacleTabs(chkStineni.value() == 1, true);
    if (chkStineni.value() == 1) warnMissingDimensions();
  } else {
    chkStineni.setEnabled(false);
    // Although disabled now, the box is left ticked, so switching the obstacles on again starts
    // with the detailed entry.
    if (!horizontal) chkStineni.setValue(1);
    SSTab10.setEnabled(false);
    SSTab10.setTab(4);
    // A factor of 1 means no reduction by shading; the boxes are locked at that value and their
    // markers removed.
    for (auto [box, marker] : {std::pair{&txtFh, &cmdFh}, std::pair{&txtFc, &cmdFc}, std::pair{&txtFf, &cmdFf}}) {
      box->setEnabled(false);
      box->setText(fixed(1));
      HideLimitsMarker({*box, *marker, 780, 645});
    }
    for (vbf::Label* l : {&Label65, &Label66, &Label67}) l->setEnabled(false);
  }
  RefreshSelectedListRow();
}

// Both boxes must be ticked for the entry by dimensions. With the fixed obstacles off, both
// arguments are false: tab 4 is selected, tabs 0 to 3 are closed and the factor boxes stay locked.
void frmFilebox3::DetailedObstaclesClicked() {
  const bool fixedObstacles = chkPevnePrekazky.value() == 1;
  setObstacleTabs(fixedObstacles && chkStineni.value() == 1, fixedObstacles);
  if (fixedObstacles && chkStineni.value() == 1) warnMissingDimensions();
}

}  // namespace pages
