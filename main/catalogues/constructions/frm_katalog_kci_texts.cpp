// frm_katalog_kci_texts.cpp: the captions of the construction catalogue window, set once at load.
#include "common/string_table.h"
#include "main/catalogues/constructions/construction_texts.h"
#include "main/catalogues/constructions/form_layouts.h"
#include "main/catalogues/constructions/frm_katalog_kci.h"

namespace constructions {

namespace {

template <class A>
void Captions(A& array, std::initializer_list<std::pair<int, const char*>> captions) {
  for (const auto& [k, text] : captions) array[k].setCaption(text);
}

template <class A>
void StringCaptions(A& array, std::initializer_list<std::pair<int, int>> captions) {
  for (const auto& [k, id] : captions) array[k].setCaption(common::str(id));
}

}  // namespace

void frmKatalogKci::loadTexts() {
  setCaption(texts::kTitle);
  SSTab2.setTabCaption(0, texts::kOwnTab);
  SSTab2.setTabCaption(1, texts::kStandardTab);
  cmdFind.setCaption("Vyhledat konstrukci");
  cmdFind2.setCaption("Vyhledat konstrukci");
  Label23[0].setCaption("Název konstrukce:");
  Label23[4].setCaption("Typ konstrukce:");
  tNotes.setToolTipText("Poznámka");
  cmdPouzit.setCaption("Použít konstrukci");
  cmdNavrat.setCaption("Návrat bez výběru");
  cmdPridat.setCaption("Přidat konstrukci");
  cmdVymazat.setCaption("Vymazat konstrukci");
  cmdUlozit.setCaption("Uložit konstrukci");
  cmdNeulozit.setCaption("Neuložit");
  cmdKopirovat.setCaption("Kopírovat konstrukci");
  cmdImport.setCaption("Vložit aktuální data z formuláře pro zadání typů konstrukcí");

  // Opaque construction.
  lblTypZadaniNK.setCaption("Typ zadání:");
  Frame3D3.setCaption("Skladba konstrukce (od interiéru):");
  Captions(lblLayerHead, {{0, "Vrstva"},
                          {1, "Název vrstvy"},
                          {2, "Tloušťka vrstvy [m]"},
                          {3, "Souč. tepelné vodivosti [W/(m.K)]"},
                          {4, "Měrná tepelná kapacita [J/(kg.K)]"},
                          {5, "Objemová hmotnost [kg/m3]"},
                          {6, "Faktor dif. odporu: [-]"},
                          {7, "Započítat vrstvu při výpočtu U"}});
  for (int i = 0; i < common::records::kCatalogueLayers; ++i) {
    chkVrstva[i].setCaption(std::to_string(i + 1));
    chkU[i].setCaption("ano");
    cmdKatalog[i].setCaption("Kat.");
    cmdKatalog[i].setToolTipText("Katalog materiálů");
    cmdLa[i].setCaption("λ");
    cmdLa[i].setToolTipText("Výpočet součinitele tepelné vodivosti");
  }
  chk2plast[0].setCaption("jde o dvouplášťovou konstrukci");
  chk2plast[1].setCaption("jde o dvouplášťovou konstrukci");
  cmdHestu.setCaption("Načíst skladbu z programu...");
  StringCaptions(lblNK, {{0, 19355}, {1, 19356}, {2, 19357}, {3, 19271}, {4, 19271}, {5, 19518}, {6, 19518}});
  lblU.setCaption("Součinitel prostupu tepla konstrukce [W/(m2K)]:");
  lblUNote.setCaption(
      "Zadaný součinitel prostupu tepla musí zahrnovat vliv všech systematických tepelných mostů ve skladbě "
      "konstrukce.");
  Frame6.setCaption("Vlastnosti konstrukce:");
  lblTypKce.setCaption("Charakter konstrukce:");
  lblUsporadani.setCaption("Uspořádání vrstev konstrukce:");

  // Window or door.
  SSTab4.setTabCaption(0, "Základní údaje:");
  SSTab4.setTabCaption(1, "Parametry dílčích částí");
  lblZadaniU.setCaption("Typ zadání:");
  StringCaptions(lblNumber, {{20, 17250}, {21, 17252}, {22, 17597}, {0, 1205}, {1, 1206}, {19, 1212}, {11, 17257},
                             {2, 8575}, {3, 8579}, {4, 8580}, {13, 9770}, {14, 9771}, {5, 8581}, {6, 8582},
                             {7, 8583}, {8, 8584}, {15, 9773}, {16, 9774}});
  chkVlivDopadu.setCaption(
      "při výpočtu solárních zisků zohlednit vliv konkrétního úhlu dopadu slunečního záření na okno");
  lblPocetSkel.setCaption("Počet skleněných tabulí v zasklení:");
  lblTypPokoveni.setCaption("Typ pokovení skel:");
  Frame9.setCaption("Rozměry rámu výplně otvoru:");
  chkProcento.setCaption("je znám procentuální podíl plochy rámu z celkové plochy");
  chkStand.setCaption(std::string("podíl platí pro standardní rozměr výplně") + std::string(texts::kStandardSizes[0]));
  Frame14.setCaption("Uspořádání výplně:");
  for (int i = 0; i < 4; ++i) {
    optWIn[i].setCaption(texts::kSashes[static_cast<std::size_t>(i)]);
    optTyp[i].setCaption(texts::kStandardTypes[static_cast<std::size_t>(i)]);
  }
  chkPoutec.setCaption("ve výplni jsou vodorovné poutce");
  lblPoutec.setCaption("Počet poutců:");
  Frame10.setCaption("Typ výplně a standard. rozměry:");
  lblUstCaption.setCaption("Souč. prostupu tepla pro standard. rozměry:");
  lblSirka.setCaption("prům. šířka rámu b =");
  Frame2.setCaption("Schéma:");
  lblTypVypoctu.setCaption("Typ výpočtu součinitele prostupu tepla:");
  chkDruhaVypln.setCaption("ve výplni otvoru je použito více typů zasklení/plných panelů");
  chkPlnaVypln.setCaption("druhý typ je plný panel");
  chkParapet.setCaption(
      "lineární činitel prostupu tepla Psi,g je po obvodu jednoho či obou typů zasklení/panelů proměnný");

  // Curtain wall.
  SSTab1.setTabCaption(0, "Data pro výpočet součinitele prostupu tepla");
  SSTab1.setTabCaption(1, "Doplňkové hodnoty (typ konstrukce, emisivita, měněná konstrukce, dotace NZÚ)");
  Frame11.setCaption("Základní parametry lehkého obvodového pláště:");
  Captions(lblLOPHead, {{0, "Typ zadání:"},
                        {1, "Metoda rozpočítání souč. prostupu:"},
                        {2, "Počet sloupků v charakteristickém výseku:"},
                        {3, "Počet příčníků v charakteristickém výseku:"},
                        {7, "Počet skleněných tabulí v zasklení:"},
                        {8, "Typ pokovení skel:"},
                        {9, "Výška řad a šířka sloupců výseku [m]:"}});
  StringCaptions(lblLOPHead, {{4, 20244}, {5, 190}, {6, 20245}});
  StringCaptions(lblLOP, {{0, 17308}, {1, 17319}, {2, 17310}, {3, 17309}, {28, 17359}, {4, 17314}, {5, 17315},
                          {6, 17317}, {7, 17318}, {8, 20246}, {9, 20247}, {10, 20248}, {11, 20246}, {12, 20247},
                          {13, 20248}, {14, 20249}, {15, 20250}, {16, 20251}, {20, 20252}, {19, 20253}, {21, 20254},
                          {29, 17597}, {30, 17600}, {31, 19546}});
  Captions(lblLOP, {{22, "V1"}, {23, "V2"}, {24, "V3"}, {25, "S1"}, {26, "S2"}, {27, "S3"}});
  for (const KciFieldUnit& u : KciFieldUnits()) {
    vbf::ControlArray<vbf::Label>& units =
        u.array == "lblNumberUnit" ? lblNumberUnit : u.array == "lblLOPUnit" ? lblLOPUnit : lblNKUnit;
    units[u.index].setCaption(std::string(u.text));
  }
  chkVlivDopaduLOP.setCaption(
      "při výpočtu solárních zisků zohlednit vliv konkrétního úhlu dopadu slunečního záření na zasklení");
  fillLists();
}

}  // namespace constructions
