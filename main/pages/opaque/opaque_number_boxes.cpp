/*
 * Holds one table row per number box, pairing pointers to members of the page with its formatting
 * and limits. The pointers name members and not objects, so the table is constant and is applied
 * to whichever page instance the caller has.
 */
#include "main/pages/opaque/opaque_number_boxes.h"

namespace pages::opaque {
namespace {

using P = frmFilebox3;
constexpr const char* kObstacle = "rozměru či vzdálenosti stínící překážky";
constexpr const char* kRequiredU = "požadované hodnoty součinitele prostupu tepla";
constexpr const char* kShading = "činitele stínění";

// Entries are positional, so a field added in the middle of the struct shifts every row. Pulling
// and checking work together: -1 in txtUN is raised to 0 by the floor, and 0 is then marked as
// below 0.01. Without a ceiling a value that is too high stays: 1200 in txtSirka is kept and
// marked. txtFc, txtFf and txtB1 have neither floor nor ceiling, so what is typed there is only
// marked.
const OpaqueNumberBox kBoxes[] = {
    {&P::txtA, &P::cmdA, 2, 4, 0.0001f, 10000.0f, "plochy konstrukce", 0.0f, {}, "frmPlocha", nullptr, true},
    {&P::txtSirka, &P::cmdSirka, 2, 4, 0.0f, 1000.0f, "šířky konstrukce", 0.0f},
    {&P::txtVyska, &P::cmdVyska, 2, 4, 0.0f, 1000.0f, "výšky/délky konstrukce", 0.0f},
    {&P::txtHrPlocha, &P::cmdHrPlocha, 2, 4, std::nullopt, std::nullopt, "", {}, {}, nullptr, nullptr, true},
    {&P::txtSklon, &P::cmdSklon, 1, 1, 0.0f, 90.0f, "sklonu konstrukce", 0.0f},
    {&P::txtUN, &P::cmdUN, 2, 4, 0.01f, 5.0f, kRequiredU, 0.0f, {}, "frmUrq_Urc", "frmUrq_Urc_22", true},
    {&P::txtUrq, &P::cmdUrq, 2, 4, 0.01f, 5.0f, kRequiredU, 0.0f, {}, "frmUrq_Urc", "frmUrq_Urc_22", true},
    {&P::txtUrc, &P::cmdUrc, 2, 4, 0.01f, 5.0f, kRequiredU, 0.0f, {}, "frmUrq_Urc", "frmUrq_Urc_22", true},
    // Fh and the sky view factor are pulled into 0 to 1 and so never lie outside it.
    {&P::txtFh, &P::cmdFh, 2, 4, std::nullopt, std::nullopt, kShading, 0.0f, 1.0f},
    {&P::txtFc, &P::cmdFc, 2, 4, 0.0f, 1.0f, kShading},
    {&P::txtFf, &P::cmdFf, 2, 4, 0.0f, 1.0f, kShading},
    {&P::txtFsky, &P::cmdFsky, 1, 2, std::nullopt, std::nullopt, "činitele viditelnosti oblohy", 0.0f, 1.0f},
    {&P::txtmDimA, &P::cmdmDimA, 2, 2, 0.0f, 50.0f, kObstacle, 0.0f},
    {&P::txtmDimB, &P::cmdmDimB, 2, 2, 0.0f, 50.0f, kObstacle, 0.0f},
    {&P::txtlDimA, &P::cmdlDimA, 2, 2, 0.0f, 50.0f, kObstacle, 0.0f},
    {&P::txtlDimB, &P::cmdlDimB, 2, 2, 0.0f, 50.0f, kObstacle, 0.0f},
    {&P::txtpDimA, &P::cmdpDimA, 2, 2, 0.0f, 50.0f, kObstacle, 0.0f},
    {&P::txtpDimB, &P::cmdpDimB, 2, 2, 0.0f, 50.0f, kObstacle, 0.0f},
    {&P::txtoDimA, &P::cmdoDimA, 2, 2, 0.0f, 50.0f, kObstacle, 0.0f},
    {&P::txtoDimB, &P::cmdoDimB, 2, 2, 0.0f, 50.0f, kObstacle, 0.0f},
    // The absorptance is pulled into its limits, so its marker never shows.
    {&P::txtAlfa, &P::cmdAlfa, 2, 4, 0.0f, 1.0f, "pohltivosti slunečního záření", 0.0f, 1.0f},
    {&P::txtB1, &P::cmdB1, 2, 4, 0.1f, 5.0f, "činitele teplotní redukce", {}, {}, "frmCalcB", nullptr, true},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run and nothing is copied.
std::span<const OpaqueNumberBox> OpaqueNumberBoxes() { return kBoxes; }

}  // namespace pages::opaque
