// frm_katalog_kci_texts.cpp: the captions of the construction catalogue window, set once at load.
#include "main/catalogues/constructions/construction_texts.h"
#include "main/catalogues/constructions/frm_katalog_kci.h"

namespace constructions {

namespace {

template <class A>
void Captions(A& array, std::initializer_list<std::pair<int, const char*>> captions) {
  for (const auto& [k, text] : captions) array[k].setCaption(text);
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
  Captions(lblNK, {{0, "Odpor při přestupu tepla na vnitřním povrchu Rsi [m2K/W]:"},
                   {1, "Odpor při přestupu tepla na vnějším povrchu Rse [m2K/W]:"},
                   {2, "Přirážka na vliv tep. mostů (např. kotev) a na vliv srážek u obrácených střech DeltaU [W/(m2K)]:"},
                   {3, "Emisivita vnějšího povrchu:"},
                   {4, "Emisivita vnějšího povrchu:"},
                   {5, "Pohltivost slunečního záření vnějšího povrchu:"},
                   {6, "Pohltivost slunečního záření vnějšího povrchu:"}});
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
  Captions(lblNumber, {{20, "Součinitel prostupu tepla okna [W/(m2K)]:"},
                       {21, "Propustnost sl. záření:"},
                       {22, "Emisivita vnějšího povrchu zasklení:"},
                       {0, "Šířka [m]:"},
                       {1, "Výška [m]:"},
                       {19, "Korekční činitel zasklení:"},
                       {11, "Sklon výplně otvoru [st.]:"},
                       {2, "Výchozí prům. pohledová šířka rámu výplně otvoru [m]:"},
                       {3, "Plocha zasklení Ag [m2]:"},
                       {4, "Součinitel prostupu tepla zasklení Ug [W/(m2K)]:"},
                       {13, "Plocha 2. typu zasklení/panelu Ag2 [m2]:"},
                       {14, "Souč. prostupu tepla 2. typu zasklení/panelu Ug2 [W/(m2K)]:"},
                       {5, "Plocha rámu Af [m2]:"},
                       {6, "Součinitel prostupu tepla rámu Uf [W/(m2K)]:"},
                       {7, "Délka uložení zasklení do rámu lg [m]:"},
                       {8, "Lineární činitel prostupu tepla v uložení zasklení do rámu Psi,g [W/(mK)]:"},
                       {15, "Délka 2. typu uložení zasklení/panelu do rámu lg2 [m]:"},
                       {16, "Lineární činitel prostupu tepla v 2. typu uložení zasklení/panelu do rámu Psi,g2 "
                            "[W/(mK)]:"}});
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
                        {4, "Pohledová šířka:"},
                        {5, "Součinitel prostupu tepla:"},
                        {6, "Lineární činitel prostupu tepla pro styk:"},
                        {7, "Počet skleněných tabulí v zasklení:"},
                        {8, "Typ pokovení skel:"},
                        {9, "Výška řad a šířka sloupců výseku [m]:"}});
  Captions(lblLOP, {{0, "Součinitel prostupu tepla charakteristického výseku LOP [W/(m2K)]:"},
                    {1, "Sklon LOP [st.]:"},
                    {2, "Plocha průsvitné části LOP [m2]:"},
                    {3, "Plocha neprůsvitné části LOP [m2]:"},
                    {28, "Šířka charakt. výseku [m]:"},
                    {4, "Součinitel prostupu tepla průsvitné části [W/(m2K)]:"},
                    {5, "Součinitel prostupu tepla neprůsvitné části [W/(m2K)]:"},
                    {6, "Propustnost slun. záření průsvitné části LOP:"},
                    {7, "Korekční činitel zasklení průsvitné části LOP:"},
                    {8, "- sloupku [m]:"},
                    {9, "- příčníku [m]:"},
                    {10, "- rámu okna [m]:"},
                    {11, "- sloupku [W/(m2K)]:"},
                    {12, "- příčníku [W/(m2K)]:"},
                    {13, "- rámu okna [W/(m2K)]:"},
                    {14, "- zasklení [W/(m2K)]:"},
                    {15, "- neprůsvitné výplně [W/(m2K)]:"},
                    {16, "- zasklení a profilu LOP [W/(mK)]:"},
                    {20, "- rámu okna a profilu LOP [W/(mK)]:"},
                    {19, "- zasklení a rámu okna [W/(mK)]:"},
                    {21, "- neprůsvitné výplně a profilu LOP [W/(mK)]:"},
                    {22, "V1"},
                    {23, "V2"},
                    {24, "V3"},
                    {25, "S1"},
                    {26, "S2"},
                    {27, "S3"},
                    {29, "Emisivita vnějšího povrchu zasklení:"},
                    {30, "Emisivita vnějšího povrchu panelu:"},
                    {31, "Pohltivost slunečního záření vnějšího povrchu panelu:"}});
  chkVlivDopaduLOP.setCaption(
      "při výpočtu solárních zisků zohlednit vliv konkrétního úhlu dopadu slunečního záření na zasklení");
  fillLists();
}

}  // namespace constructions
