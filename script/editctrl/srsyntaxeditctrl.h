#pragma once

#include "script/editctrl/srcolourtable.h"
#include "script/editctrl/srflagscope.h"
#include "script/editctrl/srprintmargins.h"
#include "script/editctrl/srricheditctrl.h"
#include "script/editctrl/srundomanager.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CSLFormater;
struct CSRFindState;
class ISRSettingsProfile;

// One block-comment delimiter of the control's text.
struct SLCOMMENTMARK {
  int start = 0;
  int length = 0;
  int opener = 0;  // 1 opener, 0 closer
  // 0 while in no complete comment; else its ordinal inside the comment (the
  // closer: the number of delimiters before it in the comment).
  int pair = 0;
  int End() const { return start + length; }
};

// What the settings dialog edits.
struct SREditorSettings {
  int autoindent = 1;
  int keywordCase = 1;
  int syntaxColoring = 1;
  int tabSize = 4;
  LOGFONTW font{};
  SRColourTable colours = kSRDefaultColours;
};

// The status bar pane that shows the caret's line and column.
class ISRStatusBar {
public:
  virtual ~ISRStatusBar() = default;
  virtual bool HasPane(int paneId) const = 0;
  virtual void SetPaneText(int paneId, const std::u16string& text) = 0;
};

// How a tracked change was made; typing and deleting continue an undo step.
enum SRChangeKind : int { kSRChangeOther = 0, kSRChangeTyping = 1, kSRChangeReplaceSel = 2, kSRChangeDelete = 3,
                          kSRChangeCut = 5, kSRChangePaste = 6 };

// The control in which script code is typed: a language formatter for
// colouring and comments, appearance settings kept in the application
// profile, a status pane, the keys it translates into commands, and the
// colouring of what changed, with keyword case and block comments.
class CSRSyntaxEditCtrl : public CSRRichEditCtrl {
public:
  static constexpr int kStatusPaneId = 60704;
  static constexpr int kSettingsCommand = 60705;
  static constexpr int kDefaultMenuId = 28165;
  static constexpr int kStatusMessage = 28231;
  static constexpr std::u16string_view kSection = u"ScriptEditor";
  static constexpr int kLargeRange = 1536;
  static constexpr int kCommentSpan = 1024;
  static constexpr int kUndoLimit = 40;
  static constexpr int kIndentCommand = 60712;
  static constexpr int kOutdentCommand = 60713;
  static constexpr int kCommentCommand = 60714;
  static constexpr int kUncommentCommand = 60715;
  static constexpr int kFindCommand = 57636;
  static constexpr int kFindNextCommand = 57640;
  static constexpr int kReplaceCommand = 57641;
  static constexpr int kPageSetupCommand = 57605;
  static constexpr int kPageWidth = 12240;
  static constexpr int kPageHeight = 15840;
  static constexpr int kNoRoomMessage = 28232;

  explicit CSRSyntaxEditCtrl(ISRTextBlockView& view, int controlId = 0);

  // Borrowed; each may be null.
  void SetProfile(ISRSettingsProfile* profile) { m_profile = profile; }
  void SetStatusBar(ISRStatusBar* statusBar) { m_statusBar = statusBar; }
  void SetFormatter(CSLFormater* formatter) { m_formatter = formatter; }
  void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly; }
  void SetMenuId(int id) { m_nMenuId = id; }
  int MenuId() const { return m_nMenuId; }

  virtual bool Initialize(bool loadSettings);
  void SetDefaultSettings();
  // face null: "Courier New"; height 0: -13.
  void SetEditFont(const char16_t* face, int height);
  void SetTabSize(int n);
  bool LoadSettings(const char16_t* section = nullptr);
  void SaveSettings(const char16_t* section = nullptr);

  SREditorSettings Settings() const;
  // The values of a confirmed settings dialog: applied, and the text coloured again.
  void ApplySettings(const SREditorSettings& settings);

  bool SetText(std::u16string_view text) override;
  // The owner's own text changes: not coloured and not tracked.
  void InsertTextBulk(std::u16string_view text, int pos);
  void DeleteRangeBulk(int start, int end);
  // The caret to a column of a line, scrolled into view.
  void SetCaret(int line, int column);
  void SuspendRedraw(bool countOnly = false);
  void ResumeRedraw();
  int GetLineHeight() const;

  // The command a key press stands for, 0 when none: the accelerators of the
  // menu id, Alt+Backspace for undo (with Shift redo), Ctrl+V, X, Y, Z.
  int TranslateKey(std::uint16_t key, bool shift, bool ctrl, bool alt) const;
  bool OnCommand(int id) override;
  bool IsCommandEnabled(int id) const override;

  // Whole-line edits of the selected lines, each undone at once.
  virtual void IndentSelection() { BlockEdit(false, true); }
  virtual void OutdentSelection() { BlockEdit(false, false); }
  virtual void CommentSelection() { BlockEdit(true, true); }
  virtual void UncommentSelection() { BlockEdit(true, false); }
  // Tab indents or outdents a selection; Enter indents the new line as the
  // one it breaks.
  void OnChar(char16_t ch, bool shift = false, bool ctrl = false) override;
  // Ctrl+Delete and Ctrl+Backspace delete one character.
  void OnKeyDown(std::uint16_t key, bool shift, bool ctrl) override;

  // The Find and Replace dialogs belong to the window layer.
  virtual void FindDialog() {}
  virtual void ReplaceDialog() {}
  // Searches on, and once more from a new start when the run of searches is over.
  virtual void FindNext();
  // Selects the next match forward from the selection, wrapping once to the
  // text before where this run of searches began; false when none is left.
  bool SearchNext(const CSRFindState& state);
  bool FindAndSelect(unsigned flags, FINDTEXTEXW& find);
  // Answers Find Next, Replace or Replace All of the find dialogs from the
  // shared find state: whether something was found or replaced.
  bool OnFindButton(int buttonId);
  virtual void OnNotFound(const std::u16string& findText);
  // Marks the line of every match; the selection stays.
  void MarkAll(const CSRFindState& state);
  // A line with a match of Mark All; lines carry no marks here.
  virtual void MarkLine(int) {}

  // Printing on fixed 8.5 by 11 inch pages within the print margins. The
  // page starts found are kept, so a later page needs no earlier one drawn.
  // The page set-up dialog belongs to the window layer.
  virtual void SetUpPrintPage() {}
  void BeginPrinting();
  void EndPrinting() { m_pageStarts.clear(); }
  FORMATRANGE PageRange(ISRPrintDevice& device, int start) const;
  // Prints page (1-based) from its known start; false, with a message, when
  // the margins leave no room for a line.
  bool PrintPage(ISRPrintDevice& device, int page);
  // Finds the page starts up to page without drawing; whether it exists.
  bool PaginateTo(ISRPrintDevice& device, int page);
  // The last page of the job once the end of the text was printed, else 0.
  int LastPage() const { return m_nLastPage; }
  int KnownPages() const { return static_cast<int>(m_pageStarts.size()); }
  SRPrintMargins m_printMargins = gScriptPrintMargins;

  // Takes a snapshot of the text before the change [start, end) of a kind.
  virtual void RecordUndoStep(int start, int end, int kind);
  void ClearUndoHistory();
  bool CanUndo() const { return m_undo.CanUndo(); }
  bool CanRedo() const { return m_undo.CanRedo(); }
  // Undo and Redo (grouped); a change after either starts a new step.
  bool Undo();
  bool Redo();
  CSRUndoManager& UndoList() { return m_undo; }
  const CSRUndoManager& UndoList() const { return m_undo; }

  virtual void UpdateStatusPane();
  virtual std::u16string GetCommentPrefix() const;
  virtual bool GetTextAttributes(std::u16string_view text, std::vector<std::uint16_t>& words);
  virtual void FindCommentMarks(std::u16string_view text, std::vector<SLCOMMENTMARK>& marks);
  virtual bool FixKeywordCase(std::u16string& token, std::uint16_t word);
  virtual void OnTextChanged(bool removed, int start, int end);
  // The caret, an insertion point, moved to another line.
  virtual void OnCaretLineChanged(int /*line*/, int /*pos*/) {}
  // Whether an edit announced with the notice is refused (the control beeps).
  virtual bool IsChangeRefused(const ENPROTECTED&) { return false; }
  virtual bool EditSettings() { return false; }
  // The window layer marks the document of the enclosing view.
  virtual void SetDocumentModified() {}

  // Colours [start, end); keep case suppresses the keyword-case correction.
  void ColourRange(int start, int end, bool keepCase);
  // Colours the whole lines that hold start and end.
  void ColourLines(int start, int end, bool keepCase);
  // Keeps the comment marks in step with a change of [a, b).
  void UpdateCommentMarks(bool removed, int a, int b);
  // Pairs the comment marks again; recolour repaints what changed.
  void PairCommentMarks(bool recolour);

  void EndUpdate() override;
  bool CanEditWith(SREditKind kind, std::uintptr_t wParam, std::intptr_t lParam) override;
  void OnSetFocus() override;
  void OnKillFocus() override;

  int m_nTabSize = 0;
  int m_nTabWidth = 0;
  int m_bKeywordCase = 1;
  int m_bAutoindent = 1;
  int m_bSyntaxColoring = 1;
  SRColourTable m_colours = kSRDefaultColours;
  LOGFONTW m_font{};
  CHARFORMATW m_cfDefault{};
  PARAFORMAT m_pf{};
  int m_bChanged = 0;
  int m_nStatusLine = 1;
  int m_nStatusColumn = 1;
  std::vector<SLCOMMENTMARK> m_commentMarks;

protected:
  CSLFormater* Formatter() const { return m_formatter; }
  // The control changes its own text or formats; notifications are ignored.
  bool IsBusy() const { return m_bBusy; }
  bool IsBulk() const { return m_bBulk; }
  bool IsBlockEditing() const { return m_bBlockEdit; }
  bool IsRescanningComments() const { return m_bCommentRescan; }
  bool IsChangePending() const { return m_bChangePending; }
  bool IsReadOnly() const { return m_bReadOnly; }

  // Script code is pasted as plain text and coloured as this control colours it.
  bool PastesFormats() const override { return false; }

private:
  struct PendingChange {
    SREditKind kind = SREditKind::Char;
    unsigned key = 0;
    int start = -1;
    int end = -1;
    int lengthBefore = 0;
  };
  struct DeferredCaseFix {
    int start = -1;
    int end = -1;
    std::uint16_t word = 0;
  };

  void BlockEdit(bool comment, bool add);
  // Inside, every change joins one undo step, taken before the first of them:
  // a long block edit or Replace All stays undoable past the list's limit.
  class OneUndoStep {
  public:
    explicit OneUndoStep(CSRSyntaxEditCtrl& ctrl)
        : m_scope(ctrl.m_bOneUndoStep, true), m_taken(ctrl.m_bOneStepTaken, false) {}

  private:
    SRFlagScope<bool> m_scope;
    SRFlagScope<bool> m_taken;
  };
  void NotFound(const std::u16string& findText);
  bool ReplaceAll(const CSRFindState& state);
  // The characters an outdent removes from a line: a Tab, or spaces up to the tab size and a Tab after them.
  int OutdentLength(std::u16string_view line) const;
  void ReplaceRange(int start, int end, std::u16string_view text);
  // Whether a change of a kind and range joins the previous undo step.
  bool ContinuesUndoStep(int kind, unsigned key, int start, int end) const;
  void TrackChange(int kind, unsigned key, int start, int end);
  void ApplyCharFormat(int start, int n, const SRColourEntry& entry);
  void ApplyTrackedChange(const PendingChange& change);
  void FixCaseOrDefer(std::u16string& copy, int rangeStart, int g, int h, std::uint16_t word);
  void RecolourInSteps(int start, int end);
  void CheckDeferredCaseFix();
  void UpdateStatusPlace();
  void NoteCaretLine();

  CSLFormater* m_formatter = nullptr;
  ISRSettingsProfile* m_profile = nullptr;
  ISRStatusBar* m_statusBar = nullptr;
  int m_nMenuId = 0;
  int m_nRedrawDepth = 0;
  bool m_bRedrawOff = false;
  bool m_bBusy = false;
  bool m_bBulk = false;
  bool m_bCommentRescan = false;
  bool m_bBlockEdit = false;
  bool m_bReadOnly = false;
  bool m_bOneUndoStep = false;
  bool m_bOneStepTaken = false;
  PendingChange m_pending;
  bool m_bChangePending = false;
  DeferredCaseFix m_deferred;
  CSRUndoManager m_undo{kUndoLimit};
  std::vector<int> m_pageStarts;
  int m_nLastPage = 0;
  int m_bNewSearch = 1;
  // The first position the run of searches tried; below 0 once it has wrapped.
  int m_nSearchOrigin = 0;
  int m_nCaretLine = -1;
  int m_nPrevKind = kSRChangeOther;
  unsigned m_nPrevKey = 0;
  int m_nPrevStart = -1;
  int m_nPrevEnd = -1;
};
