#pragma once

#include "script/editctrl/srscripteditctrl.h"

#include <string>

class CSLScriptView;
struct SLEVENTCODEINFO;
struct SLOBJECTCODEINFO;

// A procedure of the editor's text: the record, its object and its start
// in the editor.
struct SLShownProcedure {
  SLOBJECTCODEINFO* object = nullptr;
  SLEVENTCODEINFO* procedure = nullptr;
  int start = 0;
  explicit operator bool() const { return procedure != nullptr; }
};

// The editor control of the script view. Its text is the shown procedures
// one after another; only the body of the procedure at the caret can be
// edited, line flags belong to their procedure and follow its text, undo
// steps replace a procedure's body by name (so they still apply after the
// view showed something else), member lists and quick info come from the
// view, leaving a procedure by the keyboard or the mouse lets the view check
// it, and a declaration line typed with Enter creates that procedure.
class CSLScriptViewEdit : public CSRScriptEditCtrl {
public:
  static constexpr int kMenuId = 28253;
  static constexpr int kSeparatorGap = 4;
  static constexpr int kObjectSeparatorGap = 6;

  CSLScriptViewEdit(ISRTextBlockView& window, CSLScriptView& view, int controlId = 0);

  void SetDeclarationDetection(bool on) { m_bDetectDeclarations = on; }
  void SetSeparators(bool on) { m_bSeparators = on; }

  SLShownProcedure FindProcedureAt(int start, int end);
  SLShownProcedure FindProcedure(std::u16string_view object, std::u16string_view procedure);
  // The body without its final line break, with the selection relative to
  // the procedure's start; false when the procedure is not in the editor.
  bool GetProcedureBodyText(std::u16string_view object, std::u16string_view procedure, std::u16string& body,
                            int& selStart, int& selEnd);
  bool ReplaceProcedureBody(std::u16string_view object, std::u16string_view procedure, int selStart, int selEnd,
                            std::u16string_view body);
  // Shows the procedure when the editor lacks it; false when it cannot.
  bool EnsureProcedureShown(const std::u16string& object, const std::u16string& procedure);

  // Where separator lines go, in client pixels from the top: the second of
  // a pair marks an object's first procedure.
  std::vector<int> SeparatorTops(int clientHeight) override;

  int GetLineFlags(int line) const override;
  void ModifyLineFlags(int line, int bits, FlagOperation operation) override;
  void ClearLineFlags(int bits) override;
  CHARRANGE GetEditableRange(int changeStart, int changeEnd) override;
  void GetMembers(const SLMemberExpression& context, std::vector<SLMEMBERITEM>& items, int kind) override;
  std::u16string GetQuickInfo(const SLMemberExpression& context) override;
  bool GetTextAttributes(std::u16string_view text, std::vector<std::uint16_t>& words) override;
  void RecordUndoStep(int start, int end, int kind) override;
  void OnTextChanged(bool removed, int start, int end) override;
  void OnChar(char16_t ch, bool shift = false, bool ctrl = false) override;
  void OnKeyDown(std::uint16_t key, bool shift, bool ctrl) override;
  void OnLButtonDown(SRPoint client, bool shift) override;

private:
  SLShownProcedure ProcedureAtSelection();
  // Runs the move, then the view's check of the procedure it left.
  template <class Move>
  void CheckWhenLeaving(Move move);
  // The line a record stands on, in the editor.
  int FirstLineOf(const SLShownProcedure& shown) const;
  void MoveLineFlags(const SLShownProcedure& shown, bool removed, int start, int end);
  int Notify(const SLShownProcedure& shown, const SLLINEFLAGS& record, bool set);
  bool TypeDeclarationLine();

  CSLScriptView& m_view;
  bool m_bDetectDeclarations = true;
  bool m_bSeparators = true;
  bool m_bReplacing = false;
};
