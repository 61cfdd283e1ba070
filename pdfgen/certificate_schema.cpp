// certificate_schema.cpp: the certificate's blocks, in the order the data file has them.
#include "pdfgen/certificate_schema.h"

#include <algorithm>

namespace pdfgen {
namespace {

using K = BlockKind;

// The monthly tables of section D pair numbers with these heads purely by position, so the
// calendar order here decides which month a number is printed under. The count must stay equal to
// the twelve 'n' that those two tables append to their field kinds. The monthly charts do not use
// this list: LayOutMonthly takes its month names from the second line of the block. Schemas()
// copies the strings on its first call, so a static object of another source file must not look up
// a block in its constructor, when this list may not be built yet.
const std::vector<std::string> kMonths = {"Leden", "Únor", "Březen", "Duben", "Květen", "Červen",
                                          "Červenec", "Srpen", "Září", "Říjen", "Listopad", "Prosinec"};

// Builds the heads of a monthly table: the caller's head for the naming column, then one head per
// month, 13 in all. MonthHeads("Energonositel") puts "Leden" at index 1 and "Prosinec" at index
// 12, which lines up with the field kinds "t" + Repeat("n", 12). With 13 columns LayOutTable
// passes its limit of 12 and picks its smallest type size, so another column here costs no further
// size step but narrows the space for the rest.
std::vector<std::string> MonthHeads(const std::string& first) {
  // The braces make a vector with one element, the naming column's head, which has to stand before
  // the months because each data row starts with its name.
  std::vector<std::string> heads{first};
  // Copies the months in, leaving the shared list intact for the second monthly table.
  heads.insert(heads.end(), kMonths.begin(), kMonths.end());
  return heads;
}

// Writes long runs of equal field kinds as a count, so that the count can be checked against the
// layout of the block. For the purpose blocks it is purposes times labels: 8 purposes with 2
// labels give Repeat("n", 16), with 3 labels Repeat("n", 24). Leading fields are added in front by
// hand, as in "tn" + Repeat("n", 16), which describes 18 fields. A count of zero gives an empty
// string, which in a schema means that each field is text.
std::string Repeat(const std::string& piece, std::size_t times) {
  std::string out;
  // Appends the whole piece each time, so a piece of several characters repeats as a pattern: "nc"
  // taken twice gives "ncnc".
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// The eight construction tables of section F share these 11 heads, and each pairs them with the
// kinds "ttntnnncncn". The two 'c' stand at positions 8 and 10, under "U ≤ UN" and "U ≤ Uref",
// where the data gives a colour as the verdict and AddVerdictWords adds the word to it. A head
// added, removed or moved here therefore needs the same change in all eight kind strings. The
// group's total area is not among the heads, because LayOutProtocolBlock prints the first line of
// such a block apart from the table.
const std::vector<std::string> kConstructionHeads = {
    "Označení", "Název konstrukce", "θi (°C)", "Prostředí", "Plocha A (m²)", "U (W/(m²·K))",
    "UN (W/(m²·K))", "U ≤ UN", "Uref (W/(m²·K))", "U ≤ Uref", "U / Uref (%)"};

// The alternative systems of section H in the order the data file gives them.
std::vector<std::string> AlternativeSystems() {
  // One schema uses this list twice, as the names of its table rows and as the names of its texts,
  // so both follow one order and a change here reaches both. Row n takes name n, and a row past
  // the fourth gets an empty name. The texts get their names only when the block holds exactly
  // four of them and they are not all the same; otherwise LayOutNamedTexts prints them without
  // names.
  return {"Místní systém využívající energie z OZE", "Kombinovaná výroba elektřiny a tepla",
          "Soustava zásobování tepelnou energií", "Tepelné čerpadlo"};
}

// The one table behind FindCertificateBlock. Its order does not affect the document, since
// LayOutCertificate walks the blocks as the data file gives them and looks each one up by name.
// Labels and field kinds are matched by index, and kinds that run out mean text: block I 3a has 8
// heads but only "ttntnn", so its last two columns are text. The members are set by position, so a
// schema that needs only textNames must still spell out 0, "" and {} before it, and a new member
// in the middle of BlockSchema would shift these values.
const std::vector<BlockSchema>& Schemas() {
  // Some strings here are also compared literally in document_layout.cpp, so changing one alters
  // behaviour without a compile error. The prefixes "F_" and "I_" switch on verdict words, the
  // labels "Telefon", "E-mail" and "Jméno a příjmení" of the specialist's block select fields to
  // complete, and some full names choose special handling. An empty label holds a place:
  // LayOutValues skips that field, while a table drops the column if no row fills it. The
  // photovoltaic table has 13 heads, the sixth and ninth empty; with both dropped, 11 columns
  // remain and the type can be one step larger.
  static const std::vector<BlockSchema> schemas = {
      {"EvidencniCislo", "Evidenční číslo průkazu", K::Hidden, {}, ""},
      {"__PrvniStranka_0_Hlavicka", "Hodnocená budova", K::Hidden, {}, "ttttnt"},
      {"__PrvniStranka_1_KlasifikacniTrida", "Primární energie z neobnovitelných zdrojů energie", K::Hidden, {}, "nnnnnntnttnnnnnn"},
      {"__PrvniStranka_2_RozdeleniDodaneEnergie", "Podíl energonositelů na dodané energii", K::Hidden, {}, "tnc"},
      {"__PrvniStranka_3_UkazateleEnergerickeNarocnosti", "Ukazatele energetické náročnosti budovy", K::Hidden, {}, "ntntntntntntntntnt"},
      {"__PrvniStranka_4_Podpis", "Zpracovatel průkazu", K::Hidden, {}, ""},
      {"_DruhaStranka_Nadpis", "Protokol průkazu energetické náročnosti budovy", K::Hidden, {}, ""},

      {"A_IdentifikacniUdaje_0_Nadpis", "A. Identifikační údaje", K::Section, {}, ""},
      {"A_IdentifikacniUdaje_1_UdajeOBudove", "Údaje o budově", K::Values,
       {"Obec", "Část obce", "Ulice", "Číslo popisné/orientační", "Katastrální území", "Převažující typ užívání budovy",
        "Parcelní číslo", "Památková ochrana budovy", "Období výstavby", "Památková ochrana území"}, ""},
      {"A_IdentifikacniUdaje_2_PopisHodnoceneBudovy", "Popis hodnocené budovy", K::Text, {}, ""},
      {"A_IdentifikacniUdaje_3_GeometrickeCharakteristiky", "Geometrické charakteristiky budovy", K::Values,
       {"Objem budovy V (m³)", "Celková plocha obálky budovy A (m²)", "Objemový faktor tvaru budovy A/V (m²/m³)",
        "Celková energeticky vztažná plocha budovy Ac (m²)", "Podíl průsvitných konstrukcí na ploše stěn (%)"}, "nnnnn"},
      {"A_IdentifikacniUdaje_4_VypoctoveZony", "Přehled výpočtových zón a nevytápěných prostorů", K::Table,
       {"Označení", "Název zóny", "Profil užívání", "Vytápění", "Chlazení", "Průměrná vnitřní teplota (°C)",
        "Energeticky vztažná plocha (m²)"}, "tttttnn"},

      {"B_CelkovaDodanaEnergie_0_Nadpis", "B. Celková dodaná energie", K::Section, {}, ""},
      {"B_CelkovaDodanaEnergie_1_Paliva", "Dodaná energie podle energonositelů a účelů užití", K::Purposes,
       {"podíl (%)", "MWh/rok"}, "t" + Repeat("n", 16), 1},
      {"B_CelkovaDodanaEnergie_2a_EnergieOkolnihoProstredi", "Energie okolního prostředí a odpadní teplo", K::Purposes,
       {"podíl (%)", "MWh/rok"}, "t" + Repeat("n", 16), 1},
      {"B_CelkovaDodanaEnergie_2_EnergieOkolnihoProstredi", "Energie okolního prostředí a odpadní teplo", K::Table, {}, ""},
      {"B_CelkovaDodanaEnergie_2b_CelkovaDodanaEnergie", "Celková dodaná energie podle účelů užití", K::Purposes,
       {"Podíl (%)", "Měrná hodnota (kWh/(m²·rok))", "Celkem (MWh/rok)"}, Repeat("n", 24)},
      {"B_CelkovaDodanaEnergie_2c_Grafy", "", K::Hidden, {}, ""},
      {"B_CelkovaDodanaEnergie_2c_Grafy_PodilDodaneEnergieDleUcelu", "Podíl dodané energie podle účelů užití", K::Pie, {}, "tnc"},
      {"B_CelkovaDodanaEnergie_2c_Grafy_PodilDodaneEnergieDleEnergonositele", "Podíl dodané energie podle energonositelů", K::Pie, {}, "tnc"},

      {"C_NeobnovitelnaPrimarniEnergie_0_Nadpis", "C. Primární energie z neobnovitelných zdrojů energie", K::Section, {}, ""},
      {"C_NeobnovitelnaPrimarniEnergie_1_Energonositele", "Neobnovitelná primární energie podle energonositelů a účelů užití",
       K::Purposes, {"podíl (%)", "MWh/rok"}, "tn" + Repeat("n", 16), 2},
      {"C_NeobnovitelnaPrimarniEnergie_2_NeobnovitelnaPrimarniEnergie", "Neobnovitelná primární energie podle účelů užití",
       K::Purposes, {"Podíl (%)", "Měrná hodnota (kWh/(m²·rok))", "Celkem (MWh/rok)"}, Repeat("n", 24)},
      {"C_NeobnovitelnaPrimarniEnergie_3_Grafy", "", K::Hidden, {}, ""},
      {"C_NeobnovitelnaPrimarniEnergie_3_Grafy_PodilDodaneEnergieDleUcelu",
       "Podíl neobnovitelné primární energie podle účelů užití", K::Pie, {}, "tnc"},
      {"C_NeobnovitelnaPrimarniEnergie_3_Grafy_PodilDodaneEnergieDleEnergonositele",
       "Podíl neobnovitelné primární energie podle energonositelů", K::Pie, {}, "tnc"},

      {"D_RocniPrubehDodaneEnergie_0_Nadpis", "D. Roční průběh dodané energie", K::Section, {}, ""},
      {"D_RocniPrubehDodaneEnergie_1a_BilanceDleEnergonositelu", "Měsíční dodaná energie podle energonositelů (MWh)",
       K::Table, MonthHeads("Energonositel"), "t" + Repeat("n", 12)},
      {"D_RocniPrubehDodaneEnergie_1b_RocniPrubehDleEnergonositelu", "Roční průběh dodané energie podle energonositelů",
       K::Monthly, {}, ""},
      {"D_RocniPrubehDodaneEnergie_2a_BilanceDleUceluSpotreby", "Měsíční dodaná energie podle účelů užití (MWh)", K::Table,
       MonthHeads("Účel užití"), "t" + Repeat("n", 12)},
      {"D_RocniPrubehDodaneEnergie_2b_RocniPrubehDleUceluSpotreby", "Roční průběh dodané energie podle účelů užití",
       K::Monthly, {}, ""},

      {"E_BilanceTepelnychToku_0_Nadpis", "E. Bilance tepelných toků", K::Section, {}, ""},
      {"E_BilanceTepelnychToku_1_BilanceProRezimVytapeni", "Bilance pro režim vytápění", K::Table, {}, ""},
      {"E_BilanceTepelnychToku_1a_BilanceProRezimVytapeni", "Bilance pro režim vytápění (MWh/rok)", K::Values,
       {"Tepelná ztráta prostupem", "Tepelná ztráta větráním", "Tepelná ztráta infiltrací", "Tepelná ztráta celkem",
        "Solární tepelné zisky", "Vnitřní tepelné zisky – lidé", "Vnitřní tepelné zisky – ostatní", "Tepelné zisky celkem"},
       ""},  // a mode without an energy need carries the text "neurčuje se" instead of numbers
      {"E_BilanceTepelnychToku_1b_PotrebaEnergieNaVytapeni", "Potřeba energie na vytápění", K::Values,
       {"Potřeba energie na vytápění (MWh/rok)", "Měrná potřeba energie na vytápění (kWh/(m²·rok))"}, "nn"},
      {"E_BilanceTepelnychToku_1c_Grafy", "", K::Hidden, {}, ""},
      {"E_BilanceTepelnychToku_1c_Grafy_BilancePotrebyEnergieNaPokrytiTepelneZtraty", "Podíl složek tepelné ztráty", K::Pie, {},
       "tnc"},
      {"E_BilanceTepelnychToku_1c_Grafy_BilancePotrebyEnergieNaVytapeni", "Krytí tepelné ztráty (MWh/rok)", K::Bars, {}, "tnc"},
      {"E_BilanceTepelnychToku_2_BilanceProRezimChlazeni", "Bilance pro režim chlazení", K::Table, {}, ""},
      // The cooling balance gives its gains first, then its losses.
      {"E_BilanceTepelnychToku_2a_BilanceProRezimChlazeni", "Bilance pro režim chlazení (MWh/rok)", K::Values,
       {"Vnitřní tepelné zisky", "Solární tepelné zisky", "Ostatní tepelné zisky", "Tepelné zisky celkem",
        "Tepelná ztráta prostupem", "Tepelná ztráta větráním", "Tepelná ztráta infiltrací", "Tepelná ztráta celkem"},
       ""},  // a mode without an energy need carries the text "neurčuje se" instead of numbers
      {"E_BilanceTepelnychToku_2b_PotrebaEnergieNaChlazeni", "Potřeba energie na chlazení", K::Values,
       {"Potřeba energie na chlazení (MWh/rok)", "Měrná potřeba energie na chlazení (kWh/(m²·rok))"}, "nn"},
      {"E_BilanceTepelnychToku_2c_Grafy", "", K::Hidden, {}, ""},
      {"E_BilanceTepelnychToku_2c_Grafy_BilancePotrebyEnergieNaChlazeni", "Potřeba energie na chlazení (MWh/rok)", K::Bars, {}, "tnc"},
      {"E_BilanceTepelnychToku_2c_Grafy_BilanceTepelnychToku", "Tepelné toky v režimu chlazení", K::Pie, {}, "tnc"},

      {"F_ObalkaBudovy_0_Nadpis", "F. Obálka budovy", K::Section, {}, ""},
      {"F_ObalkaBudovy_1_StenyVnejsi", "Stěny vnější", K::Envelope, kConstructionHeads, "ttntnnncncn"},
      {"F_ObalkaBudovy_2_Strechy", "Střechy", K::Envelope, kConstructionHeads, "ttntnnncncn"},
      {"F_ObalkaBudovy_3_PodlahyNadVenkovnimProstredim", "Podlahy nad venkovním prostředím", K::Envelope, kConstructionHeads, "ttntnnncncn"},
      {"F_ObalkaBudovy_4_KonstrukceKZemine", "Konstrukce k zemině", K::Envelope, kConstructionHeads, "ttntnnncncn"},
      {"F_ObalkaBudovy_5_KonstrukceKNevytapenymProstorum", "Konstrukce k nevytápěným prostorům", K::Envelope, kConstructionHeads,
       "ttntnnncncn"},
      {"F_ObalkaBudovy_6_KonstrukceKSousedniBudove", "Konstrukce k sousední budově", K::Envelope, kConstructionHeads, "ttntnnncncn"},
      {"F_ObalkaBudovy_7_VyplneOtvoru", "Výplně otvorů", K::Envelope, kConstructionHeads, "ttntnnncncn"},
      {"F_ObalkaBudovy_8_LehkyObvodovyPlast", "Lehké obvodové pláště", K::Envelope, kConstructionHeads, "ttntnnncncn"},
      {"F_ObalkaBudovy_9_TepelneVazby", "Tepelné vazby", K::Table,
       {"Přirážka na tepelné vazby ΔU (W/(m²·K))", "Referenční hodnota (W/(m²·K))", "ΔU ≤ reference", "ΔU / reference (%)"}, "nncn"},

      {"G_TechnickeSystemyBudovy_0_Nadpis", "G. Technické systémy budovy", K::Section, {}, ""},
      {"G_TechnickeSystemyBudovy_1a_VytapeniNadpis", "Vytápění", K::Subheading, {}, ""},
      {"G_TechnickeSystemyBudovy_1b_VytapeniUvnitr", "Zdroje tepla v budově", K::Table,
       {"Označení", "Název zdroje", "Jmenovitý výkon (kW)", "Energonositel", "Dodaná energie (MWh/rok)", "Účinnost zdroje (%)",
        "Topný faktor (-)", "Účinnost distribuce (%)", "Účinnost sdílení (%)", "Podíl na dodávce tepla (%)",
        "Pokrytá potřeba tepla (MWh/rok)"}, "ttntnnnnnnn"},
      {"G_TechnickeSystemyBudovy_1c_VytapeniMimo", "Zdroje tepla mimo budovu", K::Table,
       {"Označení", "Název zdroje", "Jmenovitý výkon (kW)", "Energonositel", "Dodaná energie (MWh/rok)", "Účinnost zdroje (%)",
        "Topný faktor (-)", "Účinnost vnější distribuce (%)", "Ztráty vnější distribuce (MWh/rok)"}, "ttntnnnnn"},
      {"G_TechnickeSystemyBudovy_2a_ChlazeniNadpis", "Chlazení", K::Subheading, {}, ""},
      {"G_TechnickeSystemyBudovy_2b_ChlazeniUvnitr", "Zdroje chladu v budově", K::Table,
       {"Označení", "Název zdroje", "Chladicí výkon (kW)", "Energonositel", "Dodaná energie (MWh/rok)", "Chladicí faktor EER (-)",
        "Účinnost distribuce (%)", "Účinnost sdílení (%)", "Podíl na dodávce chladu (%)", "Pokrytá potřeba chladu (MWh/rok)"},
       "ttntnnnnnn"},
      {"G_TechnickeSystemyBudovy_2c_ChlazeniMimo", "Zdroje chladu mimo budovu", K::Table,
       {"Označení", "Název zdroje", "Chladicí výkon (kW)", "Energonositel", "Dodaná energie (MWh/rok)", "Chladicí faktor EER (-)",
        "Účinnost vnější distribuce (%)", "Ztráty vnější distribuce (MWh/rok)"}, "ttntnnnn"},
      {"G_TechnickeSystemyBudovy_3_NuceneVetrani", "Nucené větrání", K::Table,
       {"Označení", "Název zařízení", "Jmenovitý průtok vzduchu (m³/h)", "Průměrný průtok vzduchu (m³/h)",
        "Dodaná energie (MWh/rok)", "Doba provozu (%)", "Účinnost zpětného získávání tepla (%)",
        "Měrný příkon ventilátorů (W/(m³/s))", "Podíl (%)"}, "ttnnnnnnn"},
      {"G_TechnickeSystemyBudovy_4_UpravaVlhkosti", "Úprava vlhkosti vzduchu", K::Table,
       {"Označení", "Název zařízení", "Druh úpravy", "Energonositel", "Dodaná energie (MWh/rok)", "Příkon pro ohřev (kW)",
        "Elektrický příkon (kW)", "Účinnost odvlhčování (%)", "Zpětné získávání vlhkosti (%)", "Účinnost zvlhčování (%)"},
       "ttttnnnnnn"},
      {"G_TechnickeSystemyBudovy_5a_PripravaTepleVodyNadpis", "Příprava teplé vody", K::Subheading, {}, ""},
      {"G_TechnickeSystemyBudovy_5b_PripravaTepleVodyUvnitr", "Zdroje tepla pro přípravu teplé vody v budově", K::Table,
       {"Označení", "Název zdroje", "Jmenovitý výkon (kW)", "Energonositel", "Dodaná energie (MWh/rok)", "Účinnost zdroje (%)",
        "Topný faktor (-)", "Účinnost distribuce (%)", "Objem teplé vody (m³/rok)", "Podíl na dodávce tepla (%)",
        "Pokrytá potřeba tepla (MWh/rok)"}, "ttntnnnnnnn"},
      {"G_TechnickeSystemyBudovy_5c_PripravaTepleVodyMimo", "Zdroje tepla pro přípravu teplé vody mimo budovu", K::Table,
       {"Označení", "Název zdroje", "Jmenovitý výkon (kW)", "Energonositel", "Dodaná energie (MWh/rok)", "Účinnost zdroje (%)",
        "Topný faktor (-)", "Účinnost vnější distribuce (%)", "Ztráty vnější distribuce (MWh/rok)"}, "ttntnnnnn"},
      {"G_TechnickeSystemyBudovy_6_Osvetleni", "Osvětlení", K::Table,
       {"Označení", "Zóna", "Převažující typ zdrojů světla", "Energeticky vztažná plocha (m²)", "Osvětlenost (lx)",
        "Součinitel typu zdrojů (-)", "Součinitel řízení (-)", "Součinitel konstantní osvětlenosti (-)",
        "Součinitel denního světla (-)"}, "tttnnnnnn"},
      {"G_TechnickeSystemyBudovy_7a_KombinovanaVyrobaElektrinyATepla", "Kombinovaná výroba elektřiny a tepla", K::Table,
       {"Označení", "Název jednotky", "Energonositel", "Dodaná energie (MWh/rok)", "Elektrický výkon (kW)",
        "Elektrická účinnost (%)", "Tepelný výkon (kW)", "Tepelná účinnost (%)", "Celková účinnost (%)",
        "Vyrobená elektřina (MWh/rok)", "Využitá elektřina (MWh/rok)", "Vyrobené teplo (MWh/rok)", "Využité teplo (MWh/rok)"},
       "tttnnnnnnnnnn"},
      {"G_TechnickeSystemyBudovy_7b_KombinovanaVyrobaElektrinyATepla", "Kombinovaná výroba elektřiny a tepla – další údaje",
       K::Mixed, {}, ""},
      {"G_TechnickeSystemyBudovy_8_SolarniTermickySystem", "Solární termický systém", K::Table,
       {"Označení", "Název systému", "Využití", "", "Plocha kolektorů (m²)", "Počet kolektorů (ks)", "Objem zásobníků (l)",
        "Vyrobené teplo (MWh/rok)", "Využité teplo (MWh/rok)", "Využité teplo na plochu (kWh/(m²·rok))"}, "ttttnnnnnn"},
      {"G_TechnickeSystemyBudovy_9_FotovoltaickySystem", "Fotovoltaický systém", K::Table,
       {"Označení", "Název systému", "Využití", "Plocha panelů (m²)", "Počet panelů (ks)", "", "Jmenovitá účinnost panelů (%)",
        "Objem zásobníků (l)", "", "Kapacita baterií (kWh)", "Vyrobená elektřina (MWh/rok)",
        "Elektřina využitá v budově (MWh/rok)", "Elektřina dodaná do sítě (MWh/rok)"},
       "tttnntnntnnnn"},

      {"H_DoporuceniProSnizeniNarocnosti_0_Nadpis", "H. Doporučená opatření pro snížení energetické náročnosti budovy",
       K::Section, {}, ""},
      {"H_DoporuceniProSnizeniNarocnosti_1_SnizeniCelkoveDodaneEnergie", "Opatření pro snížení celkové dodané energie",
       K::Text, {}, "", 0, "", {},
       {"Krok 1 – Zlepšení konstrukcí obálky budov včetně stínění", "Krok 2 – Využití zařízení pro zpětné získávání tepla",
        "Krok 3 – Zlepšení účinnosti technických systémů"}},
      // The data file gives each system's feasibility technical, economic, ecological, in this order.
      {"H_DoporuceniProSnizeniNarocnosti_2_PosouzeniProveditelnosti", "Posouzení proveditelnosti alternativních systémů",
       K::Mixed, {"Technicky proveditelné", "Ekonomicky proveditelné", "Ekologicky proveditelné"}, "", 0,
       "Alternativní systém dodávky energie", AlternativeSystems(), AlternativeSystems()},
      {"H_DoporuceniProSnizeniNarocnosti_3_NavrzenySouborOpatreni", "Navržený soubor opatření", K::Mixed,
       {"Měrná potřeba energie (kWh/(m²·rok))", "Potřeba energie (MWh/rok)", "Měrná dodaná energie (kWh/(m²·rok))",
        "Dodaná energie (MWh/rok)", "Měrná neobnovitelná primární energie (kWh/(m²·rok))",
        "Neobnovitelná primární energie (MWh/rok)", "Klasifikační třída"}, "nnnnnnt", 0, "",
       {"Hodnocená budova", "Doporučená varianta", "Úspora"},
       {"Popis navrženého souboru opatření"}},

      {"I_PrehledPlneniPozadavku_0_Nadpis", "I. Přehled plnění požadavků na energetickou náročnost budovy", K::Section, {}, ""},
      {"I_PrehledPlneniPozadavku_1_CelkoveHodnoceni", "Celkové hodnocení", K::Table,
       {"Požadavek podle vyhlášky", "Splněno", ""}, "ttc"},
      {"I_PrehledPlneniPozadavku_2_ReferencniBudova", "Referenční budova", K::TextThenTable,
       {"Typ zóny", "Energeticky vztažná plocha (m²)", "Měrná potřeba tepla na vytápění (kWh/(m²·rok))",
        "Snížení neobnovitelné primární energie (%)"}, "tnnn"},
      {"I_PrehledPlneniPozadavku_3_PrehledPlneniZavaznychPozadavku", "Přehled plnění závazných požadavků", K::Subheading, {}, ""},
      // A changed construction's line: its ID, name, interior temperature, the space beyond it, its U and
      // the U a changed construction may reach, then the result (the device table's heads would misname it).
      {"I_PrehledPlneniPozadavku_3a_MeneneNoveStavebniPrvkyKonstrukce", "Měněné a nové stavební prvky a konstrukce", K::Table,
       {"Označení", "Název konstrukce", "θi (°C)", "Prostředí", "U (W/(m²·K))", "Požadavek U (W/(m²·K))", "Splněno", ""},
       "ttntnn"},
      {"I_PrehledPlneniPozadavku_3b_MeneneNoveTechnickeSystemy", "Měněné a nové technické systémy", K::Table,
       {"Zařízení", "Jednotka", "Označení", "Název", "Hodnota", "Požadavek", "Splněno", ""}, "tttt"},
      {"I_PrehledPlneniPozadavku_3c_ObalkaBudovy", "Průměrný součinitel prostupu tepla obálky budovy", K::Table,
       {"Hodnocení", "Hodnocená budova Uem (W/(m²·K))", "Požadavek Uem,R (W/(m²·K))", "Splněno", ""}, "tnntc"},
      {"I_PrehledPlneniPozadavku_3d_CelkovaDodanaEnergie", "Celková dodaná energie", K::Table,
       {"Hodnocení", "Hodnocená budova (kWh/(m²·rok))", "Referenční budova (kWh/(m²·rok))", "Splněno", ""}, "tnntc"},
      {"I_PrehledPlneniPozadavku_3e_PrimarniEnergieZNeobnovitelnychZdrojuEnergie",
       "Primární energie z neobnovitelných zdrojů energie", K::Table,
       {"Hodnocení", "Hodnocená budova (kWh/(m²·rok))", "Referenční budova (kWh/(m²·rok))", "Splněno", ""}, "tnntc"},

      {"J_OstatniUdaje_0_Nadpis", "J. Ostatní údaje", K::Section, {}, ""},
      {"J_OstatniUdaje_1_MetodaVypoctu", "Metoda výpočtu", K::Values,
       {"Výpočetní program", "Verze programu", "Klimatická data", "Výpočetní metoda"}, ""},
      {"J_OstatniUdaje_2_UdajeOProjektoveDokumentaciStavby", "Údaje o projektové dokumentaci stavby", K::Values,
       {"Název stavby", "Stupeň dokumentace", "Stavebník", "IČ stavebníka", "Generální projektant", "IČ generálního projektanta",
        "Zodpovědný projektant", "Číslo autorizace zodpovědného projektanta"}, ""},
      {"J_OstatniUdaje_3_DalsiZdrojeInformaci", "Další zdroje informací", K::Text, {}, ""},

      {"K_EnergetickySpecialista_0_Nadpis", "K. Energetický specialista", K::Section, {}, ""},
      {"K_EnergetickySpecialista_1_EnergetickySpecialista", "Energetický specialista", K::Values,
       {"Jméno a příjmení", "Číslo oprávnění", "Telefon", "E-mail"}, ""},
      {"K_EnergetickySpecialista_2_UrcenaOsoba", "Určená osoba", K::Values, {"Jméno a příjmení", "Číslo oprávnění"}, ""},
      {"K_EnergetickySpecialista_3_PlatnostPrukazu", "Platnost průkazu", K::Values,
       {"Evidenční číslo průkazu", "Datum vyhotovení", "Platnost do"}, ""},
  };
  // Must be returned by reference. FindCertificateBlock gives out pointers to elements, and these
  // stay valid until the program ends only because the vector is static and const; with a returned
  // copy they would dangle as soon as the lookup finished.
  return schemas;
}

}  // namespace

// Fixes how the values of a purpose block are read. LayOutPurposes takes the value of purpose p
// and label k from field lead + p * per + k. In the block of fuels, with one leading field and two
// labels, "Osvětlení" has index 5, so its values are fields 11 and 12, counted from 0. A line with
// too few fields is padded with empty ones up to lead + per * 8, so a short line prints blanks
// instead of reading past its end.
const std::vector<std::string>& PurposesOfUse() {
  // "Celkem" has to stay last, because LayOutPurposes marks the final row as the total by its
  // position, not by its text. A ninth purpose would also change the number of values per line
  // from 16 to 18 or from 24 to 27, and the Repeat counts in the schemas do not follow by
  // themselves.
  static const std::vector<std::string> purposes = {"Vytápění", "Chlazení", "Nucené větrání", "Úprava vlhkosti",
                                                    "Příprava teplé vody", "Osvětlení", "Ostatní", "Celkem"};
  // The reference matters for cost as well: LayOutPurposes calls this in its loop condition and
  // again for each row.
  return purposes;
}

// Compares the whole name, case included, so the caller must first take off "$$" and the suffix
// "_NeniRelevantni"; ParseDataBlocks does the one and BaseName the other. The protocol pages skip
// a block for which this gives nullptr, just as they skip a Hidden one, so a misspelt name shows
// up as a missing block, not as an error. The pointer belongs to the static table and must not be
// deleted.
const BlockSchema* FindCertificateBlock(const std::string& name) {
  const auto& all = Schemas();
  // The name on the left is a std::string, so the comparison is by characters although the schema
  // holds a plain char pointer. The search is linear and stops at the first match, so a second
  // schema under the same name would never be found.
  const auto found = std::find_if(all.begin(), all.end(), [&](const BlockSchema& s) { return name == s.name; });
  // The end iterator has to be tested before it is dereferenced; &* then turns the iterator into a
  // plain pointer to the element.
  return found == all.end() ? nullptr : &*found;
}

// These names carry no "_NeniRelevantni". A search through FindBlock still finds a block marked
// that way, since it compares base names, so a block that is present but not relevant counts as
// there.
const std::vector<std::string>& RequiredCertificateBlocks() {
  // Of the sections only the titles are listed, so a missing block inside a section does not count
  // against the file, and the title of section H is left out altogether. Each name repeats its
  // spelling in the schemas, odd ones such as "UkazateleEnergerickeNarocnosti" included, because
  // it has to match the data file letter by letter. Correcting the spelling in one place would
  // make an intact file look incomplete.
  static const std::vector<std::string> required = {
      "EvidencniCislo", "__PrvniStranka_0_Hlavicka", "__PrvniStranka_1_KlasifikacniTrida",
      "__PrvniStranka_2_RozdeleniDodaneEnergie", "__PrvniStranka_3_UkazateleEnergerickeNarocnosti", "__PrvniStranka_4_Podpis",
      "A_IdentifikacniUdaje_0_Nadpis", "B_CelkovaDodanaEnergie_0_Nadpis", "C_NeobnovitelnaPrimarniEnergie_0_Nadpis",
      "D_RocniPrubehDodaneEnergie_0_Nadpis", "E_BilanceTepelnychToku_0_Nadpis", "F_ObalkaBudovy_0_Nadpis",
      "G_TechnickeSystemyBudovy_0_Nadpis", "I_PrehledPlneniPozadavku_0_Nadpis", "J_OstatniUdaje_0_Nadpis",
      "K_EnergetickySpecialista_0_Nadpis"};
  return required;
}

// Works on one field after SplitFields, never on a whole line: the feasibility row "Yes|No|Yes"
// becomes "ano", "ne", "ano". Table cells and labelled values pass through here, while paragraphs
// and the purpose tables print their text as it comes.
std::string PrintedField(const std::string& field) {
  // Only a field that is exactly this word is translated; "yes" or "Yes " with a space stays as it
  // is.
  if (field == "Yes") return "ano";
  // The exact match also protects longer texts, so a name that merely begins with "No" is not
  // altered.
  if (field == "No") return "ne";
  // Everything else, the empty field included, comes back unchanged, so callers can apply this to
  // each field without checking its kind.
  return field;
}

}  // namespace pdfgen
