#pragma once

#include "forms/framework/controls/coolnotify.h"
#include "forms/framework/larkgeometry.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the popup's window does for its logic.
class ICoolPopupWindow {
public:
  virtual void RedrawItem(int index) = 0;
  virtual void RedrawAll() = 0;
  // The window takes this screen rectangle.
  virtual void MoveWindow(const LarkRect& screen) = 0;
  virtual void CaptureMouse() = 0;
  virtual void ReleaseMouse() = 0;
  // The window goes; its logic with it (the close notification first).
  virtual void DestroyWindow() = 0;
  // The dropped window becomes a floating tool window at the same place.
  virtual void BecomeFloating() = 0;
  virtual void SetupToolTips() = 0;

protected:
  ~ICoolPopupWindow() = default;
};

// The sizes the popup lays itself out with, from the system and its font.
struct CoolPopupMetrics {
  PVInt32 edgeX = 2;
  PVInt32 edgeY = 2;
  PVInt32 smallCaptionY = 17;
  // The height of "M" in the popup font.
  PVInt32 textHeight = 13;
  // Window minus client size.
  PVInt32 frameX = 0;
  PVInt32 frameY = 0;
  // The work area (or the screen).
  PVInt32 screenWidth = 1024;
  PVInt32 screenHeight = 768;
  // Single-line width of a text in the popup font, tabs expanded.
  std::function<PVInt32(const std::u16string&)> textWidth;
};

// The parameters of Create.
struct CoolPopupParams {
  PVInt32 x = 0;
  PVInt32 y = 0;
  // The owner's top edge on the screen: a popup with no room below goes above it.
  PVInt32 ownerTop = 0;
  ICoolNotifyTarget* owner = nullptr;
  PVUInt32 popupId = 1;
  int count = 0;
  int selection = CCI_NONE;
  int columns = 8;
  bool tearOffAllowed = false;
  std::optional<std::u16string> defaultText;
  std::vector<std::u16string> extraItems;
  // The item images: their number and the size of one.
  int imageCount = 0;
  LarkSize imageSize{0, 0};
  std::vector<std::u16string> tooltips;
  std::u16string title;
  // A command id per cell, 0 a separator, -1 none.
  std::optional<std::vector<PVInt32>> commandValues;
  int valueCount = 0;
  bool placeAbove = true;
};

// The drop-down of the combo-like controls, without its window: a tear-off
// bar, a default text item, a grid of cells and extra text items; the hot
// and selected items, the keys, the choice and its notifications. Its
// window paints what it says and forwards mouse and keys.
class CCoolComboPopup {
public:
  CCoolComboPopup();
  virtual ~CCoolComboPopup() = default;
  CCoolComboPopup(const CCoolComboPopup&) = delete;
  CCoolComboPopup& operator=(const CCoolComboPopup&) = delete;

  virtual void Init();
  // The window is made; the popup lays itself out and tells its owner.
  virtual bool Create(const CoolPopupParams& params, ICoolPopupWindow& window, const CoolPopupMetrics& metrics);

  // Notifications.
  virtual void NotifyOpen();
  virtual void NotifyClose();
  virtual void SelectDefault();
  virtual void SelectExtra(int extra);
  virtual void SelectCell(int cell);
  virtual void NotifyCancel();
  virtual void NotifyHot(int cell);
  virtual LarkSize MeasureCell() const;

  void SetSelection(int index);
  int GetSelection() const { return m_nSelected; }
  int GetHot() const { return m_nHot; }
  void SetHot(int index);

  int GetCount() const { return m_nCount; }
  int GetColumns() const { return m_nColumns; }
  int GetRows() const { return m_nColumns > 0 ? (m_nCount + m_nColumns - 1) / m_nColumns : 0; }
  int GetExtraCount() const { return int(m_extraItems.size()); }
  bool HasDefault() const { return !m_strDefault.empty(); }
  const std::u16string& GetDefaultText() const { return m_strDefault; }
  const std::vector<std::u16string>& GetExtraItems() const { return m_extraItems; }
  const std::vector<std::u16string>& GetToolTips() const { return m_tooltips; }
  const std::u16string& GetTitle() const { return m_strTitle; }
  const std::u16string& GetTearOffTip() const { return m_strTearOffTip; }
  bool IsTearOffAllowed() const { return m_bTearOffAllowed; }
  bool IsTornOff() const { return m_bTornOff; }
  bool IsEnding() const { return m_bEnding; }
  LarkSize GetCellSize() const { return m_sizeCell; }
  int GetImageCount() const { return m_nImageCount; }
  LarkSize GetImageSize() const { return m_sizeImage; }
  bool IsTextMode() const { return m_bTextMode; }
  PVInt32 TextGap() const { return m_nTextGap; }

  // Command mode: the cell's command (0 separator, -1 none; none at all without command values).
  bool HasCommands() const { return m_commands.has_value(); }
  PVInt32 CommandOf(int cell) const;
  bool IsSeparator(int cell) const { return CommandOf(cell) == 0 && HasCommands(); }
  // A cell is enabled unless it is a separator or a disabled command.
  bool IsCellEnabled(int cell) const;
  const std::u16string& ItemText(int cell) const;
  const std::u16string& Prompt(int cell) const;

  // Areas in client coordinates, and the window on the screen.
  const LarkRect& TearBar() const { return m_rectTearBar; }
  const LarkRect& DefaultArea() const { return m_rectDefault; }
  const LarkRect& Grid() const { return m_rectGrid; }
  const LarkRect& Separator() const { return m_rectSeparator; }
  const LarkRect& ExtraArea() const { return m_rectExtra; }
  const LarkRect& WindowRect() const { return m_rectWindow; }
  LarkSize ClientSize() const;
  std::optional<LarkRect> GetItemRect(int index) const;

  int IndexOf(int row, int col) const;
  int RowOf(int index) const;
  int ColOf(int index) const;
  // The item under a client point: default, cell, extra or none.
  int ItemAt(LarkPoint point) const;

  // Window events.
  void OnLButtonDown(LarkPoint point);
  void OnMouseMove(LarkPoint point);
  void OnLButtonUp(LarkPoint point);
  // A virtual key: true when the popup used it.
  bool OnKeyDown(PVUInt32 key);
  virtual void OnKillFocus();
  void OnDestroy();
  void EndPopup(int code);
  // The floating window's layout after tear-off (its window was made anew).
  void OnFloatingCreated(const LarkRect& screen);
  void RecalcLayout();

  // Keys the popup handles (virtual key codes).
  static constexpr PVUInt32 kKeyReturn = 0x0D;
  static constexpr PVUInt32 kKeyEscape = 0x1B;
  static constexpr PVUInt32 kKeyLeft = 0x25;
  static constexpr PVUInt32 kKeyUp = 0x26;
  static constexpr PVUInt32 kKeyRight = 0x27;
  static constexpr PVUInt32 kKeyDown = 0x28;

protected:
  std::intptr_t NotifyOwner(int code, PVInt32 value);
  void ValidateSelection();
  ICoolNotifyTarget* Owner() const { return m_pOwner; }
  ICoolPopupWindow* Window() const { return m_pWindow; }

  int m_nSelected = CCI_NONE;
  int m_nCount = 0;
  int m_nColumns = 8;
  bool m_bTearOffAllowed = false;
  std::u16string m_strDefault;
  std::vector<std::u16string> m_extraItems;
  std::vector<std::u16string> m_tooltips;
  std::u16string m_strTitle;

private:
  void BuildCommandTexts();
  void TearOff();
  int KeyTarget(PVUInt32 key) const;

  ICoolNotifyTarget* m_pOwner = nullptr;
  ICoolPopupWindow* m_pWindow = nullptr;
  CoolPopupMetrics m_metrics;
  PVUInt32 m_nPopupId = 1;
  LarkSize m_sizeCell{0, 0};
  int m_nHot = CCI_NONE;
  bool m_bTearBarPressed = false;
  std::vector<std::u16string> m_itemTexts;
  std::vector<std::u16string> m_prompts;
  LarkRect m_rectTearBar, m_rectDefault, m_rectGrid, m_rectSeparator, m_rectExtra, m_rectWindow;
  int m_nImageCount = 0;
  LarkSize m_sizeImage{0, 0};
  bool m_bRecreating = false;
  bool m_bEnding = false;
  bool m_bTornOff = false;
  bool m_bCaptured = false;
  std::optional<std::vector<PVInt32>> m_commands;
  std::u16string m_strTearOffTip;
  bool m_bTextMode = true;
  bool m_bStatusPrompts = true;
  PVInt32 m_nTextGap = 4;
  bool m_bPlaceAbove = true;
  PVInt32 m_nOwnerTop = 0;
};
