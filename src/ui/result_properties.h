#pragma once
// The properties a described result label carries (ui::describeResult): its caption and unit.
namespace ostrel::ui {
inline constexpr const char* kResultCaptionProperty = "ostrelResultCaption";
inline constexpr const char* kResultUnitProperty = "ostrelResultUnit";
}  // namespace ostrel::ui
