#pragma once

#include "script/textblock/srtextblockedit.h"
#include "script/textblock/srtextblockview.h"

#include <cstdint>

enum class SRScrollCode { LineUp, LineDown, PageUp, PageDown, ThumbPosition, ThumbTrack, Top, Bottom, EndScroll };

// What an edit asks permission for before it changes the text.
enum class SREditKind { Key, Char, CharFormat, Cut, Clear, Paste, ReplaceSel };

// The text-block control without its window: the update bracket, caret and
// scrolling, and the keyboard and mouse. The window forwards events and
// paints what this says; coordinates given here are client points.
class CSRTextBlockCtrlLogic {
public:
  explicit CSRTextBlockCtrlLogic(ISRTextBlockView& view);
  virtual ~CSRTextBlockCtrlLogic() = default;

  virtual SRPoint GetScrollPos() const { return m_ptScroll; }
  virtual void BeginUpdate();
  virtual void EndUpdate();
  virtual void ScrollTo(int x, int y);
  virtual bool CanEdit(SREditKind, unsigned) { return true; }

  bool GetSel(int& a, int& b, bool ordered = false) const { return m_textBlock.GetSel(a, b, ordered); }
  void SetSel(int a, int b);
  bool SetDefaultCharFormat(const CHARFORMATW& cf);
  bool SetSelectionCharFormat(const CHARFORMATW& cf);
  bool SetSelectionParaFormat(const PARAFORMAT& pf);

  void UpdateCaret();
  void ScrollCaretIntoView();
  void UpdateScrollBars();

  void OnCreate() { ScrollTo(0, 0); }
  void OnSize();
  virtual void OnSetFocus() { UpdateCaret(); }
  virtual void OnKillFocus();
  virtual void OnKeyDown(std::uint16_t key, bool shift, bool ctrl);
  // A typed character, with the modifiers held when it was typed.
  virtual void OnChar(char16_t ch, bool shift = false, bool ctrl = false);
  virtual void OnLButtonDown(SRPoint client, bool shift);
  void OnMouseMove(SRPoint client);
  void OnLButtonUp();
  void OnLButtonDblClk(SRPoint client, bool shift);
  void OnScroll(SROrient orient, SRScrollCode code, int trackPos);

  CSRTextBlockEdit& TextBlock() { return m_textBlock; }
  const CSRTextBlockEdit& TextBlock() const { return m_textBlock; }
  // The depth of open update brackets.
  int UpdateDepth() const { return m_nLockCount; }
  ISRTextBlockView& View() const { return m_view; }
  const SRScrollBar& Bar(SROrient orient) const;
  int CaretHeight() const { return m_nCaretHeight; }

private:
  int HitPos(SRPoint client);
  int KeyTarget(std::uint16_t key, bool ctrl, bool& handled);
  void DeleteAtCaret(bool backwards);

  ISRTextBlockView& m_view;
  CSRTextBlockEdit m_textBlock;
  int m_nLockCount = 0;
  bool m_bLayoutChanged = false;
  SRPoint m_ptScroll;
  SRPoint m_sizeExtent;
  int m_nCaretHeight = -1;
  long long m_dwLastDblClk = 0;
  SRPoint m_ptLastDblClk;
  SRScrollBar m_hbar;
  SRScrollBar m_vbar;
};
