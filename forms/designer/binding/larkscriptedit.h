#pragma once

#include "script/editctrl/srscripteditctrl.h"

#include <functional>
#include <optional>

class CLarkBaseOb;

// The binding dialog's script control: member lists and quick info come
// from the owner's view, with "This" standing for the owner; Ctrl+G and
// command 60537 go to a line the user names.
class CLarkScriptEdit : public CSRScriptEditCtrl {
public:
  static constexpr int kGoToLineCommand = 60537;

  CLarkScriptEdit(ISRTextBlockView& view, CLarkBaseOb* owner, int id = 0);

  // Lines count from 1; line 0 is the first line too. With the whole line
  // wanted (and a line other than 0) the line is selected, else the caret
  // goes to its start. The control gets the focus.
  void GoToLine(int line, bool selectWholeLine);
  // Asks the user for a line between 1 and the maximum, offering the
  // caret's; none when cancelled. Without it the command does nothing.
  std::function<std::optional<int>(int current, int maximum)> m_askLine;

  bool OnCommand(int id) override;
  bool IsCommandEnabled(int id) const override;
  void OnKeyDown(std::uint16_t key, bool shift, bool ctrl) override;
  void GetMembers(const SLMemberExpression& context, std::vector<SLMEMBERITEM>& items, int kind) override;
  std::u16string GetQuickInfo(const SLMemberExpression& context) override;

private:
  // The context with "This" made the owner's name.
  SLMemberExpression Resolved(const SLMemberExpression& context) const;

  CLarkBaseOb* m_pOwner;
};
