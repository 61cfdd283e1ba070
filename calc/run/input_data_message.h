// input_data_message.h: the messages that stop a run on an input record file that cannot be read.
#pragma once

namespace calc {

inline constexpr const char* kInputDataMessage =
    "Nelze otevřít soubor se vstupními daty - přesvědčte se, zda vstupní data existují.";
inline constexpr const char* kDiskErrorMessage = "Chyba při čtení nebo při zápisu na disk!";

}  // namespace calc
