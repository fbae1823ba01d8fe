#pragma once

#include "script/engine/slengineraw.h"

class PVWxFrontEnd;

// What the script engines' site asks of the program: the main frame, or the
// dialog that is active over it, as the owner of the engines' boxes; and the
// modeless windows disabled while a script shows a modal one.
class PVWxSiteApplication final : public SLSiteApplication {
public:
  explicit PVWxSiteApplication(const PVWxFrontEnd& frontEnd) : frontEnd_(frontEnd) {}

  HWND GetMainWindow() override;
  void EnableModeless(bool enable) override;

private:
  const PVWxFrontEnd& frontEnd_;
};
