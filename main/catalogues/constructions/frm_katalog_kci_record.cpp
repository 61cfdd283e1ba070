// frm_katalog_kci_record.cpp: the row and the editor: the display of the current row in the panel of
// its kind (a stored choice text selects its entry, any other text the list's fallback; empty numbers
// show their defaults), the editor as a record (what a new row stores, what a copy carries, what a page
// takes), the defaults of a new construction and the use button.
#include <algorithm>

#include "common/number_format.h"
#include "common/number_text.h"
#include "main/catalogues/constructions/composition_columns.h"
#include "main/catalogues/constructions/construction_texts.h"
#include "main/catalogues/constructions/frm_katalog_kci.h"
#include "platform/text/fixed_text.h"

namespace constructions {

using common::records::CatalogueColumnKind;
using common::records::CatalogueConstructionKind;

namespace {

std::string Trimmed(const std::string& text) { return std::string(platform::text::trim_blanks(text)); }

bool Ticked(const std::string& text) { return Trimmed(text) == "1" || Trimmed(text) == "-1"; }

// Restores the positioning mark when the display ends, also by an exception.
class Positioning {
 public:
  explicit Positioning(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~Positioning() { flag_ = was_; }
  Positioning(const Positioning&) = delete;
  Positioning& operator=(const Positioning&) = delete;

 private:
  bool& flag_;
  bool was_;
};

}  // namespace

void frmKatalogKci::showColumns(const KindColumns& columns, const ValueSource& value) {
  const char sep = state_.decimalSeparator();
  for (const ChoiceColumn& c : columns.choices) {
    const auto stored = value(c.column);
    if (!stored) continue;
    const std::string t = Trimmed(*stored);
    int index = c.fallback;
    for (int i = 0; i < c.count; ++i)
      if (c.texts[i] == t) {
        index = i;
        break;
      }
    c.list->setListIndex(index);
  }
  for (const FlagColumn& f : columns.flags) {
    const auto stored = value(f.column);
    if (!stored) continue;
    f.box->setValue(f.inverted ? !common::records::CatalogueLayerLeftOut(*stored) : Ticked(*stored));
  }
  for (const TextColumn& c : columns.texts) {
    auto stored = value(c.column);
    if (!stored) continue;
    if (!c.empty_default.empty() && Trimmed(*stored).empty())
      stored = common::SingleText(common::TextToNumber(c.empty_default, '.'), sep);
    c.box->setText(*stored);
  }
}

void frmKatalogKci::showValues(const ValueSource& value) {
  const Positioning positioning(positioning_);
  if (const auto name = value("Nazev")) txtNazev.setText(*name);
  if (const auto kind = value("TypKce")) {
    const CatalogueConstructionKind k = common::records::ConstructionKindOf(*kind, Ticked(value("Okno").value_or("")));
    cmbTypKonstrukce.setListIndex(static_cast<int>(k));
  }
  showKindPanel();
  if (const auto note = value("Poznamka")) tNotes.setText(*note);
  switch (shownKind()) {
    case CatalogueConstructionKind::Opaque:
      showColumns(opaque_, value);
      arrangeOpaqueInput();
      for (int i = 0; i < common::records::kCatalogueLayers; ++i)
        chkU[i].setEnabled(chkVrstva[i].value() == 1 && ownShown());
      lblUResult.setCaption("U = " + txtU.text() + std::string(texts::kUnit));
      break;
    case CatalogueConstructionKind::Window: {
      showColumns(window_, value);
      // An empty g: an opaque panel ("plné" in the name) lets no sun through.
      if (const auto g = value("gW"); g && Trimmed(*g).empty())
        txtNumber[21].setText(txtNazev.text().find("plné") != std::string::npos
                                  ? "0"
                                  : common::SingleText(0.5f, state_.decimalSeparator()));
      arrangeWindowInput();
      // The component data are the record's own in every entry mode: a switch to the detailed entry
      // starts from them, not from the construction shown before.
      showColumns(windowDetailed_, value);
      for (auto [group, column] : {std::pair{&optWIn, "PocetKridel"}, {&optTyp, "StandTypW"}}) {
        const auto stored = value(column);
        if (!stored) continue;
        int chosen = 0;
        for (int i = 0; i < 4; ++i)
          if (Trimmed(*stored) == std::to_string(i + 1)) chosen = i;
        (*group)[chosen].setValue(true);
      }
      ShowWindowScheme();
      // The frame field after the share box, which puts its own default in.
      if (const auto frame = value("SirkaRamuW")) txtNumber[2].setText(*frame);
      break;
    }
    case CatalogueConstructionKind::CurtainWall:
      showColumns(wall_, value);
      showColumns(wallDetailed_, value);
      arrangeWallInput();
      break;
  }
  setUseButton();
}

void frmKatalogKci::ShowCatalogueRecord() {
  const char sep = state_.decimalSeparator();
  showValues([this, sep](const std::string& column) -> std::optional<std::string> {
    const std::string stored = storedText(column);
    if (common::records::ConstructionCatalogueColumnKind(column) != CatalogueColumnKind::Number ||
        Trimmed(stored).empty())
      return stored;
    return common::SingleText(common::TextToNumber(stored, '.'), sep);
  });
  if (shownKind() == CatalogueConstructionKind::Window) showStandardSizeU();
  applyCheckBoxStates();
  if (!ownShown()) SetEditorReadOnly();
}

void frmKatalogKci::RestoreEditorSnapshot(const EditorRecord& snapshot) {
  showValues([&snapshot](const std::string& column) -> std::optional<std::string> {
    const auto it = snapshot.find(column);
    if (it == snapshot.end()) return std::nullopt;
    return it->second;
  });
}

void frmKatalogKci::TakeIntoEditor(const EditorRecord& values) {
  RestoreEditorSnapshot(values);
  // What arrives is an edit of the own row, as if typed: mirrored and the U brought up to date.
  EditorToRecord();
  if (shownKind() == CatalogueConstructionKind::Opaque) UpdateOpaqueU();
  // A window's frame area arrives after its frame datum: the mean frame width follows that area, and
  // the standard size's U is the one of the data taken, not of the row shown before. A window or
  // curtain wall entered by its components gets the U those components give, as typing them would;
  // a U that arrived with them (the page may show one computed otherwise, or none) does not stand.
  if (shownKind() == CatalogueConstructionKind::Window) {
    if (ownShown() && cmbZadaniU.listIndex() == 0) {
      DeriveMeanFrameWidth();
      txtNumber[20].setText("");
      ComputeWindowU();
    } else {
      showStandardSizeU();
    }
  }
  if (shownKind() == CatalogueConstructionKind::CurtainWall) ComputeCurtainWallU();
}

void frmKatalogKci::ImportComposition() {
  if (!ownShown()) return;
  const auto c = compositionimport::ChooseComposition(runtime(), state_);
  // The chooser's answer "nothing chosen" is this text; a construction listed by exactly it is not taken.
  if (!c || platform::text::trim_blanks(c->name) == "szx548665as") return;
  TakeIntoEditor(CompositionColumns(*c, state_.decimalSeparator()));
}

void frmKatalogKci::addColumns(const KindColumns& columns, EditorRecord& record) const {
  for (const ChoiceColumn& c : columns.choices)
    if (c.list->listIndex() >= 0) record[c.column] = c.list->text();
  // An inverted flag counts every state but cleared as ticked (a greyed box included).
  for (const FlagColumn& f : columns.flags)
    record[f.column] = (f.inverted ? f.box->value() == 0 : f.box->value() == 1) ? "1" : "0";
  for (const TextColumn& c : columns.texts) record[c.column] = c.box->text();
}

EditorRecord frmKatalogKci::editorRecord() const {
  EditorRecord record;
  record["Nazev"] = txtNazev.text();
  record["Poznamka"] = tNotes.text();
  if (cmbTypKonstrukce.listIndex() < 0) return record;
  record["TypKce"] = cmbTypKonstrukce.text();
  switch (shownKind()) {
    case CatalogueConstructionKind::Opaque:
      addColumns(opaque_, record);
      break;
    case CatalogueConstructionKind::Window:
      addColumns(window_, record);
      if (cmbZadaniU.listIndex() == 0) {
        addColumns(windowDetailed_, record);
        for (int i = 3; i >= 0; --i) {
          if (optWIn[i].value()) record["PocetKridel"] = std::to_string(i + 1);
          if (optTyp[i].value()) record["StandTypW"] = std::to_string(i + 1);
        }
      }
      break;
    case CatalogueConstructionKind::CurtainWall:
      addColumns(wall_, record);
      // Without a choice the wall counts as entered directly, and its U as given for the opaque part.
      if (cmbZadaniU_LOP.listIndex() < 0) record["TypZadaniUcw"] = std::string(texts::kWallInput[1]);
      if (cmbVolbaU.listIndex() < 0) record["VolbaU"] = std::string(texts::kSplit[1]);
      if (cmbZadaniU_LOP.listIndex() == 0) addColumns(wallDetailed_, record);
      break;
  }
  return record;
}

// Number fields are carried over as their value, not their text: a text that does not convert, or an
// empty field, arrives as 0, and more digits than a single-precision number holds are cut. The
// surcharge for thermal bridges belongs to the construction copied from, not to the copy: it starts at 0.
EditorRecord frmKatalogKci::SaveEditorSnapshot() const {
  EditorRecord record = editorRecord();
  record.erase("DeltaU");
  const char sep = state_.decimalSeparator();
  for (auto& [column, text] : record)
    if (common::records::ConstructionCatalogueColumnKind(column) == CatalogueColumnKind::Number)
      text = common::SingleText(common::TextToNumber(text, sep), sep);
  return record;
}

// Every kind's columns as the editor shows them, whichever kind is shown.
EditorRecord frmKatalogKci::editorRecordOfAllKinds() const {
  EditorRecord record = editorRecord();
  for (const KindColumns* columns : {&opaque_, &window_, &windowDetailed_, &wall_, &wallDetailed_})
    addColumns(*columns, record);
  for (int i = 3; i >= 0; --i) {
    if (optWIn[i].value()) record["PocetKridel"] = std::to_string(i + 1);
    if (optTyp[i].value()) record["StandTypW"] = std::to_string(i + 1);
  }
  return record;
}

void frmKatalogKci::EditorToRecord() { storeInRecord(editorRecord()); }

void frmKatalogKci::storeInRecord(const EditorRecord& record) {
  const bool was = positioning_;
  positioning_ = false;
  const char sep = state_.decimalSeparator();
  for (const auto& [column, text] : record) {
    switch (common::records::ConstructionCatalogueColumnKind(column)) {
      case CatalogueColumnKind::Number:
        mirror(column, ColumnNumber(text, sep));
        break;
      case CatalogueColumnKind::Flag:
        mirror(column, static_cast<std::int64_t>(text == "1"));
        break;
      default:
        mirror(column, text);
    }
  }
  positioning_ = was;
}

void frmKatalogKci::ResetEditorDefaults() {
  const char sep = state_.decimalSeparator();
  auto num = [sep](float v) { return common::SingleText(v, sep); };
  EditorRecord d;
  d["TypKce"] = texts::kKinds[0];
  d["Nazev"] = "";
  d["Poznamka"] = "";
  d["TypZadaniNK"] = texts::kOpaqueInput[0];
  for (int i = 0; i < common::records::kCatalogueLayers; ++i) {
    d[common::records::LayerColumn("Chk", i)] = "0";
    d[common::records::LayerColumn("Nazev", i)] = "";
    for (const char* stem : {"D", "Lambda", "C", "Ro", "Mi"}) d[common::records::LayerColumn(stem, i)] = "0";
    d[common::records::LayerColumn("Zahrnout", i)] = "0";
  }
  d["Dvouplast"] = "0";
  d["Rsi"] = num(0.13f), d["Rse"] = num(0.04f), d["DeltaU"] = "0", d["EmisivitaNK"] = num(0.9f);
  d["PohltivostNK"] = num(0.6f), d["U"] = "0";
  d["Charakter"] = texts::kCharacter[0];
  d["Usporadani"] = texts::kArrangement[0];
  showValues([&d](const std::string& column) -> std::optional<std::string> {
    const auto it = d.find(column);
    if (it == d.end()) return std::nullopt;
    return it->second;
  });
  // The layer and resistance handlers bring the summary up to date as the reset clears them: it shows
  // the U of the empty composition. The U field itself starts at 0 until the composition is edited.
  UpdateOpaqueU();
  const Positioning positioning(positioning_);
  txtU.setText("0");
  // The window and curtain-wall fields too: a new row may become either kind.
  cmbZadaniU.setListIndex(0);
  for (auto [k, v] : {std::pair{20, 0.0f}, {21, 0.5f}, {22, 0.9f}, {0, 0.0f}, {1, 0.0f}, {19, 0.7f}, {11, 90.0f}})
    txtNumber[k].setText(num(v));
  chkVlivDopadu.setValue(0);
  cmbPocetSkel.setListIndex(1);
  cmbTypPokoveni.setListIndex(0);
  chkProcento.setValue(useProcForUw_ ? 1 : 0);
  txtNumber[2].setText(common::FormatPattern(useProcForUw_ ? procAfForUw_ : bfForUw_, "###0.00#", sep));
  chkStand.setValue(standProc_ ? 1 : 0);
  optWIn[0].setValue(true);
  chkPoutec.setValue(0);
  cmbPoutec.setListIndex(0);
  optTyp[0].setValue(true);
  txtNumber[3].setText("0");
  txtNumber[4].setText(num(ugForUw_));
  chkDruhaVypln.setValue(0);
  chkPlnaVypln.setValue(0);
  for (int k : {13, 14, 5, 7, 15, 16}) txtNumber[k].setText("0");
  txtNumber[6].setText(num(ufForUw_));
  txtNumber[8].setText(num(psiForUw_));
  chkParapet.setValue(0);
  cmbZadaniU_LOP.setListIndex(0);
  for (auto [k, v] : {std::pair{0, 0.0f}, {1, 90.0f}, {2, 0.0f}, {3, 0.0f}, {28, 0.0f}, {4, 0.0f}, {5, 0.0f},
                      {6, 0.5f}, {7, 0.7f}, {22, 0.0f}, {23, 0.0f}, {24, 0.0f}, {25, 0.0f}, {26, 0.0f}, {27, 0.0f}})
    txtNumberLOP[k].setText(num(v));
  cmbVolbaU.setListIndex(0);
  cmbPocetSloupku.setListIndex(0);
  cmbPocetPricniku.setListIndex(0);
  for (int k = 0; k <= 8; ++k) cmbTyp[k].setListIndex(0);
  const int wall_fields[] = {8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 19, 21};
  for (std::size_t i = 0; i < wallDefaults_.size(); ++i)
    txtNumberLOP[wall_fields[i]].setText(common::FormatPattern(wallDefaults_[i], "###0.00##", sep));
  txtNumberLOP[29].setText(common::FormatPattern(0.9, "###0.00##", sep));
  txtNumberLOP[30].setText(common::FormatPattern(0.9, "###0.00##", sep));
  txtNumberLOP[31].setText(common::FormatPattern(0.6, "0.0", sep));
  chkVlivDopaduLOP.setValue(0);
  cmbPocetSkelLOP.setListIndex(1);
  cmbTypPokoveniLOP.setListIndex(0);
  arrangeWindowInput();
  arrangeWallInput();
}

void frmKatalogKci::setUseButton() {
  const std::string tag = Trimmed(txtFB.text());
  bool usable = false;
  // An empty catalogue shows no construction: the editor's defaults are nothing a page may take.
  if (!adding_ && !hasCurrentRow(shownData())) {
    cmdPouzit.setEnabled(false);
    return;
  }
  switch (shownKind()) {
    case CatalogueConstructionKind::Opaque: usable = tag == "FB5" || tag == "FB22"; break;
    case CatalogueConstructionKind::Window: usable = tag == "FB23_pomVyp" || tag == "FB23"; break;
    case CatalogueConstructionKind::CurtainWall: usable = tag == "FB28"; break;
  }
  cmdPouzit.setEnabled(usable);
}

}  // namespace constructions
