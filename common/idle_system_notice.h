// idle_system_notice.h: how the calculation protocol marks a notice of an included system that
// contributes nothing for want of a value (the module writes it, the task window's end box reads it).
#pragma once

namespace common {

inline constexpr const char* kIdleSystemNoticePrefix = "Upozornění: ";

}  // namespace common
