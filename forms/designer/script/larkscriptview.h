#pragma once

#include "script/editctrl/slscriptview.h"

#include <string>

class CLarkBaseOb;
class CLarkView;
struct LarkScriptErrorInfo;
class LarkScriptSite;

// The form's script editor: it lists the form's objects (kind 5, their
// events from their bindings) and the outside objects with event code
// (kind 2), makes a handler's first and last lines in the form's language,
// checks a handler's syntax against the shared and the form's declarations
// before the author may leave it, hands breakpoints to a running form's
// engine, and asks the form's view for member lists. The view fills it from
// the bindings and writes its texts back (LoadScriptView, SaveScriptView).
class CLarkScriptView : public CSLScriptView {
public:
  CLarkScriptView();

  void SetFormView(CLarkView* view) { m_pFormView = view; }

  // Empties the editor; the breakpoints that go with the text stay in a running engine.
  void Clear();
  bool CheckProcedure(const std::u16string& object, const std::u16string& event) override;
  // The close request: true when the handler shown may be left.
  bool CanLeave() { return CheckCurrentProcedure(); }
  void ListMembers(std::u16string_view expression, std::vector<SLMEMBERITEM>& items, int listKind) override;
  std::u16string GetQuickInfo(std::u16string_view expression, std::u16string_view word) override;
  // A breakpoint set or cleared while the form runs reaches its engine at
  // the handler's line in every section of that object and event.
  int OnBreakpointChanged(const SLLineFlagNotice& notice);
  // Kind 5 entries carry their form object.
  static CLarkBaseOb* FormObjectOf(const SLOBJECTINFO& entry) { return static_cast<CLarkBaseOb*>(entry.extra); }

protected:
  void ListObjectEvents(const SLOBJECTINFO& entry, std::vector<std::u16string>& names) override;
  bool ObjectHasEvents(const SLOBJECTINFO& entry) const override;
  std::u16string MakeProcedureHeader(const SLOBJECTINFO& entry, const std::u16string& procedure) override;
  std::u16string MakeProcedureFooter(const SLOBJECTINFO& entry, const std::u16string& procedure) override;
  // Sets or clears a breakpoint of the running engine at a compile-text line (from 0).
  virtual void SetEngineBreakpoint(LarkScriptSite& site, int line, bool enable);

private:
  // Where the last syntax error of a check stood: the check text's line
  // (from 0) and the character in it.
  void OnErrorPosition(const LarkScriptErrorInfo& info);
  // The text a check parses: the handler as the editor holds it; of the
  // general object's items only the declarations themselves. The lines left
  // out before it go to skippedLines when given.
  std::u16string CheckedText(const std::u16string& object, const std::u16string& event, int* skippedLines = nullptr);
  // The handler's first (header) or last line of a form object's event; empty without such an event.
  std::u16string FormObjectHandlerLine(const SLOBJECTINFO& entry, const std::u16string& event, bool header);

  CLarkView* m_pFormView = nullptr;
  int m_nErrorLine = 0;
  int m_nErrorColumn = 0;
  bool m_bChecking = false;
  bool m_bClearing = false;
};
