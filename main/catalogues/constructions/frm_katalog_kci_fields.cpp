// frm_katalog_kci_fields.cpp: the editor's field handlers. On the own tab every edit is mirrored into
// the pending changes of the current row (a value equal to the stored one is no change); the U-values
// follow the edits (opaque summary, window geometry and U, curtain-wall U and its split), never while a
// row is being shown. The input-mode lists arrange the panels; the standard tab locks the editor.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include "common/glazing_areas.h"
#include "common/number_format.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/catalogues/common/field_entry.h"
#include "main/catalogues/constructions/construction_texts.h"
#include "main/catalogues/constructions/construction_u.h"
#include "main/catalogues/constructions/frm_katalog_kci.h"
#include "main/taskstore/text_helpers.h"
#include "platform/forms/error.h"
#include "platform/draw/canvas.h"
#include "platform/forms/focus.h"
#include "platform/forms/runtime.h"
#include "platform/text/cp1250.h"
#include "platform/text/fixed_text.h"

namespace constructions {

namespace {

constexpr vbf::Color kRed{0x0000FF};
constexpr int kEnterKey = 13;
constexpr vbf::Color kWindowBackground{0x80000005};

bool SameValue(const platform::db::Value& a, const platform::db::Value& b) {
  const auto na = platform::db::to_number(a), nb = platform::db::to_number(b);
  if (na && nb) return static_cast<float>(*na) == static_cast<float>(*nb);
  return platform::db::to_text(a) == platform::db::to_text(b);
}

}  // namespace

double ColumnNumber(const std::string& text, char separator) {
  const std::string plain = common::SingleText(common::TextToNumber(text, separator), '.');
  double value = 0;
  std::from_chars(plain.data(), plain.data() + plain.size(), value);
  return value;
}

float frmKatalogKci::number(const vbf::TextBox& box) const {
  return common::TextToNumber(box.text(), state_.decimalSeparator());
}

void frmKatalogKci::setNumber(vbf::TextBox& box, float value, std::string_view pattern) {
  box.setText(common::FormatPattern(value, pattern, state_.decimalSeparator()));
}

void frmKatalogKci::mirror(const std::string& column, platform::db::Value value) {
  if (!ownShown() || positioning_ || !Data1.isOpen()) return;
  if (!adding_) {
    // Without a current row (an empty own catalogue) an edit has no row to go to: nothing is pending,
    // so leaving asks no save question that could only fail.
    try {
      if (Data1.recordset().eof() || Data1.recordset().bof()) return;
    } catch (const vbf::Error&) {
      return;
    }
    platform::db::Value stored;
    try {
      stored = Data1.recordset().fields(column);
    } catch (const vbf::Error&) {
    }
    const bool same = SameValue(stored, value);
    if (same) {
      pending_.erase(column);
      return;
    }
  }
  pending_[column] = std::move(value);
  recordChanged_ = true;
}

void frmKatalogKci::mirrorText(const TextColumn& c) {
  if (c.number) {
    mirror(c.column, ColumnNumber(c.box->text(), state_.decimalSeparator()));
  } else {
    mirror(c.column, c.box->text());
  }
}

void frmKatalogKci::wireFields() {
  txtNazev.Change += [this] { mirror("Nazev", txtNazev.text()); };
  tNotes.Change += [this] { mirror("Poznamka", tNotes.text()); };
  cmbTypKonstrukce.Click += [this] {
    if (cmbTypKonstrukce.listIndex() < 0) return;
    mirror("TypKce", cmbTypKonstrukce.text());
    showKindPanel();
  };
  // Names: "{", ",", "}" and "\" refused as typed; on leaving trimmed, the reserved characters removed
  // with a notice, an empty construction name given the placeholder.
  for (vbf::TextBox* name : {&txtNazev, &txtJmeno[0], &txtJmeno[1], &txtJmeno[2], &txtJmeno[3], &txtJmeno[4],
                             &txtJmeno[5], &txtJmeno[6], &txtJmeno[7], &txtJmeno[8], &txtJmeno[9], &txtJmeno[10],
                             &txtJmeno[11], &txtJmeno[12], &txtJmeno[13], &txtJmeno[14]}) {
    catalogues::NameFieldKeys(runtime().host(), *name);
    name->LostFocus += [this, name] {
      if (name->locked()) return;
      std::string text(platform::text::trim_blanks(taskstore::StripControlChars(name->text())));
      if (name == &txtNazev && text.empty()) text = texts::kDefaultName;
      (void)taskstore::RemoveReservedChars(runtime().host(), text, true);
      name->setText(text);
    };
  }
  // A long layer name, which the narrow field cuts off, is shown whole in the field's tooltip.
  for (int i = 0; i < common::records::kCatalogueLayers; ++i)
    txtJmeno[i].Change += [this, i] {
      const bool long_name = platform::text::utf8_length(platform::text::trim_blanks(txtJmeno[i].text())) >= 15;
      txtJmeno[i].setToolTipText(long_name ? txtJmeno[i].text() : std::string());
    };
  for (const KindColumns* kind : {&opaque_, &window_, &windowDetailed_, &wall_, &wallDetailed_}) {
    for (const TextColumn& c : kind->texts) {
      c.box->Change += [this, c] { mirrorText(c); };
      if (c.number) catalogues::NumberFieldKeys(runtime().host(), *c.box, [this] { return state_.decimalSeparator(); });
    }
    for (const FlagColumn& f : kind->flags)
      f.box->Click += [this, f] {
        const bool ticked = f.box->value() == 1;
        mirror(f.column, static_cast<std::int64_t>(f.inverted ? !ticked : ticked));
      };
    for (const ChoiceColumn& c : kind->choices)
      c.list->Click += [this, c] {
        if (c.list->listIndex() >= 0) mirror(c.column, c.list->text());
      };
  }
  // Enter in a list, field, check box or option button of the editor moves on to the next input by
  // tab order; `keeps` (when given) says when the control keeps the key instead.
  auto enter_moves_on = [this](vbf::Control& c, std::function<bool()> keeps = {}) {
    c.KeyDown += [this, keeps = std::move(keeps)](int& key, int) {
      if (key != kEnterKey || (keeps && keeps())) return;
      key = 0;
      vbf::focusNextControl(*this);
    };
  };
  // The two double-shell boxes are one datum: each takes the other's state (item 0 stores it).
  for (int k : {0, 1})
    chk2plast[k].Click += [this, k] { chk2plast[1 - k].setValue(chk2plast[k].value()); };
  enter_moves_on(txtNazev);
  enter_moves_on(cmbTypKonstrukce);
  for (vbf::CheckBox* box : {&chkDruhaVypln, &chkPlnaVypln, &chkPoutec, &chkProcento, &chkStand, &chk2plast[0]})
    enter_moves_on(*box);
  for (int i = 0; i < common::records::kCatalogueLayers; ++i) {
    enter_moves_on(chkVrstva[i]);
    enter_moves_on(chkU[i]);
  }
  for (int i = 0; i < 4; ++i) {
    enter_moves_on(optTyp[i]);
    enter_moves_on(optWIn[i]);
  }
  // A box that opens fields of its own moves on only while it is ticked.
  for (vbf::CheckBox* box : {&chkParapet, &chkVlivDopadu, &chkVlivDopaduLOP})
    enter_moves_on(*box, [box] { return box->value() != 1; });
  // The last field of each number array keeps Enter to itself.
  const vbf::TextBox* keeps_enter[] = {&txtNumber[16], &txtNumberLOP[21], &txtNumberNK[5]};
  for (const KindColumns* kind : {&opaque_, &window_, &windowDetailed_, &wall_, &wallDetailed_}) {
    for (const TextColumn& c : kind->texts)
      if (std::find(std::begin(keeps_enter), std::end(keeps_enter), c.box) == std::end(keeps_enter))
        enter_moves_on(*c.box);
    for (const ChoiceColumn& c : kind->choices) enter_moves_on(*c.list);
  }
  // The surface values beside a directly entered U repeat items 3 and 5, which store them: they take
  // the keys of every number field.
  for (int k : {4, 6}) {
    catalogues::NumberFieldKeys(runtime().host(), txtNumberNK[k], [this] { return state_.decimalSeparator(); });
    enter_moves_on(txtNumberNK[k]);
  }
  // Live U of an opaque construction.
  for (int i = 0; i < common::records::kCatalogueLayers; ++i) {
    for (vbf::TextBox* box : {&txtD[i], &txtLambda[i]}) box->Change += [this] { UpdateOpaqueU(); };
    chkU[i].Click += [this] { UpdateOpaqueU(); };
    chkVrstva[i].Click += [this, i] {
      chkU[i].setEnabled(chkVrstva[i].value() == 1 && ownShown());
      UpdateOpaqueU();
    };
  }
  for (int k : {0, 1, 2}) txtNumberNK[k].Change += [this] { UpdateOpaqueU(); };
  txtNumberNK[3].Change += [this] { txtNumberNK[4].setText(txtNumberNK[3].text()); };
  txtNumberNK[4].Change += [this] { txtNumberNK[3].setText(txtNumberNK[4].text()); };
  txtNumberNK[5].Change += [this] { txtNumberNK[6].setText(txtNumberNK[5].text()); };
  txtNumberNK[6].Change += [this] { txtNumberNK[5].setText(txtNumberNK[6].text()); };
  // Without a chosen entry mode the editor stays arranged as it is.
  cmbTypZadaniNK.Click += [this] {
    if (cmbTypZadaniNK.listIndex() < 0) return;
    arrangeOpaqueInput();
    UpdateOpaqueU();
  };
  // Windows: the geometry follows the size and the frame, the U-values every component.
  auto geometry_and_u = [this] {
    ComputeWindowGeometry();
    ComputeWindowU();
  };
  // In the detailed entry every change of a window datum first takes the window's U away, so that a
  // U that can no longer be computed (component areas beyond the outer area) is not left standing.
  for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 13, 14, 15, 16, 19, 21, 22})
    txtNumber[k].Change += [this] {
      if (!ownShown() || positioning_ || cmbZadaniU.listIndex() != 0) return;
      txtNumber[20].setText("");
      lblUst.setCaption("");
    };
  // The frame area gives the mean frame width back before any U follows it: the standard size's U
  // with a frame share is computed from that width.
  txtNumber[5].Change += [this] {
    if (ownShown() && !positioning_ && cmbZadaniU.listIndex() == 0) DeriveMeanFrameWidth();
  };
  // With the U entered directly the size and the frame keep the components as they are.
  for (int k : {0, 1, 2})
    txtNumber[k].Change += [this, geometry_and_u] {
      if (cmbZadaniU.listIndex() == 0) geometry_and_u();
    };
  for (int k : {4, 5, 6, 7, 8, 11, 14, 15, 16, 19, 21, 22}) txtNumber[k].Change += [this] { ComputeWindowU(); };
  // An entered glazing area leaves the rest of the outer area to the frame (and the second glazing type
  // the rest of it to the first).
  // A U-value entered directly is the standard size's as well.
  txtNumber[20].Change += [this] {
    if (cmbZadaniU.listIndex() == 1 || cmbZadaniU.listIndex() == 2) lblUst.setCaption(txtNumber[20].text() + " W/m2K");
  };
  // A window without its outer size has no area to balance: its U stays taken away.
  txtNumber[3].Change += [this] {
    if (BalanceWindowAreas(false)) ComputeWindowU();
  };
  txtNumber[13].Change += [this] {
    if (BalanceWindowAreas(true)) ComputeWindowU();
  };
  chkStand.Click += geometry_and_u;
  // The second type's boxes leave the geometry as it is; U follows what they switch.
  for (vbf::CheckBox* box : {&chkDruhaVypln, &chkPlnaVypln, &chkParapet}) box->Click += [this] { ComputeWindowU(); };
  // The scheme takes the U of the old division away; the geometry and the U of the new one follow it.
  chkPoutec.Click += [this, geometry_and_u] {
    ShowWindowScheme();
    geometry_and_u();
  };
  chkProcento.Click += [this, geometry_and_u] {
    if (!positioning_) setNumber(txtNumber[2], chkProcento.value() == 1 ? 30.0f : 0.12f,
                                 chkProcento.value() == 1 ? "0.0" : "0.00");
    lblNumber[2].setCaption(common::str(chkProcento.value() == 1 ? 9762 : 8575));
    lblFrameUnit.setCaption(chkProcento.value() == 1 ? "%" : "m");
    geometry_and_u();
  };
  // A list without a choice leaves the scheme and the geometry as they are.
  cmbPoutec.Click += [this, geometry_and_u] {
    if (cmbPoutec.listIndex() < 0) return;
    ShowWindowScheme();
    geometry_and_u();
  };
  for (int i = 0; i < 4; ++i) {
    optWIn[i].Click += [this, i, geometry_and_u] {
      mirror("PocetKridel", std::to_string(i + 1));
      ShowWindowScheme();
      geometry_and_u();
    };
    optTyp[i].Click += [this, i, geometry_and_u] {
      mirror("StandTypW", std::to_string(i + 1));
      // The standard size names the share and gives a U of its own only in the detailed entry.
      if (cmbZadaniU.listIndex() != 0) return;
      chkStand.setCaption(common::str(9891) +
                          std::string(texts::kStandardSizes[static_cast<std::size_t>(i)]));
      geometry_and_u();
    };
  }
  wireCheckBoxes();
  // Only the detailed entry derives the components from the size and the frame; a U entered directly
  // leaves them as they are and the standard-size label shows that U. No mode chosen: nothing moves.
  cmbZadaniU.Click += [this, geometry_and_u] {
    if (cmbZadaniU.listIndex() < 0) return;
    arrangeWindowInput();
    if (cmbZadaniU.listIndex() == 0) geometry_and_u();
    else ComputeWindowU();
  };
  // Curtain walls.
  cmbZadaniU_LOP.Click += [this] {
    if (cmbZadaniU_LOP.listIndex() < 0) return;
    arrangeWallInput();
    if (cmbZadaniU_LOP.listIndex() == 0) {
      ComputeCurtainWallU();
    } else {
      SplitCurtainWallU();
    }
  };
  // A split list without a choice leaves the part fields and their values alone.
  cmbVolbaU.Click += [this] {
    if (cmbVolbaU.listIndex() < 0) return;
    arrangeSplit();
    SplitCurtainWallU();
  };
  // A count list without a choice (as while it is being filled) leaves the grid and the U-value alone;
  // the mullions without a transom count arrange only the columns. Each infill shown in the new grid
  // is stored as it is shown (a stored text no entry matches shows as glazing and is then stored so).
  for (vbf::ComboBox* list : {&cmbPocetSloupku, &cmbPocetPricniku})
    list->Click += [this, list] {
      if (list->listIndex() < 0) return;
      arrangeWallInput();
      if (cmbPocetPricniku.listIndex() < 0) return;
      for (const ChoiceColumn& c : wallDetailed_.choices)
        if (c.list->visible() && c.list->listIndex() >= 0 && std::string_view(c.column).starts_with("TypVyplne"))
          mirror(c.column, c.list->text());
      ComputeCurtainWallU();
    };
  for (int k = 0; k <= 8; ++k) cmbTyp[k].Click += [this, k] { InfillChosen(k); };
  // Every curtain-wall datum but the solar transmittance, the glazing factor and the section width
  // reruns the U of its input method (the supplementary values too: U follows whatever the fields hold).
  for (int k : txtNumberLOP.indexes()) {
    if (k == 6 || k == 7 || k == 28) continue;
    txtNumberLOP[k].Change += [this, k] {
      // A result written into a disabled field starts nothing.
      if (!txtNumberLOP[k].enabled() || recomputing_) return;
      if ((k == 2 || k == 3) && !positioning_) ArrangePartAreas();
      if (cmbZadaniU_LOP.listIndex() == 0) {
        ComputeCurtainWallU();
      } else if (cmbZadaniU_LOP.listIndex() == 1) {
        SplitCurtainWallU();
      }
    };
  }
}

common::records::CatalogueConstructionKind frmKatalogKci::shownKind() const {
  return static_cast<common::records::CatalogueConstructionKind>(std::max(0, cmbTypKonstrukce.listIndex()));
}

void frmKatalogKci::showKindPanel() {
  const int kind = cmbTypKonstrukce.listIndex();
  if (kind < 0 || kind > 2) return;
  pnlStena.setVisible(kind == 0);
  pnlOkno.setVisible(kind == 1);
  pnlLOP.setVisible(kind == 2);
  // The note is tallest beside the opaque construction and lowest beside the curtain wall (in the
  // proportions 1500 : 1020 : 750 of the panels' free top corner; the designed note is the tallest).
  constexpr vbf::Twips kNoteHeight[] = {705, 705 * 1020 / 1500, 705 * 750 / 1500};
  tNotes.setHeight(kNoteHeight[kind]);
  tNotes.zOrderFront();
  offerImportFromPage();
}

void frmKatalogKci::SetLayerRowActive(bool active, int layer) {
  const vbf::Color back{active ? 0x80000005u : 0x8000000Fu};
  for (vbf::TextBox* box : {&txtJmeno[layer], &txtD[layer], &txtLambda[layer], &txtC[layer], &txtRo[layer], &txtMi[layer]})
    box->setBackColor(back);
  chkU[layer].setEnabled(active && ownShown());
}

void frmKatalogKci::applyCheckBoxStates() {
  const bool own = ownShown();
  const bool second = chkDruhaVypln.value() == 1, edge = chkParapet.value() == 1, share = chkProcento.value() == 1;
  for (int k : {13, 14}) {
    lblNumber[k].setEnabled(second);
    txtNumber[k].setEnabled(second);
  }
  chkPlnaVypln.setEnabled(second && own);
  for (int k : {15, 16}) {
    lblNumber[k].setEnabled(edge);
    txtNumber[k].setEnabled(edge);
  }
  // A known frame share gives the glazing area itself and may hold for the standard size.
  lblNumber[3].setEnabled(!share);
  txtNumber[3].setEnabled(!share);
  chkStand.setEnabled(share && own);
  lblNumber[2].setCaption(common::str(share ? 9762 : 8575));
  lblFrameUnit.setCaption(share ? "%" : "m");
  if (own) {
    const bool angle = chkVlivDopadu.value() == 1, angleWall = chkVlivDopaduLOP.value() == 1;
    for (vbf::Control* c : {static_cast<vbf::Control*>(&lblPocetSkel), static_cast<vbf::Control*>(&cmbPocetSkel),
                            static_cast<vbf::Control*>(&lblTypPokoveni), static_cast<vbf::Control*>(&cmbTypPokoveni)})
      c->setEnabled(angle);
    for (vbf::Control* c : {static_cast<vbf::Control*>(&lblLOPHead[7]), static_cast<vbf::Control*>(&cmbPocetSkelLOP),
                            static_cast<vbf::Control*>(&lblLOPHead[8]), static_cast<vbf::Control*>(&cmbTypPokoveniLOP)})
      c->setEnabled(angleWall);
  }
  for (int i = 0; i < common::records::kCatalogueLayers; ++i) SetLayerRowActive(chkVrstva[i].value() == 1, i);
  showListFrames();
}

void frmKatalogKci::wireCheckBoxes() {
  // A marker goes with the value it marked; the field gets its width back.
  const auto hideMarker = [](vbf::TextBox& box, vbf::CommandButton& marker) {
    if (!marker.visible()) return;
    marker.setVisible(false);
    box.setWidth(box.width() + 135);
  };
  // Unticked, the second type's values are emptied (not while a record is being shown).
  const auto secondKind = [this, hideMarker](vbf::CheckBox& box, std::vector<int> fields) {
    box.Click += [this, &box, fields, hideMarker] {
      if (box.value() != 1 && !positioning_)
        for (int k : fields) {
          txtNumber[k].setText("");
          hideMarker(txtNumber[k], cmdNumber[k]);
        }
      applyCheckBoxStates();
    };
  };
  secondKind(chkDruhaVypln, {13, 14});
  secondKind(chkParapet, {15, 16});
  chkPlnaVypln.Click += [this] {
    if (!ownShown() || positioning_) return;
    // The glazed share of the window: an opaque second panel is no glazing.
    const float w = number(txtNumber[0]), h = number(txtNumber[1]);
    if (w == 0 || h == 0) return;
    WriteGlazingCorrectionFactor(w * h, number(txtNumber[5]));
  };
  for (vbf::CheckBox* box : {&chkProcento, &chkVlivDopadu, &chkVlivDopaduLOP}) box->Click += [this] { applyCheckBoxStates(); };
  for (int i = 0; i < common::records::kCatalogueLayers; ++i)
    chkVrstva[i].Click += [this, i, hideMarker] {
      if (chkVrstva[i].value() != 1) {
        const std::pair<vbf::TextBox*, vbf::CommandButton*> fields[] = {
            {&txtD[i], &cmdD[i]}, {&txtLambda[i], &cmdLambda[i]}, {&txtC[i], &cmdC[i]}, {&txtRo[i], &cmdRo[i]},
            {&txtMi[i], &cmdMi[i]}};
        for (const auto& [box, marker] : fields) hideMarker(*box, *marker);
      }
      SetLayerRowActive(chkVrstva[i].value() == 1, i);
    };
}

void frmKatalogKci::offerImportFromPage() {
  if (!cmdUlozit.visible()) return;
  cmdImport.setVisible(false);
  const std::string tag(platform::text::trim_blanks(txtFB.text()));
  if (tag.empty() || importFromPage.empty()) return;
  const int kind = cmbTypKonstrukce.listIndex();
  cmdImport.setVisible((tag == "FB22" && kind == 0) || (tag == "FB23" && kind == 1) || (tag == "FB28" && kind == 2));
}

void frmKatalogKci::arrangeOpaqueInput() {
  const bool direct = cmbTypZadaniNK.listIndex() == 1;
  Frame3D3.setVisible(!direct);
  Frame6.setVisible(direct);
  lblUResult.setVisible(!direct);
  if (!ownShown()) SetEditorReadOnly();
  showListFrames();
}

void frmKatalogKci::arrangeWindowInput() {
  const int mode = cmbZadaniU.listIndex();
  if (mode < 0) return;
  SSTab4.setTabEnabled(1, mode == 0);
  if (mode != 0) SSTab4.setTab(0);
  txtNumber[19].setEnabled(mode == 1);
  lblNumber[19].setEnabled(mode == 1);
  txtNumber[20].setEnabled(mode != 0);
  lblNumber[20].setEnabled(mode != 0);
  for (int k : {0, 1, 19}) {
    txtNumber[k].setVisible(mode != 2);
    lblNumber[k].setVisible(mode != 2);
  }
  // A field the mode computes or leaves out takes its limit marker along.
  for (int k : {0, 1, 19, 20})
    if (!txtNumber[k].enabled() || !txtNumber[k].visible()) hideMarkerOf(txtNumber[k]);
  if (!ownShown()) SetEditorReadOnly();
  showListFrames();
}

void frmKatalogKci::arrangeWallInput() {
  const bool detailed = cmbZadaniU_LOP.listIndex() == 0;
  for (int k : {0, 2, 3, 7, 28}) {
    txtNumberLOP[k].setEnabled(!detailed);
    lblLOP[k].setEnabled(!detailed);
  }
  if (detailed) {
    // The component method fills these fields: none of them keeps a limit marker.
    for (int k : {0, 2, 3, 5, 4, 7, 28}) {
      txtNumberLOP[k].setEnabled(false);
      lblLOP[k].setEnabled(false);
      hideMarkerOf(txtNumberLOP[k]);
    }
    cmbVolbaU.setEnabled(false);
    lblLOPHead[1].setEnabled(false);
  } else if (number(txtNumberLOP[2]) >= 0 && number(txtNumberLOP[3]) >= 0) {
    // A negative part area leaves the split as it was (locked after the component method).
    cmbVolbaU.setEnabled(true);
    lblLOPHead[1].setEnabled(true);
  }
  SSTab1.setTabEnabled(0, detailed);
  SSTab1.setTab(detailed ? 0 : 1);
  if (!detailed) arrangeSplit();
  // The section grid: the columns the mullions bound, the rows the transoms bound. Without a transom
  // count only the columns follow the mullions; the rows and the lists stay as they are.
  const int columns = std::max(0, cmbPocetSloupku.listIndex()) + 1;
  const int rows_choice = cmbPocetPricniku.listIndex();
  for (int c = 1; c <= 3; ++c) {
    txtNumberLOP[24 + c].setVisible(c <= columns);
    if (c > columns) hideMarkerOf(txtNumberLOP[24 + c]);
    lblLOP[24 + c].setVisible(c <= columns);
  }
  if (rows_choice >= 0) {
    const bool row_used[3] = {rows_choice == 2, true, rows_choice >= 1};
    for (int c = 1; c <= 3; ++c)
      for (int r = 1; r <= 3; ++r) cmbTyp[3 * (c - 1) + (r - 1)].setVisible(c <= columns && row_used[r - 1]);
    for (int r = 1; r <= 3; ++r) {
      txtNumberLOP[21 + r].setVisible(row_used[r - 1]);
      if (!row_used[r - 1]) hideMarkerOf(txtNumberLOP[21 + r]);
      lblLOP[21 + r].setVisible(row_used[r - 1]);
    }
    // With two rows the one transom is the lower one: the upper row spans the first two rows of the
    // grid, so its height, its lists and the height's marker stand halfway between them.
    const vbf::Twips row2_top = rows_choice == 1 ? (sectionRow1Top_ + sectionRow2Top_) / 2 : sectionRow2Top_;
    const vbf::Twips row2_shift = row2_top - txtNumberLOP[23].top();
    for (vbf::Control* c : std::initializer_list<vbf::Control*>{&txtNumberLOP[23], &cmdNumberLOP[23], &lblLOP[23],
                                                                &cmbTyp[1], &cmbTyp[4], &cmbTyp[7]})
      c->setTop(c->top() + row2_shift);
  }
  // The sketch follows the grid: the members the counts make real, then every list paints its field
  // again, the hidden ones first, so that a middle list that stands for its whole column has the last
  // word over the rows (and the merged transoms) it covers.
  ArrangeSectionMembers(lopSketch_, columns, rows_choice);
  if (rows_choice >= 0)
    for (const bool visible : {false, true})
      for (int k = 0; k <= 8; ++k)
        if (cmbTyp[k].listIndex() >= 0 && cmbTyp[k].visible() == visible)
          PaintInfillChoice(lopSketch_, k, cmbTyp[k].listIndex(), visible, rows_choice);
  drawCurtainWallSketch();
  if (!ownShown()) SetEditorReadOnly();
  showListFrames();
}

void frmKatalogKci::InfillChosen(int k) {
  const int position = cmbTyp[k].listIndex();
  if (position < 0) return;
  PaintInfillChoice(lopSketch_, k, position, cmbTyp[k].visible(), cmbPocetPricniku.listIndex());
  drawCurtainWallSketch();
  if (cmbTyp[k].visible() && SSTab1.tabEnabled(0)) ComputeCurtainWallU();
}

void frmKatalogKci::drawCurtainWallSketch() {
  namespace pd = platform::draw;
  pd::Canvas& c = picLOP.canvas();
  c.cls();
  c.scale(0, 0, 100, 100);
  // Three columns of three fields inside the frame: a post at each of the four positions, a frame bar
  // above and below each column and a transom bar between its rows. An active member is drawn in the
  // member colours, an inactive one pale, one that a merged field covers in the field's colour. The
  // dimension lines at the left and below carry a tick (and a slanted one) where each entered height
  // or width begins and ends; the lower one ends past the last post in use.
  constexpr double kLeft = 12, kTop = 3, kWidth = 85, kHeight = 80, kBar = 4, kPost = 3;
  const double field_w = (kWidth - 4 * kPost) / 3, field_h = (kHeight - 4 * kBar) / 3;
  const auto member = [&c](double x1, double y1, double x2, double y2, pd::Color fill) {
    c.fillBox(x1, y1, x2, y2, fill);
    c.box(x1, y1, x2, y2, fill == kActiveMemberColour     ? kMemberColour
                          : fill == kInactiveMemberColour ? kInactiveOutlineColour
                                                          : fill);
  };
  const auto look = [](bool active) { return active ? kActiveMemberColour : kInactiveMemberColour; };
  for (int col = 0; col < 3; ++col) {
    const double x = kLeft + kPost + col * (field_w + kPost);
    for (int row = 0; row < 3; ++row) {
      const double y = kTop + kBar + row * (field_h + kBar);
      c.fillBox(x, y, x + field_w, y + field_h, lopSketch_.fields[static_cast<std::size_t>(3 * col + row)]);
      if (row < 2)
        member(x, y + field_h, x + field_w, y + field_h + kBar,
               lopSketch_.members[static_cast<std::size_t>(2 * col + row)]);
    }
    const pd::Color frame = look(lopSketch_.frames[static_cast<std::size_t>(col)]);
    member(x, kTop, x + field_w, kTop + kBar, frame);
    member(x, kTop + kHeight - kBar, x + field_w, kTop + kHeight, frame);
  }
  for (int p = 0; p < 4; ++p) {
    const double x = kLeft + p * (field_w + kPost);
    member(x, kTop, x + kPost, kTop + kHeight, look(lopSketch_.posts[static_cast<std::size_t>(p)]));
  }
  constexpr pd::Color kDimension = kMemberColour;
  constexpr double kLeftLine = 5, kBottomLine = 92, kTick = 3;
  c.line(kLeftLine, kTop, kLeftLine, kTop + kHeight, kDimension);
  for (int level = 0; level < 4; ++level) {
    if (!lopSketch_.levels[static_cast<std::size_t>(level)]) continue;
    const double y = level == 0   ? kTop + kBar / 2
                     : level == 3 ? kTop + kHeight - kBar / 2
                                  : kTop + kBar + level * field_h + (level - 1) * kBar + kBar / 2;
    c.line(kLeftLine - kTick, y, kLeftLine + kTick, y, kDimension);
    c.line(kLeftLine - kTick / 2, y + kTick / 2, kLeftLine + kTick / 2, y - kTick / 2, kDimension);
  }
  double line_end = kLeft;
  for (int p = 0; p < 4; ++p) {
    if (!lopSketch_.posts[static_cast<std::size_t>(p)]) continue;
    const double x = kLeft + p * (field_w + kPost) + kPost / 2;
    c.line(x, kBottomLine - kTick, x, kBottomLine + kTick, kDimension);
    c.line(x - kTick / 2, kBottomLine + kTick / 2, x + kTick / 2, kBottomLine - kTick / 2, kDimension);
    line_end = x + kTick;
  }
  c.line(kLeft - kTick, kBottomLine, line_end, kBottomLine, kDimension);
}

void frmKatalogKci::arrangeSplit() {
  if (!cmbVolbaU.enabled()) return;
  const bool transparent_entered = cmbVolbaU.listIndex() == 0;
  txtNumberLOP[4].setEnabled(transparent_entered);
  lblLOP[4].setEnabled(transparent_entered);
  txtNumberLOP[5].setEnabled(!transparent_entered);
  lblLOP[5].setEnabled(!transparent_entered);
  hideMarkerOf(txtNumberLOP[transparent_entered ? 5 : 4]);  // the derived part has no limit marker
  showListFrames();
}

// A section with one part only has its U-value as that part's: the choice of the part whose U is
// given goes, and the part's field takes the section's U; with both parts the choice is the user's.
void frmKatalogKci::ArrangePartAreas() {
  const float at = number(txtNumberLOP[2]), ao = number(txtNumberLOP[3]);
  const auto lock = [this](int part, bool copy) {
    vbf::TextBox& box = txtNumberLOP[part];
    box.setText(copy ? txtNumberLOP[0].text() : std::string());
    box.setEnabled(false);
    hideMarkerOf(box);
    lblLOP[part].setEnabled(false);
  };
  const bool both = at > 0 && ao > 0;
  if (!both) cmbVolbaU.setListIndex(!(at > 0) && ao > 0 ? 1 : 0);
  cmbVolbaU.setEnabled(both);
  lblLOPHead[1].setEnabled(both);
  if (!(at > 0) && ao > 0) {
    lock(5, true);
  } else if (!(ao > 0) && at > 0) {
    lock(4, true);
  } else if (!both) {
    lock(4, false);
    lock(5, false);
  } else {
    const int entered = cmbVolbaU.listIndex() == 0 ? 4 : 5;
    txtNumberLOP[entered].setEnabled(true);
    lblLOP[entered].setEnabled(true);
  }
  showListFrames();
}

// The standard catalogue's record shows greyed: the fields, their captions and the frames of the
// window's and curtain wall's groups. The note stays readable (locked, not disabled); the fields
// inside the frames keep their own states, which the frame overrides.
void frmKatalogKci::setEditorInputsEnabled(bool on) {
  std::vector<vbf::Control*> inputs{&txtNazev, &Label23[0], &lblTypZadaniNK, &txtU, &lblU, &lblUUnit, &lblTypKce,
                                    &lblUsporadani, &lblZadaniU, &lblPocetSkel, &lblTypPokoveni,
                                    &Frame9, &Frame14, &Frame10, &Frame11};
  for (int k : lblLayerHead.indexes()) inputs.push_back(&lblLayerHead[k]);
  for (int k : lblLayerUnit.indexes()) inputs.push_back(&lblLayerUnit[k]);
  for (int k : txtNumberNK.indexes()) inputs.push_back(&txtNumberNK[k]);
  for (int k : lblNK.indexes()) inputs.push_back(&lblNK[k]);
  for (int i = 0; i < common::records::kCatalogueLayers; ++i)
    for (vbf::Control* c : std::initializer_list<vbf::Control*>{&txtJmeno[i], &txtD[i], &txtLambda[i], &txtC[i],
                                                                &txtRo[i], &txtMi[i]})
      inputs.push_back(c);
  // The window's own fields and its component inputs (on a page of their own here, not in a frame).
  for (int k : {20, 21, 22, 0, 1, 19, 11, 3, 4, 5, 6, 7, 8, 13, 14, 15, 16}) {
    inputs.push_back(&txtNumber[k]);
    inputs.push_back(&lblNumber[k]);
  }
  for (int k : txtNumberLOP.indexes()) {
    if (txtNumberLOP[k].container() != &SSTab1) continue;  // the main parameters go with their frame
    inputs.push_back(&txtNumberLOP[k]);
    inputs.push_back(&lblLOP[k]);
  }
  for (int k : {2, 3, 7, 8}) inputs.push_back(&lblLOPHead[k]);  // the grid counts, the panes and coating
  for (vbf::Control* c : inputs) c->setEnabled(on);
}

void frmKatalogKci::SetEditorReadOnly() {
  for (vbf::Control* c : controls()) {
    if (c->container() == &SSTab2 || c == &SSTab2 || c == &TreeView1 || c == &TreeView2) continue;
    if (auto* box = dynamic_cast<vbf::TextBox*>(c); box && box != &txtFB && box != &txtVyslStav) box->setLocked(true);
    // The kind list belongs to the add, copy and save commands; the one-item method list is never greyed.
    if (c == &cmbTypKonstrukce || c == &cmbTypVypoctu) continue;
    if (dynamic_cast<vbf::ComboBox*>(c) || dynamic_cast<vbf::CheckBox*>(c) || dynamic_cast<vbf::OptionButton*>(c))
      if (c != &chkShow && c != &optPouzit) c->setEnabled(false);
  }
  cmdImport.setVisible(false);
  cmdHestu.setEnabled(false);
  setEditorInputsEnabled(false);
  hideEditorMarkers();
  for (int i = 0; i < common::records::kCatalogueLayers; ++i) {
    cmdKatalog[i].setEnabled(false);
    cmdLa[i].setEnabled(false);
  }
  showListFrames();
}

void frmKatalogKci::SetEditorEditable() {
  for (vbf::Control* c : controls()) {
    if (auto* box = dynamic_cast<vbf::TextBox*>(c)) box->setLocked(false);
    if (c == &cmbTypKonstrukce || c == &cmbTypVypoctu) continue;
    if (dynamic_cast<vbf::ComboBox*>(c) || dynamic_cast<vbf::CheckBox*>(c) || dynamic_cast<vbf::OptionButton*>(c))
      c->setEnabled(true);
  }
  cmbTypKonstrukce.setEnabled(adding_);
  cmdHestu.setEnabled(true);
  setEditorInputsEnabled(true);  // the rules below take back what other inputs keep unavailable
  for (int i = 0; i < common::records::kCatalogueLayers; ++i) {
    cmdKatalog[i].setEnabled(true);
    cmdLa[i].setEnabled(true);
  }
  for (int i = 0; i < common::records::kCatalogueLayers; ++i) chkU[i].setEnabled(chkVrstva[i].value() == 1);
  arrangeWindowInput();
  arrangeWallInput();
  applyCheckBoxStates();
  applyDivisionStates();
  showListFrames();
}

// --- U-values -------------------------------------------------------------------------------------

void frmKatalogKci::UpdateOpaqueU() {
  if (cmbTypZadaniNK.listIndex() != 0 || positioning_) return;
  std::array<OpaqueLayer, 15> layers{};
  for (int i = 0; i < common::records::kCatalogueLayers; ++i)
    layers[static_cast<std::size_t>(i)] = {chkVrstva[i].value() == 1, chkU[i].value() == 1, number(txtD[i]),
                                           number(txtLambda[i])};
  const float u = OpaqueU(layers, number(txtNumberNK[0]), number(txtNumberNK[1]), number(txtNumberNK[2]));
  if (!std::isfinite(u)) return;
  setNumber(txtU, u, "##0.000");
  lblUResult.setCaption("U = " + txtU.text() + std::string(texts::kUnit));
}

// The glazing bars can be counted only when there are any, and one sash without bars has one glazing.
void frmKatalogKci::applyDivisionStates() {
  int sashes = 0;
  for (int i = 3; i >= 0; --i)
    if (optWIn[i].value()) sashes = i + 1;
  if (sashes == 0) return;
  const bool bars = chkPoutec.value() != 0;
  lblPoutec.setEnabled(bars);
  cmbPoutec.setEnabled(bars && ownShown());
  chkDruhaVypln.setEnabled(!(sashes == 1 && !bars) && ownShown());
}

void frmKatalogKci::ShowWindowScheme() {
  platform::draw::Canvas& c = picSchema.canvas();
  c.cls();
  int sashes = 0;
  for (int i = 3; i >= 0; --i)
    if (optWIn[i].value()) sashes = i + 1;
  if (sashes > 0) {
    const bool bars = chkPoutec.value() != 0;
    const int count = !bars ? 0 : cmbPoutec.listIndex() == 0 ? 1 : cmbPoutec.listIndex() == 1 ? 2 : 3;
    if (sashes == 1 && !bars) chkDruhaVypln.setValue(0);
    applyDivisionStates();
    // The frame, the sashes side by side, the glazing bars across each sash.
    constexpr platform::draw::Color kLine = platform::draw::rgb(0, 0, 0);
    c.scale(0, 0, 100, 100);
    c.box(6, 6, 94, 94, kLine);
    const double width = 88.0 / sashes;
    for (int s = 0; s < sashes; ++s) {
      const double left = 6 + s * width;
      c.box(left + 3, 9, left + width - 3, 91, kLine);
      for (int b = 1; b <= count; ++b) {
        const double y = 9 + 82.0 * b / (count + 1);
        c.line(left + 3, y, left + width - 3, y, kLine);
      }
    }
  }
  if (ownShown() && !positioning_) {
    txtNumber[20].setText("");
    lblUst.setCaption("");
  }
  showListFrames();
}

void frmKatalogKci::ComputeWindowGeometry() {
  if (!ownShown() || positioning_) return;
  WindowFrameInput in;
  in.width = number(txtNumber[0]);
  in.height = number(txtNumber[1]);
  in.frame = number(txtNumber[2]);
  in.share = chkProcento.value() == 1;
  in.standard = chkStand.value() == 1;
  in.type = -1;
  in.sashes = 4;
  for (int i = 3; i >= 0; --i) {
    if (optTyp[i].value()) in.type = i;
    if (optWIn[i].value()) in.sashes = i + 1;
  }
  in.horizontal_members = HorizontalMembers(chkPoutec.value() == 1, cmbPoutec.listIndex());
  in.second_type = chkDruhaVypln.value() == 1;
  in.second_is_panel = chkPlnaVypln.value() == 1 && chkPlnaVypln.enabled() && chkDruhaVypln.enabled();
  in.second_area = number(txtNumber[13]);
  const WindowGeometry g = constructions::ComputeWindowGeometry(in);
  if (!std::isfinite(g.glazing_area + g.frame_area + g.glazing_perimeter + g.mean_frame_width)) return;
  // A negative area or length is shown as "0"; the glazing left beside a dropped second type as it is.
  const auto area = [this](vbf::TextBox& box, float value) {
    if (value < 0) box.setText("0");
    else setNumber(box, value, "###0.00#");
  };
  if (g.drop_second_type) setNumber(txtNumber[3], g.glazing_area, "###0.00#");
  else area(txtNumber[3], g.glazing_area);
  if (g.drop_second_type) {
    chkDruhaVypln.setValue(0);
    txtNumber[13].setText("");
  }
  area(txtNumber[5], g.frame_area);
  area(txtNumber[7], g.glazing_perimeter);
  meanFrameWidth_ = g.mean_frame_width;
  lblSirka.setCaption(common::str(20243) + " " + common::FormatPattern(g.mean_frame_width * 1000, "###0", '.') + " mm");
  // The glazed share as the boxes stand after the geometry was written: a dropped second type is
  // cleared by now, and Ag2 is read again.
  if (cmbZadaniU.listIndex() == 0) {
    const float whole = in.width * in.height;
    if (whole > 0) WriteGlazingCorrectionFactor(whole, g.frame_area);
    else setNumber(txtNumber[19], 0.7f, "0.0");
  }
}

bool frmKatalogKci::BalanceWindowAreas(bool second) {
  if (!ownShown() || positioning_ || cmbZadaniU.listIndex() != 0) return true;
  const float w = number(txtNumber[0]), h = number(txtNumber[1]);
  if (w == 0 || h == 0) return false;
  const float whole = w * h;
  const bool second_type = chkDruhaVypln.value() == 1 && chkDruhaVypln.enabled();
  float af = 0;
  if (!second) {
    af = std::max(0.0f, whole - number(txtNumber[3]) - (second_type ? number(txtNumber[13]) : 0.0f));
    setNumber(txtNumber[5], af, "###0.00#");
  } else {
    float ag = number(txtNumber[3]), ag2 = number(txtNumber[13]);
    if (chkProcento.value() != 0) {
      ag = whole - number(txtNumber[5]) - ag2;
      if (ag >= 0) setNumber(txtNumber[3], ag, "###0.00#");
      else txtNumber[13].setText("");
    } else {
      const common::GlazingAreaShares shares = common::ShareAreaWithSecondGlazing(whole, ag, ag2);
      if (shares.second_glazing_changed) setNumber(txtNumber[13], static_cast<float>(shares.second_glazing), "###0.00#");
      if (shares.glazing_changed) setNumber(txtNumber[3], static_cast<float>(shares.glazing), "###0.00#");
      setNumber(txtNumber[5], static_cast<float>(shares.frame), "###0.00#");
    }
    af = number(txtNumber[5]);
  }
  WriteGlazingCorrectionFactor(whole, af);
  return true;
}

void frmKatalogKci::WriteGlazingCorrectionFactor(float whole, float af) {
  const bool panel = chkPlnaVypln.value() == 1 && chkDruhaVypln.value() == 1 && chkPlnaVypln.enabled() &&
                     chkDruhaVypln.enabled();
  const std::optional<float> fg = GlazingCorrectionFactor(whole, af, panel, number(txtNumber[13]));
  if (fg) setNumber(txtNumber[19], *fg, "##0.00");
  else setNumber(txtNumber[19], 0.7f, "0.0");
}

// The mean visible frame width b from the frame area, the smaller root of
// 2nk b^2 - (kW + 2nH) b + Af = 0 (B / 4nk when the roots are not real).
void frmKatalogKci::DeriveMeanFrameWidth() {
  const float h = number(txtNumber[1]), w = number(txtNumber[0]), af = number(txtNumber[5]);
  int n = 4;
  for (int i = 2; i >= 0; --i)
    if (optWIn[i].value()) n = i + 1;
  const float nk = static_cast<float>(n * HorizontalMembers(chkPoutec.value() != 0, cmbPoutec.listIndex()));
  const float k = nk / static_cast<float>(n);
  const float big_b = 2.0f * static_cast<float>(n) * h + k * w;
  const float d = big_b * big_b - 8.0f * nk * af;
  const float b = std::fabs(d >= 0 ? (big_b - std::sqrt(d)) / (4.0f * nk) : big_b / (4.0f * nk));
  meanFrameWidth_ = b;
  lblSirka.setCaption(common::str(20243) + " " + common::FormatPattern(b * 1000, "###0", '.') + " mm");
}

void frmKatalogKci::ComputeWindowU() {
  if (positioning_) return;
  WindowComponents c;
  c.width = number(txtNumber[0]);
  c.height = number(txtNumber[1]);
  c.ag = number(txtNumber[3]);
  c.ug = number(txtNumber[4]);
  if (chkDruhaVypln.value() == 1) {
    c.ag2 = number(txtNumber[13]);
    c.ug2 = number(txtNumber[14]);
  }
  c.af = number(txtNumber[5]);
  c.uf = number(txtNumber[6]);
  c.lg = number(txtNumber[7]);
  c.psi = number(txtNumber[8]);
  if (chkParapet.value() == 1) {
    c.lg2 = number(txtNumber[15]);
    c.psi2 = number(txtNumber[16]);
  }
  c.slope = number(txtNumber[11]);
  const int mode = cmbZadaniU.listIndex();
  if (mode != 0) {
    lblUst.setCaption(txtNumber[20].text() + " W/m2K");
    return;
  }
  if (ownShown())
    if (const auto uw = WindowUForDimensions(c)) setNumber(txtNumber[20], *uw, "######0.00");
  showStandardSizeU();
}

void frmKatalogKci::showStandardSizeU() {
  if (cmbZadaniU.listIndex() != 0) {
    lblUst.setCaption(txtNumber[20].text() + " W/m2K");
    return;
  }
  WindowComponents c;
  c.ag = number(txtNumber[3]), c.ug = number(txtNumber[4]), c.uf = number(txtNumber[6]);
  c.lg = number(txtNumber[7]), c.psi = number(txtNumber[8]);
  StandardWindowInput s;
  s.type = -1;
  for (int i = 3; i >= 0; --i)
    if (optTyp[i].value()) s.type = i;
  s.frame = number(txtNumber[2]);
  s.share = chkProcento.value() == 1;
  s.mean_frame_width = meanFrameWidth_;
  s.second_type = chkDruhaVypln.value() == 1;
  s.varying_psi = chkParapet.value() == 1;
  s.components = c;
  s.components.ag2 = number(txtNumber[13]);
  s.components.ug2 = number(txtNumber[14]);
  s.components.lg2 = number(txtNumber[15]);
  s.components.psi2 = number(txtNumber[16]);
  lblUst.setCaption(common::FormatPattern(StandardSizeWindowU(s), "######0.00", state_.decimalSeparator()) + " W/m2K");
}

void frmKatalogKci::ComputeCurtainWallU() {
  if (positioning_ || recomputing_ || cmbZadaniU_LOP.listIndex() != 0) return;
  if (!adding_) {
    // The stored method decides, not the list: a record without one, or stored as entered directly,
    // keeps the values it holds.
    const platform::db::Value method = storedValue("TypZadaniUcw");
    if (platform::db::is_null(method) ||
        platform::text::trim_blanks(platform::db::to_text(method)) == texts::kWallInput[1])
      return;
  }
  CurtainWallInput in;
  in.columns = std::max(0, cmbPocetSloupku.listIndex()) + 1;
  in.rows_choice = cmbPocetPricniku.listIndex();
  for (int i = 0; i < 3; ++i) {
    in.heights[static_cast<std::size_t>(i)] = number(txtNumberLOP[22 + i]);
    in.widths[static_cast<std::size_t>(i)] = number(txtNumberLOP[25 + i]);
  }
  for (int k = 0; k <= 8; ++k) in.cells[static_cast<std::size_t>(k)] = static_cast<Infill>(std::max(0, cmbTyp[k].listIndex()));
  in.bm = number(txtNumberLOP[8]), in.bt = number(txtNumberLOP[9]), in.bf = number(txtNumberLOP[10]);
  in.um = number(txtNumberLOP[11]), in.ut = number(txtNumberLOP[12]), in.uf = number(txtNumberLOP[13]);
  in.ug = number(txtNumberLOP[14]), in.up = number(txtNumberLOP[15]);
  in.psi_g = number(txtNumberLOP[16]), in.psi_gf = number(txtNumberLOP[19]);
  in.psi_f = number(txtNumberLOP[20]), in.psi_p = number(txtNumberLOP[21]);
  in.slope = number(txtNumberLOP[1]);
  const CurtainWallResult r = CurtainWallU(in);
  if (r.fault) return;
  recomputing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{recomputing_};
  if (r.failed) {
    for (int k : {2, 3, 7, 5, 4, 0, 28}) setNumber(txtNumberLOP[k], 0, "###0.00##");
    return;
  }
  setNumber(txtNumberLOP[2], r.transparent_area, "0.00");
  setNumber(txtNumberLOP[3], r.opaque_area, "0.00");
  setNumber(txtNumberLOP[7], r.fg, "0.00");
  setNumber(txtNumberLOP[0], r.u, "###0.000");
  if (r.opaque_u) setNumber(txtNumberLOP[5], *r.opaque_u, "##0.000");
  if (r.split_choice >= 0) {
    recomputing_ = false;  // the split follows the section's U
    if (cmbVolbaU.listIndex() == r.split_choice) {
      SplitCurtainWallU();
    } else {
      cmbVolbaU.setListIndex(r.split_choice);
    }
    recomputing_ = true;
  } else {
    setNumber(txtNumberLOP[4], 0, "###0.00##");
    setNumber(txtNumberLOP[5], 0, "###0.00##");
  }
  setNumber(txtNumberLOP[28], r.width, "###0.00##");
}

void frmKatalogKci::SplitCurtainWallU() {
  if (positioning_ || recomputing_) return;
  recomputing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{recomputing_};
  const float at = number(txtNumberLOP[2]), ao = number(txtNumberLOP[3]), u = number(txtNumberLOP[0]);
  txtNumberLOP[4].setBackColor(kWindowBackground);
  txtNumberLOP[5].setBackColor(kWindowBackground);
  if (!(at > 0 && ao > 0 && u > 0)) {
    const std::string zero = common::FormatPattern(0, "###0.00##", state_.decimalSeparator());
    if (at > 0 && u >= 0) {
      txtNumberLOP[4].setText(txtNumberLOP[0].text());
      txtNumberLOP[5].setText(zero);
    } else if (ao > 0 && u >= 0) {
      txtNumberLOP[4].setText(zero);
      txtNumberLOP[5].setText(txtNumberLOP[0].text());
    } else {
      txtNumberLOP[4].setText(zero);
      txtNumberLOP[5].setText(zero);
    }
    return;
  }
  const int choice = cmbVolbaU.listIndex() == 0 ? 0 : 1;
  vbf::TextBox& entered = txtNumberLOP[choice == 0 ? 4 : 5];
  vbf::TextBox& derived = txtNumberLOP[choice == 0 ? 5 : 4];
  setNumber(derived, 0, "###0.00##");
  if (const auto part = SplitCurtainWallPart(u, at, ao, number(entered), choice)) {
    setNumber(derived, *part, "##0.000");
    if (*part <= 0) derived.setBackColor(kRed);
  }
}

}  // namespace constructions
