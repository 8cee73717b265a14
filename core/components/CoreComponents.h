#pragma once
// Registers the application core's small components under their type names, so
// templates can carry them:
//   VersionIndicator         (no fields)
//   SafeAreaScaler           simulateDevice ("None" | "IPhoneX")
//   AddSafeAreaYOffsetToHeight scaler (path), additional
//   QuickHidingButton        showTime, button (path)
//   EnableSwitcher           listToSwitch (list of paths), onlyInDebug, id
//   WanderAround             TranslateAmplitude [x, y, z], RotateAmplitude [x, y, z], TimeScale
//   CopySize                 goal (path), additionalHeight, additionalWidth, copyHeight, copyWidth
//   Bump                     scaleValue, scaleTime, manualSwitch, ease (an ease name: "InOutSine")
//   ToggleGroupWithEvents    allowSwitchOff, invertOrder
//   LockableScrollRect       as ScrollRect
//   AutoDestroyer            delay
//   ParticlesDestroyer, ParticleSystemStoppedListener (no fields)
// and the kits' components (RegisterKitComponents).
namespace mg {

/// Registers them all; calling it again does nothing.
void RegisterCoreComponents();

}  // namespace mg
