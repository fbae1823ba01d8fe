#pragma once

#include <string>

// What the engine asks of the application that owns it. The application
// lends itself to the engine at construction; the engine never owns it.
class PVEngineHost {
public:
  // Numbers of the product texts.
  static constexpr int kCaption = 129;        // caption of the program's boxes
  static constexpr int kSettingsName = 206;   // name the configuration files are found under
  static constexpr int kProductName = 207;    // the program's base name
  static constexpr int kIniFileName = 210;    // the configuration file
  static constexpr int kDdeAppName = 213;     // the application name for other programs
  static constexpr int kAppDataInner = 219;   // innermost name of the per-user folder
  static constexpr int kAppDataOuter = 220;   // outermost name of the per-user folder

  virtual ~PVEngineHost() = default;

  // A product text by number; empty for a number the application does not know.
  virtual std::u16string GetProductText(int number) const = 0;
  virtual void BeginWaitCursor() {}
  virtual void EndWaitCursor() {}
};
