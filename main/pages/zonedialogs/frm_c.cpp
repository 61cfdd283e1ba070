/*
 * Builds a form of four tabs with five layer rows each and turns its entries into one heat
 * capacity. The layer controls sit in flat arrays in which row n of tab g has index 5·g + n, and
 * the wiring and the reading both rely on that. The constructor lays out and wires the controls;
 * Calculate then gathers their contents through Groups, passes them to EffectiveHeatCapacity and
 * writes lblG. Editing an area or a layer's number puts lblG back to "0", so an old result does
 * not stand beside new numbers.
 */
#include "main/pages/zonedialogs/frm_c.h"

#include <string>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "main/calculators/calculator_fields.h"
#include "main/pages/zonedialogs/form_layouts.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace zonedialogs {
namespace {

#define KALORIN_ROWS {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}

constexpr const char* kTabs[] = {"Stěny", "Podlahy/stropy", "Střecha", "Příčky"};
constexpr const char* kAreas[] = {"Celková plocha stěn v zóně:", "Celková plocha podlahy v zóně:",
                                  "Celková plocha střechy v zóně:", "Celková plocha příček v zóně:"};
constexpr const char* kHeadings[] = {"Název vrstvy", "Tloušťka vrstvy [m]", "Tepelná vodivost [W/mK]",
                                     "Měrná tep. kapacita [J/kgK]", "Objem. hmotnost [kg/m3]"};

// Takes the text by value because the separator is replaced in place and the material's own
// strings stay unchanged.
std::string Fixed(std::string text, char separator) {
  common::FixDecimalSeparator(text, separator);
  return text;
}

}  // namespace

frmC::frmC(vbf::Runtime& rt, char separator, MaterialPicker pick)
    : vbf::Form(rt, "frmC"), SSTab1(*this, "SSTab1"), Label1(*this, "Label1", {0, 1, 2, 3, 4}),
      lblA(*this, "lblA", {0, 1, 2, 3}, &SSTab1), lblAUnit(*this, "lblAUnit", {0, 1, 2, 3}, &SSTab1),
      lblSkladby(*this, "lblSkladby", {0, 1, 2, 3}, &SSTab1), lblHlavicka(*this, "lblHlavicka", KALORIN_ROWS, &SSTab1),
      txtA(*this, "txtA", {0, 1, 2, 3}, &SSTab1), chkVrstva(*this, "chkVrstva", KALORIN_ROWS, &SSTab1),
      cmdKatalog(*this, "cmdKatalog", KALORIN_ROWS, &SSTab1), txtJmeno(*this, "txtJmeno", KALORIN_ROWS, &SSTab1),
      txtD(*this, "txtD", KALORIN_ROWS, &SSTab1), txtLa(*this, "txtLa", KALORIN_ROWS, &SSTab1),
      txtC(*this, "txtC", KALORIN_ROWS, &SSTab1), txtRo(*this, "txtRo", KALORIN_ROWS, &SSTab1), lblG(*this, "lblG"),
      cmdVypocitat(*this, "cmdVypocitat"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      separator_(separator), pick_(std::move(pick)) {
  SSTab1.setTabs(4);
  vbf::applyLayout(*this, kDetailedCapacityLayout);
  setCaption("Efektivní vnitřní tepelná kapacita");
  Label1[0].setCaption("Tento pomocný výpočet umožňuje stanovit efektivní vnitřní tepelnou kapacitu zóny podle čl. "
                       "6.6.9 v EN ISO 52016-1 (detailní metoda) s využitím postupů EN ISO 13786.");
  Label1[1].setCaption(
      "Pomocný výpočet zahrnuje pouze vliv nejdůležitějších konstrukcí v zóně. Pro každou konstrukci se navíc "
      "uplatňuje pouze pět nejvýznamnějších vrstev s nejvyšším součinem měrného tepla a objemové hmotnosti (beton, "
      "zdivo apod.). Pokud je v zóně více významných konstrukcí, je nutné efektivní tepelnou kapacitu vypočítat ručně "
      "dle EN ISO 13786.");
  Label1[2].setCaption("Zadávají se kompletní skladby konstrukcí v plných tloušťkách vrstev. Program sám zajistí "
                       "splnění podmínek pro započítání tlouštěk vrstev, přičemž za tepelně izolační vrstvu považuje "
                       "vrstvu s nejvyšším tepelným odporem.");
  Label1[3].setCaption("Výsledná tepelná kapacita:");
  Label1[4].setCaption("MJ/K");
  for (int g = 0; g < 4; ++g) {
    SSTab1.setTabCaption(g, kTabs[g]);
    lblA[g].setCaption(kAreas[g]);
    lblAUnit[g].setCaption("m2");
    lblSkladby[g].setCaption("Skladby konstrukcí (od interiéru):");
    // The heading of column col on tab g has index 5·g + col, for example 13 for the fourth column
    // of the third tab.
    for (int col = 0; col < 5; ++col) lblHlavicka[5 * g + col].setCaption(kHeadings[col]);
    calculators::WireNumberField(rt.host(), txtA[g], separator_,
                                 {true, [this](float v) { return common::FormatNumberMask(v, "#####0.0##", separator_); }});
    txtA[g].Change += [this] { lblG.setCaption("0"); };
  }
  for (int k = 0; k < 20; ++k) wireRow(k);
  for (int g = 0; g < 4; ++g) wireRing(g);
  SSTab1.setTab(0);
  lblG.setCaption("0");
  lblG.setAlignment(1);
  cmdVypocitat.setCaption("Vypočítat");
  cmdOK.setCaption("OK (použít)");
  cmdZrusit.setCaption("Storno");
  cmdVypocitat.Click += [this] { Calculate(); };
  calculators::WireResultButtons(*this, cmdOK, cmdZrusit, lblG);  // the close box as "Storno"
}

void frmC::wireRow(int k) {
  vbf::Host& host = runtime().host();
  // The ampersand makes the digit an access key, and the digits start again on each tab: row 13 is
  // the fourth row of its tab and shows 4.
  chkVrstva[k].setCaption("&" + std::to_string(k % 5 + 1));
  chkVrstva[k].Click += [this, k] { showRowColours(k); };
  cmdKatalog[k].setCaption("?");
  vbf::SetFlatBorder(cmdKatalog[k]);
  cmdKatalog[k].Click += [this, k] { TakeFromCatalogue(k); };
  calculators::SelectAllOnFocus(txtJmeno[k]);
  // Setting key to 0 swallows the keystroke. A comma is refused with a beep, Enter silently, since
  // wireRing uses Enter to move on.
  txtJmeno[k].KeyPress += [&host](int& key) {
    if (key == ',') {
      host.beep();
      key = 0;
    } else if (key == vbf::key::Return) {
      key = 0;
    }
  };
  txtJmeno[k].LostFocus += [this, k] {
    const std::string trimmed(platform::text::trim_blanks(txtJmeno[k].text()));
    if (trimmed != txtJmeno[k].text()) txtJmeno[k].setText(trimmed);
  };
  const char sep = separator_;
  // Thickness is capped at 10 m, so an entry of 12.5 is formatted as 10.
  calculators::WireNumberField(host, txtD[k], sep, {true, [sep](float v) {
                                 return common::FormatNumberMask(v >= 10 ? 10.0f : v, "0.0000#", sep);
                               }});
  // Zero or a negative conductivity is replaced by 1, since a layer's thermal resistance is its
  // thickness divided by this number.
  calculators::WireNumberField(host, txtLa[k], sep, {true, [sep](float v) {
                                 return common::FormatNumberMask(v <= 0 ? 1.0f : v, "0.0000#", sep);
                               }});
  for (vbf::TextBox* box : {&txtC[k], &txtRo[k]})
    calculators::WireNumberField(host, *box, sep, {true, [sep](float v) { return common::FormatNumberMask(v, "####0.0###", sep); }});
  // The name box is left out: Groups does not pass the name on, so it has no effect on the result.
  for (vbf::TextBox* box : {&txtD[k], &txtLa[k], &txtC[k], &txtRo[k]}) box->Change += [this] { lblG.setCaption("0"); };
  // No click has happened yet, so the row gets its first colours here.
  showRowColours(k);
}

// Enter forward and Ctrl+Left back along the group's area and its rows' fields.
void frmC::wireRing(int g) {
  // The ring holds 31 controls: the area and six for each of the five rows. The catalogue buttons
  // are not part of it.
  std::vector<vbf::Control*> ring{&txtA[g]};
  for (int n = 0; n < 5; ++n) {
    const int k = 5 * g + n;
    // The list's type is spelled out because check box and text box pointers would not deduce to
    // one type.
    for (vbf::Control* c : std::initializer_list<vbf::Control*>{&chkVrstva[k], &txtJmeno[k], &txtD[k], &txtLa[k], &txtC[k], &txtRo[k]})
      ring.push_back(c);
  }
  // The modulo closes the ring: after index 30 comes 0, and before 0 comes (0 + 31 - 1) % 31 = 30.
  // Adding the size first keeps the unsigned index from wrapping below zero.
  for (std::size_t i = 0; i < ring.size(); ++i)
    calculators::WireFocusWalk(*ring[i], *ring[(i + 1) % ring.size()], *ring[(i + ring.size() - 1) % ring.size()]);
}

void frmC::showRowColours(int k) {
  // The same test for 1 as in Groups, so the colour shows which layers are passed on as counted.
  const vbf::Color colour = chkVrstva[k].value() == 1 ? calculators::kIncludedRowColor : calculators::kExcludedRowColor;
  for (vbf::TextBox* box : {&txtJmeno[k], &txtD[k], &txtLa[k], &txtC[k], &txtRo[k]}) box->setBackColor(colour);
}

float frmC::number(const vbf::TextBox& box) const { return common::TextToNumber(box.text(), separator_); }

// Reads the boxes afresh on each call. An unchecked layer keeps its place and its numbers and is
// only flagged false, so the order from the interior is preserved.
std::array<CapacityGroup, 4> frmC::Groups() const {
  std::array<CapacityGroup, 4> groups;
  for (int g = 0; g < 4; ++g) {
    CapacityGroup& group = groups[static_cast<std::size_t>(g)];
    group.area = number(txtA[g]);
    for (int n = 0; n < 5; ++n) {
      const int k = 5 * g + n;
      group.layers[static_cast<std::size_t>(n)] = {chkVrstva[k].value() == 1, number(txtD[k]), number(txtLa[k]),
                                                   number(txtC[k]), number(txtRo[k])};
    }
  }
  return groups;
}

void frmC::Calculate() {
  lblG.setCaption(common::FormatNumberMask(EffectiveHeatCapacity(Groups()), "#############0.0#", separator_));
}

void frmC::TakeFromCatalogue(int row) {
  // Starts as true only when no picker was supplied, and the message is then shown here. Otherwise
  // it goes in as false and the picker may set it by reference; a picker that returns no material
  // leaves the row's texts as they were.
  bool refused = !pick_;
  if (refused) {
    runtime().host().beep();
    runtime().host().msgBox("Katalog materiálů VIVUR32.MDB není ve zvoleném adresáři!\r\nKatalog nelze zobrazit.",
                            vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, "Upozornění");
  } else if (const auto material = pick_(refused)) {
    txtJmeno[row].setText(material->name);
    // The thickness arrives as a float and is turned into text first; the next three are texts
    // already. Fixed gives them the form's separator, with which number() reads them back.
    txtD[row].setText(Fixed(common::PlainNumberText(material->thickness, separator_), separator_));
    txtLa[row].setText(Fixed(material->lambda, separator_));
    txtC[row].setText(Fixed(material->cp, separator_));
    txtRo[row].setText(Fixed(material->rho, separator_));
  }
  // A catalogue that could not be shown ends the pick where it began; a shown one, taken from or not,
  // leaves the user in the row's name.
  if (!refused) txtJmeno[row].setFocus();
}

}  // namespace zonedialogs
