// results_needs.cpp: the heating and cooling balances and the monthly energy needs in the results file.
// Sums that the file's figures hold as Singles are stored as Singles at the same steps; everything else
// is formed in double from the stored values.
#include "calc/xml/results_needs.h"

#include <cmath>

#include "calc/model/widened.h"
#include "calc/xml/results_elements.h"

namespace calc {
namespace {

using platform::xml::Node;

// Turns the building record's yearly and monthly figures into the sections for heating, cooling
// and overall needs. WriteEnergyNeedSections opens a child element for each section and passes it
// to the helpers, which write in the order of their calls. In the monthly series index 0 holds the
// year and 1 to 12 the months; the year is read as stored, not added up again. Where a utilisation
// factor applies, the year is instead summed from the months, as the factor belongs to a month.
constexpr double kKWhPerMWh = 1000.0;

// Marks the steps where a sum drops to float precision. The file shows enough digits for this to
// be visible, so adding or removing a call changes the output: 0.2 held as a Single is written as
// 0.200000002980232.
float Single(double v) { return static_cast<float>(v); }

// need / area in fixed(3), 0.000 when the area is not above 0.
void WriteNeedPerArea(ElementWriter& w, const char* name, float need, float area) {
  // Stays in kWh, unlike the other energies: 12345 kWh over 100 m2 gives 123.450. A NaN area fails
  // the comparison and gives 0.000 too.
  w.Fixed(name, area > 0.0f ? Single(D(need) / area) : 0.0f, 3);
}

// The divisor applies to the year and the months alike; with the default, 5000 kWh in month 1 is
// written as 5.
void WriteSeries(ElementWriter& parent, const char* container, const char* prefix, const Series13& v,
                 double divisor = kKWhPerMWh) {
  ElementWriter c = parent.Child(container);
  c.AnnualAndMonths(prefix, v, divisor);
}

void WriteHeatingSeries(ElementWriter& w, const Building& b) {
  WriteSeries(w, "Qt_TransmHeatLoss", "Qt", Widened(b.sum_Qt_H));
  WriteSeries(w, "Qv_VentilatHeatLoss", "Qv", Widened(b.sum_Qv_H));
  WriteSeries(w, "Ql_HeatLoss", "Ql", SumOf({&b.sum_Qt_H, &b.sum_Qv_H}));
  WriteSeries(w, "Qi_IntGain", "Qi", SumOf({&b.sum_Qgi_H, &b.sum_Qg_ztu_H}));
  WriteSeries(w, "Qd_HVACGain", "Qd", Widened(b.sum_QgRozvody_H));
  WriteSeries(w, "Qs_SolarGain", "Qs", SumOf({&b.sum_Qs_steny_H, &b.sum_Qs_okna_H, &b.sum_Qs_ztu_H}));
  // Equals Qi, Qd and Qs together, before any utilisation factor; a gain added to one of those
  // series has to be added here as well.
  WriteSeries(w, "Qg_TotalGain", "Qg",
              SumOf({&b.sum_Qgi_H, &b.sum_QgRozvody_H, &b.sum_Qg_ztu_H, &b.sum_Qs_steny_H, &b.sum_Qs_okna_H,
                     &b.sum_Qs_ztu_H}));
  // A factor has no unit, so it is divided by 1; the default would turn 0.95 into 0.00095.
  WriteSeries(w, "UtFH_UtilFactor", "UtFH", Widened(b.sum_UtF_H), 1.0);
  WriteSeries(w, "Qh_EnergyNeed", "Qh", Widened(b.sum_Qh));
}

// The utilised heating gains of the year, each summed month by month in a Single.
struct UtilisedGains {
  // Still in kWh; the balance divides them by 1000 when writing.
  float Solar = 0, People = 0, Appliances = 0;
};

UtilisedGains UtilisedHeatingGains(const Building& b) {
  UtilisedGains g;
  // Starts at 1 because index 0 holds the year and would count everything twice.
  for (std::size_t m = 1; m <= 12; ++m) {
    const double u = D(b.sum_UtF_H[m]);
    g.Solar = Single(D(g.Solar) + (D(b.sum_Qs_steny_H[m]) + D(b.sum_Qs_okna_H[m]) + D(b.sum_Qs_ztu_H[m])) * u);
    g.People = Single(D(g.People) + D(b.sum_QgOsoby_H[m]) * u);
    // The internal gains already contain those of people, which are taken out here because they
    // are reported separately: (500 - 200) x 0.95 = 285 kWh.
    g.Appliances = Single(D(g.Appliances) + (D(b.sum_Qgi_H[m]) - D(b.sum_QgOsoby_H[m]) + D(b.sum_QgRozvody_H[m]) +
                                             D(b.sum_Qg_ztu_H[m])) * u);
  }
  return g;
}

void WriteHeatingBalance(ElementWriter& w, const Building& b, const ConstructionGroupLosses& losses) {
  // Matched to the losses by index alone, so the names must keep the order of
  // ConstructionGroupLosses and there must be one for each group.
  static constexpr const char* kGroupElements[] = {
      "TransHeatLoss_External_Wall",         "TransHeatLoss_Roof",
      "TransHeatLoss_Floor_Exterior",        "TransHeatLoss_Constr_Ground",
      "TransHeatLoss_Constr_Unheated_Space", "TransHeatLoss_Constr_Neighbour",
      "TransHeatLoss_Window",                "TransHeatLoss_Curtain_Wall"};
  ElementWriter a = w.Child("AnnualBalance");
  float all = 0.0f;
  for (std::size_t g = 0; g < losses.size(); ++g) {
    a.General(kGroupElements[g], D(losses[g]) / kKWhPerMWh);
    all = Single(D(all) + losses[g]);
  }
  a.General("TransHeatLoss_AllConstructions", D(all) / kKWhPerMWh);
  // What the groups leave of the whole transmission loss: 10000 - 7500 gives 2.5 MWh. If the
  // groups exceed the whole, as 11000 against 10000, the joints are 0 and the groups' sum stays
  // above the envelope's figure.
  const float joints = Single(D(b.sum_Qt_H[0]) - all);
  a.General("TransHeatLoss_Joints", joints >= 0.0f ? D(joints) / kKWhPerMWh : 0.0);  // NaN gives 0 too
  a.General("TransHeatLoss_WholeEnvelope", D(b.sum_Qt_H[0]) / kKWhPerMWh);
  a.General("VentHeatLoss_Leakages", D(b.sum_Qinf_H[0]) / kKWhPerMWh);
  // Ventilation loss without the leakages, 4000 - 1000 = 3 MWh; rounded to a Single before the
  // division, whereas TotHeatLoss below is formed in double throughout.
  a.General("VentHeatLoss_FlowIn", D(Single(D(b.sum_Qv_H[0]) - D(b.sum_Qinf_H[0]))) / kKWhPerMWh);
  a.General("VentHeatLoss_WholeVentilation", D(b.sum_Qv_H[0]) / kKWhPerMWh);
  a.General("TotHeatLoss", (D(b.sum_Qt_H[0]) + D(b.sum_Qv_H[0])) / kKWhPerMWh);
  const UtilisedGains g = UtilisedHeatingGains(b);
  a.General("UtilHeatGains_Solar", D(g.Solar) / kKWhPerMWh);
  a.General("UtilHeatGains_People", D(g.People) / kKWhPerMWh);
  a.General("UtilHeatGains_Appliances", D(g.Appliances) / kKWhPerMWh);
  // Adds the three rounded yearly sums, so it is the utilised total and differs from the gross Qg
  // series.
  a.General("UtilHeatGains_Total", D(Single(D(g.Solar) + D(g.People) + D(g.Appliances))) / kKWhPerMWh);
}

// Sum over the months of term(m) / 1000, accumulated in a Single [MWh].
template <class Term>
float UtilisedMonthlySum(Term term) {
  float sum = 0.0f;
  // Divides before adding, so the Single accumulates MWh and callers must not divide again.
  // Dividing the finished sum could change the last digits.
  for (std::size_t m = 1; m <= 12; ++m) sum = Single(D(sum) + term(m) / kKWhPerMWh);
  return sum;
}

// Gains are written in full from the yearly values, while losses are weighted with the month's
// factor; in the heating balance it is the gains that are weighted.
void WriteCoolingBalance(ElementWriter& w, const Building& b) {
  ElementWriter a = w.Child("AnnualBalance");
  const double solar = D(b.sum_Qs_steny_C[0]) + D(b.sum_Qs_okna_C[0]) + D(b.sum_Qs_ztu_C[0]);
  a.General("TotalGains",
            (D(b.sum_Qgi_C[0]) + D(b.sum_QgOst_C[0]) + D(b.sum_Qg_ztu_C[0]) + solar) / kKWhPerMWh);
  a.General("InternalGains", (D(b.sum_Qgi_C[0]) + D(b.sum_Qg_ztu_C[0])) / kKWhPerMWh);
  a.General("SolarGains_TranspConstr", D(b.sum_Qs_okna_C[0]) / kKWhPerMWh);
  a.General("SolarGains_OpaqueConstr", (D(b.sum_Qs_steny_C[0]) + D(b.sum_Qs_ztu_C[0])) / kKWhPerMWh);
  a.General("SolarGains_Total", solar / kKWhPerMWh);
  a.General("RemainingGains", D(b.sum_QgOst_C[0]) / kKWhPerMWh);
  const auto u = [&b](std::size_t m) { return D(b.sum_UtF_C[m]); };
  // With 3000 + 1000 kWh and factor 0.5 a month adds 2 MWh; a month with factor 0 adds nothing,
  // however large its losses. The sum is formed on its own, so its last digits may differ from the
  // parts below.
  a.General("TotHeatLoss", UtilisedMonthlySum([&](std::size_t m) { return (D(b.sum_Qt_C[m]) + D(b.sum_Qv_C[m])) * u(m); }));
  a.General("TransHeatLoss_WholeEnvelope", UtilisedMonthlySum([&](std::size_t m) { return u(m) * D(b.sum_Qt_C[m]); }));
  a.General("VentHeatLoss_Leakages", UtilisedMonthlySum([&](std::size_t m) { return u(m) * D(b.sum_Qinf_C[m]); }));
  // The leakages are taken off within the month, before weighting: (1000 - 400) x 0.5 = 0.3 MWh.
  a.General("VentHeatLoss_FlowIn",
            UtilisedMonthlySum([&](std::size_t m) { return (D(b.sum_Qv_C[m]) - D(b.sum_Qinf_C[m])) * u(m); }));
  a.General("VentHeatLoss_WholeVentilation", UtilisedMonthlySum([&](std::size_t m) { return u(m) * D(b.sum_Qv_C[m]); }));
}

}  // namespace

bool WriteEnergyNeedSections(Node evl_building, const Building& b, const ConstructionGroupLosses& group_losses,
                             const NeedAreas& areas, char separator) {
  ElementWriter evl(evl_building, separator);
  ElementWriter heating = evl.Child("EnergyNeedForHeating");
  WriteNeedPerArea(heating, "QHnd_EnergyRelArea", b.sum_Qh[0], areas.EnergyReference);
  WriteNeedPerArea(heating, "QHnd_FloorArea", b.sum_Qh[0], areas.NetFloor);
  WriteHeatingSeries(heating, b);
  WriteHeatingBalance(heating, b, group_losses);

  ElementWriter cooling = evl.Child("EnergyNeedForCooling");
  WriteNeedPerArea(cooling, "QCnd_EnergyRelArea", b.sum_Qc[0], areas.EnergyReference);
  WriteNeedPerArea(cooling, "QCnd_FloorArea", b.sum_Qc[0], areas.NetFloor);
  WriteCoolingBalance(cooling, b);

  ElementWriter needs = evl.Child("EnergyNeed");
  // Repeats the figures of the heating section's Qh series under another prefix, so both places
  // must keep reading sum_Qh.
  WriteSeries(needs, "Heating", "QHnd", Widened(b.sum_Qh));
  WriteSeries(needs, "Cooling", "QCnd", Widened(b.sum_Qc));
  WriteSeries(needs, "HotWater", "QWnd", Widened(b.sum_QW_need));
  WriteSeries(needs, "Humidity", "QRHnd", Widened(b.sum_QRH_need));
  return evl.ok();
}

}  // namespace calc
