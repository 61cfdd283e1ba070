// run_protocol.h: the calculation protocol as the driver of a run sees it (CalculationProtocol), bound
// to the run's context: each call goes to the protocol file and section writers of this folder. The
// building overview of the evaluated building collects the construction list, that of the reference
// building completes it with the reference coefficients; the XML results read the same lists.
#pragma once

#include "calc/driver/run_calculation.h"
#include "calc/model/run_context.h"
#include "calc/protocol/construction_lists.h"

namespace calc {

class RunProtocol final : public CalculationProtocol {
 public:
  explicit RunProtocol(RunContext& rc) : rc_(rc) {}

  void OpenProtocol(int variant) override;
  void WriteProtocolTitle(int variant, bool full_run) override;
  void WriteZoneParametersProtocol(int zone, int variant) override;
  void WriteZoneHeatTransferProtocol(int zone, int variant) override;
  void WriteZoneVentilationProtocol(int zone, int variant) override;
  void WriteZoneSolarProtocol(int zone, int variant) override;
  void WriteZoneInterfacesProtocol(int variant) override;
  void WriteZoneResultsProtocol(int variant, int zone, bool first) override;
  void WriteUnheatedSpaceProtocol(int variant, int from, int to) override;
  void WriteBuildingOverviewProtocol(int variant) override;
  void WriteBuildingProtocol(int variant) override;
  void CloseProtocol(int variant) override;
  void WritePaidEnergyProtocol() override;

  [[nodiscard]] const ConstructionLists& Constructions() const { return lists_; }

 private:
  RunContext& rc_;
  ConstructionLists lists_;
};

}  // namespace calc
