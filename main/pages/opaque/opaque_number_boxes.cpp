#include "main/pages/opaque/opaque_number_boxes.h"

namespace pages::opaque {
namespace {

using P = frmFilebox3;
constexpr const char* kObstacle = "rozměru či vzdálenosti stínící překážky";
constexpr const char* kRequiredU = "požadované hodnoty součinitele prostupu tepla";
constexpr const char* kShading = "činitele stínění";

const OpaqueNumberBox kBoxes[] = {
    {&P::txtA, &P::cmdA, 2, 4, 0.0001f, 10000.0f, "plochy konstrukce"},
    {&P::txtSirka, &P::cmdSirka, 2, 4, 0.0f, 1000.0f, "šířky konstrukce"},
    {&P::txtVyska, &P::cmdVyska, 2, 4, 0.0f, 1000.0f, "výšky/délky konstrukce"},
    {&P::txtHrPlocha, &P::cmdHrPlocha, 2, 4, std::nullopt, std::nullopt, ""},
    {&P::txtSklon, &P::cmdSklon, 1, 1, 0.0f, 90.0f, "sklonu konstrukce"},
    {&P::txtUN, &P::cmdUN, 2, 4, 0.01f, 5.0f, kRequiredU},
    {&P::txtUrq, &P::cmdUrq, 2, 4, 0.01f, 5.0f, kRequiredU},
    {&P::txtUrc, &P::cmdUrc, 2, 4, 0.01f, 5.0f, kRequiredU},
    {&P::txtFh, &P::cmdFh, 2, 4, 0.0f, 1.0f, kShading},
    {&P::txtFc, &P::cmdFc, 2, 4, 0.0f, 1.0f, kShading},
    {&P::txtFf, &P::cmdFf, 2, 4, 0.0f, 1.0f, kShading},
    {&P::txtFsky, &P::cmdFsky, 1, 2, 0.0f, 1.0f, "činitele viditelnosti oblohy"},
    {&P::txtmDimA, &P::cmdmDimA, 2, 4, 0.0f, 50.0f, kObstacle},
    {&P::txtmDimB, &P::cmdmDimB, 2, 4, 0.0f, 50.0f, kObstacle},
    {&P::txtlDimA, &P::cmdlDimA, 2, 4, 0.0f, 50.0f, kObstacle},
    {&P::txtlDimB, &P::cmdlDimB, 2, 4, 0.0f, 50.0f, kObstacle},
    {&P::txtpDimA, &P::cmdpDimA, 2, 4, 0.0f, 50.0f, kObstacle},
    {&P::txtpDimB, &P::cmdpDimB, 2, 4, 0.0f, 50.0f, kObstacle},
    {&P::txtoDimA, &P::cmdoDimA, 2, 4, 0.0f, 50.0f, kObstacle},
    {&P::txtoDimB, &P::cmdoDimB, 2, 4, 0.0f, 50.0f, kObstacle},
    {&P::txtAlfa, &P::cmdAlfa, 2, 4, 0.0f, 1.0f, "pohltivosti slunečního záření"},
    {&P::txtB1, &P::cmdB1, 2, 4, 0.1f, 5.0f, "činitele teplotní redukce"},
};

}  // namespace

std::span<const OpaqueNumberBox> OpaqueNumberBoxes() { return kBoxes; }

}  // namespace pages::opaque
