// The envelope label: required value, class scale and the data-file lines of a small building.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text/cp1250.h"

#include "main/certificate/envelope_label.h"

namespace certificate {
namespace {

// The cap works on the warm side only: -10 becomes -12, while the colder -15 passes through. The
// interior floor is 10, so 8 is raised and 20 is kept.
TEST(EnvelopeLabelRules, DesignTemperaturesAreCappedAndFloored) {
  EXPECT_FLOAT_EQ(CappedOutdoorTemperature(-10), -12.0f);
  EXPECT_FLOAT_EQ(CappedOutdoorTemperature(-15), -15.0f);
  EXPECT_FLOAT_EQ(FlooredInteriorTemperature(8), 10.0f);
  EXPECT_FLOAT_EQ(FlooredInteriorTemperature(20), 20.0f);
}

TEST(EnvelopeLabelRules, RequiredValueByShapeTypeAndTemperature) {
  using T = LabelBuildingType;
  // The first argument of RequiredUem, 2.0, lies above every limit in this table, so each row
  // shows the limit itself. New residential buildings have a ceiling of 0.5, which is why A/V 0.5
  // gives 0.5 and not 0.6. Interior temperatures from 18 to 22 leave the limit alone; outside that
  // band it is multiplied by 16 / (theta_im - 4), so 10 °C gives 0.5 * 16 / 6 = 1.33.
  struct Case { float area, volume; T type; float theta_im, expected; };
  const Case cases[] = {
      {200, 1000, T::Other, 20, 1.05f},   // A/V 0.2
      {1000, 1000, T::Other, 20, 0.45f},  // A/V 1.0
      {500, 1000, T::Other, 20, 0.6f},    // A/V 0.5: 0.3 + 0.15 / 0.5
      {500, 1000, T::NewResidential, 20, 0.5f},
      {500, 1000, T::NewResidential, 18, 0.5f},
      {500, 1000, T::NewResidential, 22, 0.5f},
      {500, 1000, T::NewResidential, 10, 0.5f * 16 / 6},
      {500, 1000, T::NewResidential, 17.9f, 0.5f * 16 / 13.9f},
      {500, 1000, T::NewResidential, 22.1f, 0.5f * 16 / 18.1f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(RequiredUem(2.0f, c.area, c.volume, c.type, c.theta_im), c.expected, 1e-5) << c.area << " " << c.theta_im;
  // The smaller of the value passed in and the limit wins: 0.3 is under 0.5 and comes back
  // unchanged.
  EXPECT_FLOAT_EQ(RequiredUem(0.3f, 500, 1000, T::NewResidential, 20), 0.3f);  // below the limit
}

TEST(EnvelopeLabelRules, ClassScaleBoundaries) {
  // Upper bounds belong to their class: a ratio of exactly 0.5 is still index 0 (A) and exactly
  // 1.0 still index 2 (C). A ratio of 1.8 falls between 1.5 and 2.0, hence 4 (E), and 3 exceeds
  // the last bound, 2.5, hence 6 (G).
  const float n = 0.4f;
  EXPECT_EQ(EnvelopeClass(0.5f * n, n), 0);
  EXPECT_EQ(EnvelopeClass(n, n), 2);
  EXPECT_EQ(EnvelopeClass(1.8f * n, n), 4);
  EXPECT_EQ(EnvelopeClass(3 * n, n), 6);
  // A zero Uem has no class, and -1 must not be taken for an index.
  EXPECT_EQ(EnvelopeClass(0, n), -1);
  // The letter for E carries a trailing blank, which also reaches the class line of the data file.
  EXPECT_EQ(EnvelopeClassLetter(4), "E ");
  EXPECT_EQ(EnvelopeClassText(2), "C - vyhovující");
}

// Shared input of the data-file tests, which change single fields of their own copy. The type is
// not set here, and the file then reads "nová obytná".
LabelInput SmallBuilding() {
  LabelInput in;
  // These give A/V = 500 / 1000 = 0.5 and a class ratio of 0.4 / 0.5 = 0.80, which is C.
  in.results = {1000, 500, 0.4f, 0.5f, 300};
  in.texts = {" rodinný dům ", "Lipová", "12", "602 00", "Brno", "Žabovřesky", "123/4", "", "Ing. Nová | s.r.o.",
              " Ing. Jan Svoboda ", " 0123 "};
  // Warmer than the cap on purpose: the file must show -12,0.
  in.theta_e = -10;
  in.theta_im = 20;
  in.today = "1. 2. 2026";
  auto& list = in.elements;
  // Entries count from 1, and ElementCount must cover the last one filled.
  list.ElementCount = 5;
  list.entry(1) = {"Tepelné vazby", "", 40, 0, 0};
  list.entry(2) = {"Obvodová stěna se zateplením EPS", "WALL", 60, 300, 0.2f, 0, 0.25f, 0.3f};
  list.entry(3) = {"LOP - @#$OPAQUE@#$", "CURTAIN_WALL", 5, 10, 0.5f, 0, 0.6f, 0.5f};
  list.entry(4) = {"Okno", "WINDOW", 26, 20, 1.3f, 0, 1.2f, 1.5f};
  list.entry(5) = {"Podlaha", "FLOOR", 0, 100, 0.3f, 0, 0.3f, 0.45f};
  return in;
}

TEST(EnvelopeLabelFile, LinesOfASmallBuildingWithoutVariant) {
  DataFile file;
  WriteEnvelopeLabel(file, SmallBuilding());
  const std::vector<std::string> expected = {
      "$$IdentifikacniUdaje", "rodinný dům", "Lipová 12, 602 00 Brno", "Žabovřesky, par. č. 123/4", "", "", "", "",
      "$$CharakteristikaBudovy", "1000,0", "500,0", "0,5", "nová obytná", "20,0", "-12,0",
      "$$CharakteristikaEnergetickyVyznamnychUdajuOchlazovanychKontrukci",
      "Obvodová stěna se zateplením EPS|300,0|0,200|0,30|0,25|1,00|60,0",
      "Okno|20,0|1,300|1,50|1,20|1,00|26,0",
      "Tepelné vazby||||||40,0",
      "@@Celkem|320,0|||||126,0",
      "splňují",
      "$$StanoveniProstupuTeplaObalkyBudovy", "126,0", "0,40",
      "na základě hodnoty Uem,N,20 a působících teplot", "0,50", "0,38", "0,50", "je",
      "$$KlasifikacniTridyProstupuTeplaObalkyHodnoceneBudovy",
      "0,25", "0,38", "0,50", "0,75", "1,00", "1,25", "C - vyhovující",
      "$$UdajeOZpracovani", "1. 2. 2026", "Ing. Nová \xC2\xA6 s.r.o.", "", "Ing. Nová \xC2\xA6 s.r.o.",
      "$$Konec", "rodinný dům", "Lipová 12, 602 00 Brno", "300,0", "C|0,80||", "0,40|", "0,50|",
      "0,25|0,38|0,50|0,75|1,00|1,25", "|1. 2. 2026|1.2.2036", "Ing. Jan Svoboda",
      "energetický specialista, číslo oprávnění 0123"};
  // Compares the whole file, so order and empty lines count too. The thermal bridges, entry 1,
  // move behind the constructions with only their loss filled in. The curtain wall with the OPAQUE
  // mark and the floor with zero loss get no row and stay out of the totals: 300 + 20 = 320 and 60
  // + 26 + 40 = 126. A "|" inside a text becomes a broken bar, because "|" separates fields.
  EXPECT_EQ(file.lines(), expected);
}

// The rows' areas and losses, each written to a tenth, make the total row as it is written, and no row
// moves by more than its last place from its own value.
TEST(EnvelopeLabelFile, RowsAddUpToTheTotalRow) {
  // Values chosen so that rounding each row alone misses the total: the areas would give 643,7 +
  // 48,0 + 16,2 + 3,6 = 711,5 against 711,6, and the losses 170,5 against 170,7.
  LabelInput in = SmallBuilding();
  auto& list = in.elements;
  list.ElementCount = 5;
  list.entry(1).Ht = 38.44f;
  list.entry(2) = {"Stěna", "WALL", 107.54f, 643.66f, 0.167f, 0, 0.25f, 0.3f};
  list.entry(3) = {"Střecha", "ROOF", 7.34f, 48.04f, 0.152f, 0, 0.21f, 0.32f};
  list.entry(4) = {"Okno", "WINDOW", 13.04f, 16.24f, 0.8f, 0, 1.2f, 2.0f};
  list.entry(5) = {"Dveře", "DOOR", 4.34f, 3.64f, 1.2f, 0, 1.6f, 2.3f};
  DataFile file;
  WriteEnvelopeLabel(file, in);
  const auto& lines = file.lines();
  // Dropping the comma turns "643,7" into 6437, so sums are compared as exact integers. This holds
  // only for fields with one decimal; an empty field, such as the area of the thermal bridges,
  // counts as 0.
  const auto tenths = [](const std::string& field) {
    std::string digits;
    for (const char c : field)
      if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? 0L : std::stol(digits);
  };
  // Keeps empty fields, so the thermal bridges' row still splits into seven.
  const auto fields = [](const std::string& line) {
    std::vector<std::string> out(1);
    for (const char c : line) {
      if (c == '|') out.emplace_back();
      else out.back().push_back(c);
    }
    return out;
  };
  const auto head = std::find(lines.begin(), lines.end(), "$$CharakteristikaEnergetickyVyznamnychUdajuOchlazovanychKontrukci");
  ASSERT_NE(head, lines.end());
  long area = 0, ht = 0;
  std::vector<long> ht_rows;
  auto line = head + 1;
  for (; line != lines.end() && !line->starts_with("@@Celkem"); ++line) {
    const auto f = fields(*line);
    ASSERT_EQ(f.size(), 7u) << *line;
    area += tenths(f[1]);
    ht += tenths(f[6]);
    ht_rows.push_back(tenths(f[6]));
  }
  // Without a total row the loop ends at the end of the lines, and reading it would be invalid.
  ASSERT_NE(line, lines.end());
  const auto total = fields(*line);
  EXPECT_EQ(total[1], "711,6");  // 643,66 + 48,04 + 16,24 + 3,64 = 711,58
  EXPECT_EQ(area, tenths(total[1]));
  EXPECT_EQ(total[6], "170,7");  // 107,54 + 7,34 + 13,04 + 4,34 + 38,44 = 170,70
  EXPECT_EQ(ht, tenths(total[6]));
  // In the order of the written rows, so the thermal bridges come last although they are entry 1.
  const std::vector<float> exact = {107.54f, 7.34f, 13.04f, 4.34f, 38.44f};
  ASSERT_EQ(ht_rows.size(), exact.size());
  for (std::size_t r = 0; r < exact.size(); ++r) EXPECT_NEAR(static_cast<float>(ht_rows[r]) / 10, exact[r], 0.1f) << r;
}

// One wall beside spaces of two interior temperatures: each row names its temperature; a name no
// other row of another temperature has stays as it is.
TEST(EnvelopeLabelFile, RowsOfOneNameAndTwoInteriorTemperaturesNameTheirTemperature) {
  LabelInput in = SmallBuilding();
  in.elements.ElementCount = 6;
  in.elements.entry(2).Ti = 20;
  in.elements.entry(4).Ti = 20;
  // Copied whole, so the two walls differ in nothing but Ti.
  in.elements.entry(6) = in.elements.entry(2);
  in.elements.entry(6).Ti = 16;
  DataFile file;
  WriteEnvelopeLabel(file, in);
  const auto& lines = file.lines();
  auto at = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) != lines.end(); };
  EXPECT_TRUE(at("Obvodová stěna se zateplením EPS (vnitřní teplota 20,0 °C)|300,0|0,200|0,30|0,25|1,00|60,0"));
  EXPECT_TRUE(at("Obvodová stěna se zateplením EPS (vnitřní teplota 16,0 °C)|300,0|0,200|0,30|0,25|1,00|60,0"));
  EXPECT_TRUE(at("Okno|20,0|1,300|1,50|1,20|1,00|26,0"));
  // The file is read in code page 1250: a character it lacks would reach the label as "?".
  for (const std::string& line : lines) EXPECT_TRUE(platform::text::fits_cp1250(line)) << line;
}

TEST(EnvelopeLabelFile, VariantColumnsAndFailingConstruction) {
  LabelInput in = SmallBuilding();
  in.elements.entry(4).Urq = 1.2f;  // window above its requirement
  // 0.8 / 0.5 = 1.60 lies between 1.5 and 2.0; the variant's 0.3 / 0.5 = 0.60 lies between 0.5 and
  // 0.75, class B.
  in.results.Uem = 0.8f;             // class E
  in.variant_u = 0.3f;
  in.variant_n = 0.5f;
  in.decimal_separator = '.';
  DataFile file;
  WriteEnvelopeLabel(file, in);
  const auto& lines = file.lines();
  auto at = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) != lines.end(); };
  // One failing construction, the window with 1.3 over 1.2, turns the verdict for all of them.
  EXPECT_TRUE(at("nesplňují"));
  EXPECT_TRUE(at("není"));
  EXPECT_TRUE(at("E - nehospodárná"));
  EXPECT_TRUE(at("E |1.60|B|0.60"));
  EXPECT_TRUE(at("0.80|0.30"));
  EXPECT_TRUE(at("0.50|0.50"));
}

// The date of drawing up in the documents' form whatever way it was typed; no date stays as typed.
TEST(EnvelopeLabel, TypedDateIsWrittenAsDayMonthYear) {
  for (const auto& [typed, written] : {std::pair<std::string, std::string>{"15. 3. 2026", "15.3.2026"},
                                       {"1.12.2025", "1.12.2025"}, {"podle smlouvy", "podle smlouvy"}}) {
    LabelInput in = SmallBuilding();
    // A typed date takes the place of `today` from SmallBuilding.
    in.texts.CertificateDate = typed;
    DataFile file;
    WriteEnvelopeLabel(file, in);
    // The bytes are in code page 1250, so they are converted before the search in UTF-8 text.
    const std::string text = platform::text::utf8_from_cp1250(file.bytes());
    EXPECT_NE(text.find("$$UdajeOZpracovani\r\n" + written + "\r\n"), std::string::npos) << typed;
    // The date appears a second time in the closing block, followed by another field.
    EXPECT_NE(text.find("\r\n|" + written + "|"), std::string::npos) << typed;
  }
}

}  // namespace
}  // namespace certificate
