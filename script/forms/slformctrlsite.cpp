/*
 * Registers as the form's observer for its own lifetime and passes changes on to the container;
 * the shared reference keeps the form alive until the destructor has unregistered.
 */
#include "script/forms/slformctrlsite.h"

CSLFormCtrlSite::CSLFormCtrlSite(PVFmForm& form, SLFormSiteContainer& container)
    : form_(PVComPtr<PVFmForm>::Share(&form)), container_(container) {
  form.SetObserver(this);
}

CSLFormCtrlSite::~CSLFormCtrlSite() { form_->SetObserver(nullptr); }

void CSLFormCtrlSite::OnFormChanged(PVFmControl* control, DISPID what) {
  if (ignore_) return;
  // No control means the form itself changed; for these two properties the container gets both
  // calls.
  if (!control && (what == kPVFmIdCaption || what == kPVFmIdDesignMode)) container_.OnFormPropertyChanged(what);
  container_.OnControlChanged(control, what);
}
