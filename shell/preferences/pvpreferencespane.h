#pragma once

#include "shell/pvpane.h"

#include <functional>

class PVOptionRegistry;

// Pane 68: showing it runs the preferences sheet modally over the engine's
// option records and returns when the sheet closes. Without an engine it
// does nothing.
class PVPreferencesPane : public PVPane {
public:
  // `options` gives the engine's option records, built on first use.
  explicit PVPreferencesPane(std::function<PVOptionRegistry*()> options) : options_(std::move(options)) {}

  PVPane* Show(bool show) override;

private:
  std::function<PVOptionRegistry*()> options_;
};
