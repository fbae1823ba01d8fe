#pragma once

#include "engine/host/pvengineservices.h"

// The most derived level of the engine, the one the application makes: it
// reads again the settings whose defaults differ in the running editor.
class PVEngine : public PVEngineServices {
public:
  using PVEngineServices::PVEngineServices;

  void ReadStartupSettings(int argc, char** argv) override;
};
