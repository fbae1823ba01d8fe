#pragma once

#include "forms/framework/controls/coolcombopopup.h"

#include <memory>

// What the combo's window does for its logic.
class ICoolComboWindow {
public:
  virtual void Invalidate() = 0;
  virtual void CaptureMouse() = 0;
  virtual void ReleaseMouse() = 0;
  virtual bool IsControlEnabled() const = 0;
  virtual void EnableControl(bool enable) = 0;
  virtual LarkSize ClientSize() const = 0;
  // The control's rectangle on the screen.
  virtual LarkRect ScreenRect() const = 0;
  // A popup window for the logic, created with the parameters; null when it cannot be made.
  virtual CCoolComboPopup* CreatePopup(std::unique_ptr<CCoolComboPopup> popup, const CoolPopupParams& params) = 0;
  virtual void DestroyPopup(CCoolComboPopup& popup) = 0;
  virtual void GivePopupCapture(CCoolComboPopup& popup) = 0;
  // The control's owner (or parent) gets the record; its reply.
  virtual std::intptr_t NotifyOwner(const NMCOOLCOMBO& record) = 0;
  // A command posted to the owner (or parent), from this control.
  virtual void PostCommand(PVUInt32 command) = 0;
  // The keyboard focus is in the control or one of its children.
  virtual bool HasFocusWithin() const = 0;
  // The control's own command routing answers an update of its id; when it
  // does not, the target's standard update enables or disables it.
  virtual bool HandlesOwnUpdate() = 0;
  virtual void RunStandardUpdate(ICoolNotifyTarget& target) = 0;

protected:
  ~ICoolComboWindow() = default;
};

// How the combo looks now; its window draws it.
struct CoolComboLook {
  enum Edge { kNone, kFaceRect, kThinSunken, kThinRaised, kSunken, kRaised };
  bool arrowPushed = false;
  bool arrowFlat = false;
  bool arrowInactive = false;
  Edge arrowFrame = kNone;
  Edge bodyFrame = kNone;
  // The inner area is light 3-D (else button face).
  bool innerLight = false;
  bool dither = false;
  LarkRect inner;
};

// A small owner-drawn control like a flat combo box: a body showing an
// image and an arrow that drops a popup of cells. The choice becomes the
// current item and goes to the owner.
class CCoolCombo : public ICoolNotifyTarget {
public:
  CCoolCombo();
  virtual ~CCoolCombo();
  CCoolCombo(const CCoolCombo&) = delete;
  CCoolCombo& operator=(const CCoolCombo&) = delete;

  // The window exists: parts computed from its size.
  void Attach(ICoolComboWindow& window);
  void Detach();
  void RecalcParts();

  virtual void ClosePopup();
  virtual void OpenPopup();
  virtual void OnBodyClick();

  // Handlers of the popup's notifications.
  virtual std::intptr_t OnPopupOpen();
  virtual std::intptr_t OnPopupClose();
  virtual std::intptr_t OnSelect(PVInt32 value);
  virtual std::intptr_t OnSelectDefault();
  virtual std::intptr_t OnSelectExtra(PVInt32 value);
  virtual std::intptr_t OnPopupCancel();
  virtual std::intptr_t OnHotChange(PVInt32 value);
  virtual std::intptr_t OnTearOff();
  // Records from the popup (id 1) or from this control go to the handlers.
  std::intptr_t OnCoolNotify(const NMCOOLCOMBO& record) override;

  void SetCurSel(int index);
  int GetCurSel() const { return m_nCurrent; }
  bool SetItemValues(const std::vector<PVInt32>& values);
  void SetItemImages(int count, LarkSize size);
  void SetFaceImage(LarkSize size) { m_sizeFace = size; m_bHasFace = true; }
  void SetFlat(bool flat);

  std::intptr_t NotifyOwner(int code, PVInt32 value);
  std::intptr_t NotifySelf(int code, PVInt32 value);
  bool IsCommandEnabled() const;
  // At idle: enable state from the commands and the target's reply to CCN_QUERYSTATE.
  void OnUpdateCmdUI(ICoolNotifyTarget* target, bool disableIfNoHandler, bool disableOnZero);

  // Window events.
  void OnMouseMove(LarkPoint point);
  void OnLButtonDown(LarkPoint point);
  void OnLButtonUp(LarkPoint point);
  // The edge sizes: (1, 1) when flat, else the system's.
  CoolComboLook Look(LarkSize systemEdge) const;

  const LarkRect& ArrowRect() const { return m_rectArrow; }
  const LarkRect& BodyRect() const { return m_rectBody; }
  bool IsDropped() const { return m_bDropped; }
  bool IsHot() const { return m_bHot; }
  CCoolComboPopup* Popup() const { return m_pPopup; }
  bool HasItemImage(int index) const { return index >= 0 && index < m_nImageCount; }
  bool HasFaceImage() const { return m_bHasFace; }
  LarkSize ItemImageSize() const { return m_sizeImages; }
  bool HasCommands() const { return m_commands.has_value(); }

  // Settings the owner makes before the popup opens.
  bool m_bTearOffAllowed = true;
  std::u16string m_strDefault;
  std::vector<std::u16string> m_extraItems;
  int m_nCount = 20;
  int m_nColumns = 8;
  std::u16string m_strTitle;
  bool m_bJoined = false;
  bool m_bShowCurrentImage = false;
  bool m_bLatched = false;
  int m_nDefaultCommand = 0;

protected:
  // The popup's parameters for the current settings, at the control's bottom-left corner.
  CoolPopupParams PopupParams() const;
  ICoolComboWindow* Window() const { return m_pWindow; }
  void SetPopup(CCoolComboPopup* popup) { m_pPopup = popup; }

  int m_nCurrent = CCI_MIXED;

private:
  bool IsInClient(LarkPoint point) const;

  ICoolComboWindow* m_pWindow = nullptr;
  bool m_bHot = false;
  bool m_bBodyPressed = false;
  bool m_bBodyPressedInside = false;
  bool m_bDropped = false;
  bool m_bFlat = true;
  bool m_bCloseOnButtonUp = false;
  bool m_bLastEnabled = false;
  bool m_bCaptured = false;
  LarkRect m_rectArrow, m_rectBody;
  int m_nImageCount = 0;
  LarkSize m_sizeImages{0, 0};
  bool m_bHasFace = false;
  LarkSize m_sizeFace{0, 0};
  std::optional<std::vector<PVInt32>> m_commands;
  CCoolComboPopup* m_pPopup = nullptr;
};
