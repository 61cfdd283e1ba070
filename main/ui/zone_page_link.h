// zone_page_link.h: what the per-zone solar pages (photovoltaics, collectors) use of the zone page that
// opens them: the full path of the zone's page file (txtFN, its last two characters the zone number)
// and the twelve monthly production boxes they fill when they close (txtProdFV, txtKolektProd,
// January first). The zone page implements it over its own controls; StubZonePage holds the texts
// where no zone page is open (tests, a page opened from the table of pages).
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

namespace pages {

class ZonePageLink {
 public:
  virtual ~ZonePageLink() = default;
  [[nodiscard]] virtual std::string txtFN() const = 0;
  virtual void setTxtFN(const std::string& file) = 0;
  virtual void setProdFV(int month, const std::string& text) = 0;
  virtual void setKolektProd(int month, const std::string& text) = 0;
  // The envelope pages: txtNum(index) as the zone page shows it (0: the zone's design interior
  // temperature); "" where the zone page does not offer it (the page then reads the zone record).
  [[nodiscard]] virtual std::string txtNum(int index) const {
    (void)index;
    return {};
  }
  // chkUmoznitZadaniPsi: the junction psi of the ground-contact page may be entered; nullopt: the zone
  // record decides.
  [[nodiscard]] virtual std::optional<bool> chkUmoznitZadaniPsi() const { return std::nullopt; }
  // The sub-zone page's hand-over: the record it edits (0: a new sub-zone is added), the five
  // consistency presets chkPovinneObytna, -Vytapena, -Chlazena, -Zvlhcovana, -Odvlhcovana (1 required,
  // 0 forbidden, 2 free) and its answer that a new sub-zone was accepted.
  [[nodiscard]] virtual int subZoneRecord() const { return 0; }
  [[nodiscard]] virtual int subZonePreset(int /*box*/) const { return 2; }
  virtual void setSubZoneAccepted(bool /*accepted*/) {}
  // The task's last opening id (the task window keeps it); the pages that add openings raise it.
  [[nodiscard]] virtual float lastOpeningId() const { return 0.0f; }
  virtual void setLastOpeningId(float) {}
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
  [[nodiscard]] std::string txtNum(int index) const override {
    const auto it = txtNumTexts.find(index);
    return it == txtNumTexts.end() ? std::string() : it->second;
  }
  [[nodiscard]] std::optional<bool> chkUmoznitZadaniPsi() const override { return umoznitZadaniPsi; }
  std::array<std::string, 12> txtProdFV{}, txtKolektProd{};
  std::map<int, std::string> txtNumTexts;
  std::optional<bool> umoznitZadaniPsi;
  [[nodiscard]] int subZoneRecord() const override { return subZoneEdited; }
  [[nodiscard]] int subZonePreset(int box) const override { return presets.at(static_cast<std::size_t>(box)); }
  void setSubZoneAccepted(bool accepted) override { subZoneAccepted = accepted; }
  int subZoneEdited = 0;
  std::array<int, 5> presets{2, 2, 2, 2, 2};
  bool subZoneAccepted = false;
  [[nodiscard]] float lastOpeningId() const override { return openingId; }
  void setLastOpeningId(float id) override { openingId = id; }
  float openingId = 0.0f;

 private:
  std::string file_;
};

}  // namespace pages
