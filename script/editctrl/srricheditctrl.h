#pragma once

#include "script/editctrl/srricheditrecords.h"
#include "script/editctrl/srtextblockctrl.h"

#include <functional>
#include <string>
#include <string_view>

// The text-block control with the face of a rich-edit control: character
// formats, search, window text, line queries and printing as its methods,
// and the change, selection and protection notifications sent to its owner.
// Everything is answered from the text block.
class CSRRichEditCtrl : public CSRTextBlockCtrl {
public:
  CSRRichEditCtrl(ISRTextBlockView& view, int controlId = 0);

  // Without an owner no notification is sent and every edit is allowed.
  void SetOwner(ISRRichEditOwner* owner) { m_owner = owner; }
  int ControlId() const { return m_nControlId; }
  // Called with the redraw state by SetRedraw, after the control's own work.
  std::function<void(bool)> m_onSetRedraw;

  std::uint32_t m_dwEventMask = 0;

  void EndUpdate() override;
  bool CanEdit(SREditKind kind, unsigned key) final { return CanEditWith(kind, key, 0); }
  // Refuses an edit that reaches into the read-only header or footer, then
  // asks the owner about it (EN_PROTECTED) with the message's parameters.
  virtual bool CanEditWith(SREditKind kind, std::uintptr_t wParam, std::intptr_t lParam);

  // The read-only header at the start and footer at the end of the text, in
  // characters; the line break before the footer belongs to it. Setting them
  // only stores them.
  void GetProtectedLengths(int& header, int& footer) const { header = m_nHeaderLength, footer = m_nFooterLength; }
  void SetProtectedLengths(int header, int footer) { m_nHeaderLength = header, m_nFooterLength = footer; }

  // EM_SETCHARFORMAT.
  bool SetCharFormat(unsigned flags, const CHARFORMATW& cf);
  // EM_SCROLLCARET.
  int ScrollCaret();
  // EM_FINDTEXTEX: the start of the match, or -1.
  int FindTextEx(unsigned flags, FINDTEXTEXW& find) const;
  // WM_SETTEXT: the text replaced, selection and scroll position back at 0.
  virtual bool SetText(std::u16string_view text);
  // WM_SETREDRAW.
  void SetRedraw(bool on);
  int GetTextLength() const { return TextBlock().Length(); }

  int LineIndex(int line) const;
  int LineFromChar(int pos) const;
  int LineLength(int pos) const;
  int GetFirstVisibleLine();
  int GetLineCount() const { return TextBlock().GetLineCount(); }
  SRPoint PosFromChar(int pos);
  std::u16string GetSelText() const;
  void GetText(std::u16string& text) const { text = std::u16string(TextBlock().Text()); }
  std::u16string TextRange(int start, int end) const;
  // Copies the line with CR LF, without NUL; answers at most max - 1.
  int GetLine(int line, char16_t* buf, int max) const;
  int ReplaceSel(std::u16string_view text, bool canUndo);
  // Prints the lines that fit the rendering rectangle; the first character not printed.
  int FormatRange(const FORMATRANGE* fr, bool display);

protected:
  // The protection notice of an edit: its message, parameters and range.
  ENPROTECTED ProtectionNotice(SREditKind kind, std::uintptr_t wParam, std::intptr_t lParam) const;

private:
  NMHDR Header(unsigned code) const { return {this, m_nControlId, code}; }

  bool ReachesProtectedText(const CHARRANGE& range) const;

  int m_nControlId;
  ISRRichEditOwner* m_owner = nullptr;
  int m_nHeaderLength = 0;
  int m_nFooterLength = 0;
};
