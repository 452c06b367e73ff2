#pragma once
// Whether the on-screen driving controls show. The player's choice in Settings (the stored int
// "On Screen Controls", 1 on, 0 off) once made; before it, on when the device has a touch screen and
// the input data has them (`InputData.useMobileController`), so a desktop without one drives by keys
// alone. Keys and gamepads work either way.
namespace onscreen {

inline constexpr const char* kChoiceKey = "On Screen Controls";

bool controlsOn();
void storeChoice(bool on);

}  // namespace onscreen
