#pragma once

class PVCmdBarMgr;
class PVToolBarManager;

// The page of the Customize sheet shown last, where the sheet opens next.
extern int gLastCustomizePage;

// What the pages of the Customize sheet share: while a page is shown the
// toolbar manager is in customize mode, and leaving the page or closing the
// sheet ends it.
class PVCustomizePage {
public:
  PVCustomizePage() = default;
  virtual ~PVCustomizePage();
  PVCustomizePage(const PVCustomizePage&) = delete;
  PVCustomizePage& operator=(const PVCustomizePage&) = delete;

  // The page works on the manager from now on.
  void AttachManager(PVToolBarManager& manager);
  PVToolBarManager* GetManager() const { return manager_; }

  // The page at the index was shown: customize mode starts.
  virtual bool OnSetActive(int pageIndex);
  // The page is left for another: customize mode ends.
  virtual bool OnKillActive();
  // The sheet closes.
  virtual void OnReset();

protected:
  // The page reads what it needs of the manager.
  virtual void OnAttachManager() = 0;

private:
  void LeaveCustomize();

  PVToolBarManager* manager_ = nullptr;  // not owned
};

// The Customize sheet closes: a changed application set, while it is the
// one shown, is written after the document types' sets are closed (none is
// shown in its place), and its bars' windows show it anew. False when the
// write failed.
bool pvCloseCustomizeSheet(PVCmdBarMgr& bars, int productCode);
