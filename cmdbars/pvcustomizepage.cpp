/*
 * Puts the toolbar manager into customize mode while a page is shown, takes it out on leaving,
 * reset or destruction, and writes a changed application set when the sheet closes.
 */
#include "cmdbars/pvcustomizepage.h"

#include "cmdbars/pvcmdbarmgr.h"
#include "cmdbars/pvtoolbarmanager.h"

int gLastCustomizePage = 0;

PVCustomizePage::~PVCustomizePage() {
  // The mode is checked first, because OnKillActive or OnReset may have ended it already.
  if (manager_ && manager_->IsCustomizing()) manager_->OnLeaveCustomize();
}

void PVCustomizePage::AttachManager(PVToolBarManager& manager) {
  manager_ = &manager;
  OnAttachManager();
}

bool PVCustomizePage::OnSetActive(int pageIndex) {
  gLastCustomizePage = pageIndex;
  if (manager_) manager_->OnEnterCustomize();
  return true;
}

bool PVCustomizePage::OnKillActive() {
  LeaveCustomize();
  return true;
}

void PVCustomizePage::OnReset() { LeaveCustomize(); }

void PVCustomizePage::LeaveCustomize() {
  if (manager_) manager_->OnLeaveCustomize();
}

bool pvCloseCustomizeSheet(PVCmdBarMgr& bars, int productCode) {
  PVCmdBars& application = bars.GetApplicationSet();
  // With nothing to write, the close counts as a success.
  if (bars.GetActiveSet() != &application || !application.IsModified()) return true;
  bars.CloseDocTypeSets(false);
  const bool saved = bars.SaveApplicationBars(productCode);
  // The windows show the set as it was saved.
  for (const auto& [name, bar] : application.Bars())
    if (PVCmdBarWindow* window = bar->GetWindow()) window->BindBar(*bar);
  return saved;
}
