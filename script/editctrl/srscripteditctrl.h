#pragma once

#include "script/editctrl/srcompletionlist.h"
#include "script/editctrl/srsyntaxeditctrl.h"
#include "script/slformater.h"
#include "script/slscripttext.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the completion pop-up and the tip need of the screen and of the
// control's window; the window layer answers, tests give fixed figures.
class ISRCompletionScreen {
public:
  virtual ~ISRCompletionScreen() = default;
  virtual SRPoint ClientToScreen(SRPoint client) const = 0;
  virtual int ScreenHeight() const = 0;
  // The control's window on the screen.
  virtual SRRect OwnerScreenRect() const = 0;
  // A list item's name in the control's font, and a row's height.
  virtual int ItemTextWidth(std::u16string_view name) const = 0;
  virtual int ItemHeight() const = 0;
  virtual int ScrollBarWidth() const = 0;
  // The tip's text word-wrapped within the width, in the tip's font.
  virtual SRPoint TipTextSize(std::u16string_view text, int maxWidth) const = 0;
  // Whether the keyboard focus goes to the pop-up (which never takes it).
  virtual bool FocusGoesToCompletion() const { return false; }
  // The pop-up or the tip changed: shown, hidden, moved or refilled.
  virtual void CompletionChanged() {}
  virtual void TipChanged() {}
};

// Who hears a script edit control's own text changes and caret moves: the
// view that keeps the script text in step with it.
class ISRScriptEditOwner {
public:
  virtual ~ISRScriptEditOwner() = default;
  virtual void OnEditTextChanged(bool removed, int start, int end) = 0;
  virtual void OnEditCaretLineChanged(int line, int pos) = 0;
  // Where an edit of [start, end) may happen; start -1: anywhere.
  virtual CHARRANGE EditableRange(int /*start*/, int /*end*/) { return {-1, 0}; }
};

// One row of the flag margin: where its images go and which flags it shows.
struct SRMarginRow {
  int top = 0;
  int flags = 0;
  bool operator==(const SRMarginRow&) const = default;
};

// The script edit control as the script editor uses it: line flags shown in
// a margin (breakpoints, bookmarks and an owner mark) that follow the text,
// an editable range that derived controls narrow, and the completion list
// with the parameter tip.
class CSRScriptEditCtrl : public CSRSyntaxEditCtrl {
public:
  static constexpr int kBreakpoint = 1;
  static constexpr int kBookmark = 2;
  static constexpr int kOwnerMark = 4;
  static constexpr int kMarginWidth = 21;
  static constexpr int kMarginImageHeight = 13;
  static constexpr int kMenuId = 28166;

  static constexpr int kToggleBreakpointCommand = 60706;
  static constexpr int kClearBreakpointsCommand = 60707;
  static constexpr int kToggleBookmarkCommand = 60708;
  static constexpr int kPreviousBookmarkCommand = 60709;
  static constexpr int kNextBookmarkCommand = 60710;
  static constexpr int kClearBookmarksCommand = 60711;
  static constexpr int kParameterTipCommand = 60716;
  static constexpr int kCompleteWordCommand = 60717;
  static constexpr int kListMembersCommand = 60718;
  static constexpr int kListWordsCommand = 60719;

  enum FlagOperation { kClearFlags = 0, kSetFlags = 1, kToggleFlags = 2 };

  explicit CSRScriptEditCtrl(ISRTextBlockView& view, int controlId = 0);

  // Borrowed; without one the list and the tip never show.
  void SetCompletionScreen(ISRCompletionScreen* screen) { m_screen = screen; }
  void SetScriptOwner(ISRScriptEditOwner* owner) { m_scriptOwner = owner; }
  // Called when the margin needs painting again.
  std::function<void()> m_onMarginChanged;

  // Line flags.
  virtual int GetLineFlags(int line) const;
  // line -1: the caret's line.
  virtual void ModifyLineFlags(int line, int bits, FlagOperation operation);
  virtual void ClearLineFlags(int bits);
  // Drops the records the control keeps for its own lines, without a word:
  // they described a text that was replaced.
  void ForgetLineFlags();
  void EnableBreakpoints(bool enable);
  bool IsKindEnabled(int bit) const { return (m_disabledKinds & bit) == 0; }
  const std::vector<SLLINEFLAGS>& LineFlagRecords() const { return m_lineFlags; }
  void MarkLine(int line) override;
  // The next or previous bookmarked line from the caret's, wrapping; the
  // caret stays when no other line has one.
  void GoToBookmark(bool forward);

  // Where lines between parts of the text go, in client pixels from the top.
  virtual std::vector<int> SeparatorTops(int /*clientHeight*/) { return {}; }

  // The margin: the rows to draw from the first visible line down a client
  // height, and a click at a client height (right: bookmark, else breakpoint).
  std::vector<SRMarginRow> MarginRows(int clientHeight);
  // The images of a row's flags in drawing order, each over the one before:
  // 0 bookmark, 1 breakpoint, 2 owner mark.
  static std::vector<int> MarginImages(int flags);
  void OnMarginClick(int y, bool right);
  // Repaints the margin when the first visible line moved since it was last drawn.
  void NoteFirstVisibleLine();

  // The range [start, end) an edit of [changeStart, changeEnd) may happen in;
  // start -1: anywhere. The script owner decides; without one, anywhere.
  virtual CHARRANGE GetEditableRange(int changeStart, int changeEnd);
  // Keeps a selection inside the editable range before an edit; the kind is
  // the edit's.
  virtual void ClampSelection(int kind);
  bool IsChangeRefused(const ENPROTECTED& notice) override;

  // Completion.
  virtual bool ParseMemberContext(std::u16string_view line, std::size_t position, SLMemberExpression& result);
  virtual void FillCompletionList(const SLMemberExpression& context, int kind);
  virtual void GetMembers(const SLMemberExpression& context, std::vector<SLMEMBERITEM>& items, int kind);
  virtual std::u16string GetQuickInfo(const SLMemberExpression& context);
  // The member expression at a position (-1: the selection's start), with a
  // dot typed there first when asked; the position's line start comes back.
  bool GetWordContext(SLMemberExpression& result, bool addDot, int position, int& lineStart);
  bool ShowCompletionList(int start, const std::u16string* preselect);
  void HideCompletion();
  void CommitCompletion();
  void ShowParameterTip(bool fromTyping);
  SRColorRef GetMarkColour(int index) const;
  // The list's selection moved (a click, a key): the tip follows it.
  void OnListSelChange();
  void SelectListItem(int index);

  const CSRCompletionList& CompletionList() const { return m_list; }
  const SRCompletionTip& Tip() const { return m_tip; }
  int CompletionStart() const { return m_nCompletionStart; }
  bool SortByKind() const { return m_bSortByKind != 0; }

  bool OnCommand(int id) override;
  bool IsCommandEnabled(int id) const override;
  void OnChar(char16_t ch, bool shift = false, bool ctrl = false) override;
  void OnKeyDown(std::uint16_t key, bool shift, bool ctrl) override;
  void OnKillFocus() override;
  void EndUpdate() override;
  void OnTextChanged(bool removed, int start, int end) override;
  void OnCaretLineChanged(int line, int pos) override;

protected:
  void RepaintMargin();

private:
  SLLINEFLAGS* FindRecord(int line);
  void RemoveEmptyRecords();
  // Merges records that fell on one line: the first takes the flags of all.
  void MergeRecordsOnOneLine();
  void OpenListCommand(int id);
  // The end of the word being completed on its line.
  int CompletionWordEnd() const;
  void SelectMatchingItem();
  void SetTip(const std::u16string& text);
  void SetTipAnchor(SRPoint anchor, bool above);
  void LayoutTip();
  void OnSelectionChanged();

  std::vector<SLLINEFLAGS> m_lineFlags;
  std::uint8_t m_disabledKinds = 0;
  int m_nMarginFirstLine = -1;
  ISRCompletionScreen* m_screen = nullptr;
  ISRScriptEditOwner* m_scriptOwner = nullptr;
  CSRCompletionList m_list;
  SRCompletionTip m_tip;
  int m_nCompletionStart = -1;
  SRColorRef m_markColours[3] = {0xFF0000, 0x008000, 0x0000FF};
  int m_bSortByKind = 1;
  int m_bHideTipOnSelChange = 0;
};
