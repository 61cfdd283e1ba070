// frm_katalog_kci_texts.cpp: the captions of the construction catalogue window, set once at load.
#include "common/string_table.h"
#include "main/catalogues/constructions/construction_texts.h"
#include "main/catalogues/constructions/form_layouts.h"
#include "main/catalogues/constructions/frm_katalog_kci.h"

namespace constructions {

namespace {

// The first number of each pair is the control's own index in the array, not a position in the
// list, so lists may skip or reorder indices. If an index is given twice, the later caption stays.
template <class A>
void Captions(A& array, std::initializer_list<std::pair<int, const char*>> captions) {
  for (const auto& [k, text] : captions) array[k].setCaption(text);
}

// Here the second number is a string table id, looked up during the call. Both numbers are int, so
// the compiler accepts a swapped pair: {4, 1454} puts string 1454 on element 4.
template <class A>
void StringCaptions(A& array, std::initializer_list<std::pair<int, int>> captions) {
  for (const auto& [k, id] : captions) array[k].setCaption(common::str(id));
}

}  // namespace

// Captions come from three sources: the string table by id, literals written here for units and
// symbols, and the KciFieldUnits table for the units beside the fields. A new control needs its
// own line here or in one of the lists.
void frmKatalogKci::loadTexts() {
  using common::str;
  setCaption(str(174));
  SSTab2.setTabCaption(0, "  " + str(8968));
  SSTab2.setTabCaption(1, "  " + str(8969));
  cmdFind.setCaption(str(15002));
  cmdFind2.setCaption(str(15002));
  StringCaptions(Label23, {{0, 186}, {4, 1454}});
  tNotes.setToolTipText(str(102));

  // Opaque construction.
  lblTypZadaniNK.setCaption(str(16939));
  Frame3D3.setCaption(str(15897));
  StringCaptions(lblLayerHead, {{0, 1158}, {1, 1159}, {2, 15898}, {3, 15899}, {4, 15900}, {5, 15901}, {6, 19277},
                                {7, 15902}});
  // Units use the same column numbers as the heads above: column 2 is headed by string 15898 and
  // carries [m]. Columns 0, 1 and 7 get no unit here.
  Captions(lblLayerUnit, {{2, "[m]"}, {3, "[W/(m.K)]"}, {4, "[J/(kg.K)]"}, {5, "[kg/m3]"}, {6, "[-]"}});
  // One pass per layer row. The index starts at 0 but the check box shows i + 1, so chkVrstva[0]
  // reads "1". The four arrays used here must have an element for each index below
  // kCatalogueLayers.
  for (int i = 0; i < common::records::kCatalogueLayers; ++i) {
    chkVrstva[i].setCaption(std::to_string(i + 1));
    chkU[i].setCaption(str(15400));
    cmdKatalog[i].setCaption("Kat.");
    cmdKatalog[i].setToolTipText(str(98));
    cmdLa[i].setCaption("λ");
    cmdLa[i].setToolTipText(str(6439));
  }
  StringCaptions(chk2plast, {{0, 18820}, {1, 18820}});
  cmdHestu.setCaption(str(8886));
  // Labels 3 and 4 share one string, as do 5 and 6, so a change to string 19271 or 19518 shows in
  // both labels of its pair.
  StringCaptions(lblNK, {{0, 19355}, {1, 19356}, {2, 19357}, {3, 19271}, {4, 19271}, {5, 19518}, {6, 19518}});
  lblU.setCaption(str(16942));
  lblUUnit.setCaption("W/(m2K)");
  lblUNote.setCaption(str(16943));
  Frame6.setCaption(str(19272));
  lblTypKce.setCaption(str(19519));
  lblUsporadani.setCaption(str(19525));

  // Window or door.
  SSTab4.setTabCaption(0, str(1102));
  SSTab4.setTabCaption(1, str(20241));
  lblZadaniU.setCaption(str(16939));
  StringCaptions(lblNumber, {{20, 17250}, {21, 17252}, {22, 17597}, {0, 1205}, {1, 1206}, {19, 1212}, {11, 17257},
                             {2, 8575}, {3, 8579}, {4, 8580}, {13, 9770}, {14, 9771}, {5, 8581}, {6, 8582},
                             {7, 8583}, {8, 8584}, {15, 9773}, {16, 9774}});
  chkVlivDopadu.setCaption(str(19531));
  lblPocetSkel.setCaption(str(19532));
  lblTypPokoveni.setCaption(str(19533));
  Frame9.setCaption(str(9760));
  chkProcento.setCaption(str(9761));
  // The caption ends with the first entry of kStandardSizes, so reordering that table changes this
  // text.
  chkStand.setCaption(str(9891) + std::string(texts::kStandardSizes[0]));
  Frame14.setCaption(str(8576));
  StringCaptions(optWIn, {{0, 8577}, {1, 8578}, {2, 8780}, {3, 8781}});
  StringCaptions(optTyp, {{0, 9765}, {1, 9766}, {2, 9767}, {3, 9906}});
  chkPoutec.setCaption(str(9763));
  lblPoutec.setCaption(str(15469));
  Frame10.setCaption(str(16036));
  lblUstCaption.setCaption(str(17595));
  lblSirka.setCaption(str(9892));
  Frame2.setCaption(str(20242));
  lblTypVypoctu.setCaption(str(17247));
  chkDruhaVypln.setCaption(str(9769));
  chkPlnaVypln.setCaption(str(19105));
  chkParapet.setCaption(str(9772));

  // Curtain wall.
  SSTab1.setTabCaption(0, str(16037));
  SSTab1.setTabCaption(1, str(18878));
  Frame11.setCaption(str(17340));
  StringCaptions(lblLOPHead, {{0, 16939}, {1, 17311}, {2, 17320}, {3, 17321}, {4, 20244}, {5, 190}, {6, 20245},
                              {7, 19532}, {8, 19533}});
  // Element 9 has a literal caption, so a change to the string table does not reach it.
  Captions(lblLOPHead, {{9, "Výška řad a šířka sloupců výseku [m]:"}});
  StringCaptions(lblLOP, {{0, 17308}, {1, 17319}, {2, 17310}, {3, 17309}, {28, 17359}, {4, 17314}, {5, 17315},
                          {6, 17317}, {7, 17318}, {8, 20246}, {9, 20247}, {10, 20248}, {11, 20246}, {12, 20247},
                          {13, 20248}, {14, 20249}, {15, 20250}, {16, 20251}, {20, 20252}, {19, 20253}, {21, 20254},
                          {29, 17597}, {30, 17600}, {31, 19546}});
  // These six indices are left out of the string list above and are filled here with fixed marks.
  Captions(lblLOP, {{22, "V1"}, {23, "V2"}, {24, "V3"}, {25, "S1"}, {26, "S2"}, {27, "S3"}});
  for (const KciFieldUnit& u : KciFieldUnits()) {
    // The entry names its array by text. Any name other than the two tested falls through to
    // lblNKUnit, so units for a further array need a branch of their own here.
    vbf::ControlArray<vbf::Label>& units =
        u.array == "lblNumberUnit" ? lblNumberUnit : u.array == "lblLOPUnit" ? lblLOPUnit : lblNKUnit;
    units[u.index].setCaption(std::string(u.text));
  }
  chkVlivDopaduLOP.setCaption(str(19547));
  fillLists();
  cmdPouzit.setCaption(str(179));
  cmdNavrat.setCaption(str(180));
  cmdPridat.setCaption(str(181));
  cmdVymazat.setCaption(str(182));
  cmdUlozit.setCaption(str(183));
  cmdNeulozit.setCaption(str(184));
  cmdKopirovat.setCaption(str(6590));
  cmdImport.setCaption(str(20255));
}

}  // namespace constructions
