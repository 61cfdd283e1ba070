// calendar.cpp: days and months of the calculation year.
#include "calc/model/calendar.h"

namespace calc {

int DaysInMonth(int month) {
  switch (month) {
    case 2: return 28;
    case 4: case 6: case 9: case 11: return 30;
    default: return 31;
  }
}

std::optional<MonthDay> DayToMonth(int day) {
  if (day >= -20 && day <= 0) return MonthDay{12, day + 31};
  if (day < 1 || day > 365) return std::nullopt;
  int month = 1;
  int rest = day;
  // Day 60 leaves 60 - 31 = 29, then 29 - 28 = 1, so 1 March. The range check above ends the loop
  // by December, since DaysInMonth gives 31 for month 13 too.
  while (rest > DaysInMonth(month)) {
    rest -= DaysInMonth(month);
    ++month;
  }
  return MonthDay{month, rest};
}

float MonthDaysFactor(int month) {
  if (month < 1 || month > 12) return 1.0f;
  // Months outside 1..12 must be gone by here, or the default would give them 1.02.
  switch (DaysInMonth(month)) {
    case 28: return 0.92f;
    case 30: return 0.99f;
    default: return 1.02f;
  }
}

}  // namespace calc
