#pragma once

#include "platform/forms2/pvfmform.h"

// The container of a form's site: the form window hears of changes to the
// form's own properties (caption, design mode), the control window of
// every change to its controls.
class SLFormSiteContainer {
public:
  virtual void OnFormPropertyChanged(DISPID property) = 0;
  virtual void OnControlChanged(PVFmControl* control, DISPID what) = 0;

protected:
  ~SLFormSiteContainer() = default;
};

// Where a Form control meets its control window: the form's notifications
// reach the container while the site does not ignore them (the control
// window silences it while it changes the form for its own purposes).
class CSLFormCtrlSite final : public PVFmFormObserver {
public:
  CSLFormCtrlSite(PVFmForm& form, SLFormSiteContainer& container);
  CSLFormCtrlSite(const CSLFormCtrlSite&) = delete;
  CSLFormCtrlSite& operator=(const CSLFormCtrlSite&) = delete;
  ~CSLFormCtrlSite();

  PVFmForm& Form() const { return *form_.Get(); }
  void SetIgnoreNotifications(bool ignore) { ignore_ = ignore; }
  bool IgnoresNotifications() const { return ignore_; }
  void OnFormChanged(PVFmControl* control, DISPID what) override;

private:
  PVComPtr<PVFmForm> form_;
  SLFormSiteContainer& container_;
  bool ignore_ = false;
};
