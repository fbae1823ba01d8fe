#pragma once

#include "engine/host/pvengineservices.h"

// The most derived level of the engine, the one the application makes: the
// HTML tools' settings (read after every parent level's, the shared ones read
// again with the defaults in force here) and their program lists, written
// back at shutdown when they changed.
class PVEngine : public PVEngineServices {
public:
  using PVEngineServices::PVEngineServices;
  ~PVEngine() override;

  void ReadStartupSettings(int argc, char** argv) override;
  // The HTML tools' commands first, then the parent levels'.
  PVOperation* CreateOperation(PVCommand& command) override;
};
