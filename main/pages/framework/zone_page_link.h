// zone_page_link.h: what the per-zone solar pages (photovoltaics, collectors) use of the zone page that
// opens them: the full path of the zone's page file (txtFN, its last two characters the zone number)
// and the twelve monthly production boxes they fill when they close (txtProdFV, txtKolektProd,
// January first). The zone page implements it over its own controls; StubZonePage holds the texts
// where no zone page is open (tests, a page opened from the table of pages).
#pragma once

#include <array>
#include <string>

namespace pages {

class ZonePageLink {
 public:
  virtual ~ZonePageLink() = default;
  [[nodiscard]] virtual std::string txtFN() const = 0;
  virtual void setTxtFN(const std::string& file) = 0;
  virtual void setProdFV(int month, const std::string& text) = 0;
  virtual void setKolektProd(int month, const std::string& text) = 0;
  // The text of the zone page's number box txtNum(index); txtNum(0) is the zone's design internal
  // temperature, which the envelope pages read when they need it.
  [[nodiscard]] virtual std::string txtNum(int /*index*/) const { return {}; }
  // chkUmoznitZadaniPsi is on: the junction fields of the openings, ground and unheated-space pages
  // are open for input (those pages set their Enabled states from it before they are shown).
  [[nodiscard]] virtual bool detailedBridges() const { return false; }
  // The sub-zone page's hand-over: the record it edits (0: a new sub-zone is added), the five
  // consistency presets chkPovinneObytna, -Vytapena, -Chlazena, -Zvlhcovana, -Odvlhcovana (1 required,
  // 0 forbidden, 2 free) and its answer that a new sub-zone was accepted.
  [[nodiscard]] virtual int subZoneRecord() const { return 0; }
  [[nodiscard]] virtual int subZonePreset(int /*box*/) const { return 2; }
  virtual void setSubZoneAccepted(bool /*accepted*/) {}
};

class StubZonePage : public ZonePageLink {
 public:
  explicit StubZonePage(std::string file = {}) : file_(std::move(file)) {}
  [[nodiscard]] std::string txtFN() const override { return file_; }
  void setTxtFN(const std::string& file) override { file_ = file; }
  void setProdFV(int month, const std::string& text) override { txtProdFV.at(static_cast<std::size_t>(month)) = text; }
  void setKolektProd(int month, const std::string& text) override {
    txtKolektProd.at(static_cast<std::size_t>(month)) = text;
  }
  [[nodiscard]] std::string txtNum(int index) const override { return index == 0 ? designTemperature : std::string(); }
  [[nodiscard]] bool detailedBridges() const override { return bridgesInDetail; }
  [[nodiscard]] int subZoneRecord() const override { return subZoneEdited; }
  [[nodiscard]] int subZonePreset(int box) const override { return presets.at(static_cast<std::size_t>(box)); }
  void setSubZoneAccepted(bool accepted) override { subZoneAccepted = accepted; }
  std::array<std::string, 12> txtProdFV{}, txtKolektProd{};
  std::string designTemperature;
  bool bridgesInDetail = false;
  int subZoneEdited = 0;
  std::array<int, 5> presets{2, 2, 2, 2, 2};
  bool subZoneAccepted = false;

 private:
  std::string file_;
};

}  // namespace pages
