// zone_page_link.h: what the per-zone solar pages (photovoltaics, collectors) use of the zone page that
// opens them: the full path of the zone's page file (txtFN, its last two characters the zone number)
// and the twelve monthly production boxes they fill when they close (txtProdFV, txtKolektProd,
// January first). The zone page implements it over its own controls; StubZonePage holds the texts
// where no zone page is open (tests, a page opened from the table of pages).
#pragma once

#include <array>
#include <map>
#include <string>

namespace pages {

class ZonePageLink {
 public:
  virtual ~ZonePageLink() = default;
  [[nodiscard]] virtual std::string txtFN() const = 0;
  virtual void setTxtFN(const std::string& file) = 0;
  virtual void setProdFV(int month, const std::string& text) = 0;
  virtual void setKolektProd(int month, const std::string& text) = 0;
  // The text of the zone page's number box `index` (box 0: the zone's design interior temperature);
  // empty when the zone page does not give it, and the page then reads the stored zone record.
  [[nodiscard]] virtual std::string txtNum(int index) const {
    (void)index;
    return {};
  }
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
  std::array<std::string, 12> txtProdFV{}, txtKolektProd{};
  std::map<int, std::string> txtNumTexts;

 private:
  std::string file_;
};

}  // namespace pages
