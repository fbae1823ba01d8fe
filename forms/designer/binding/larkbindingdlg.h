#pragma once

#include "forms/framework/larkbinding.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CLarkBaseOb;
class ILarkComboBox;

// The template ids of the binding dialog: with script, without script
// (the Ctrl key held), and its go-to-line dialog.
inline constexpr PVUInt32 kLarkBindingDlgScript = 27921;
inline constexpr PVUInt32 kLarkBindingDlgNoScript = 27936;
inline constexpr PVUInt32 kLarkGoToLineDlg = 27955;
// The header and footer of the form's declarations.
inline constexpr PVUInt32 kLarkStrDeclarationsHeader = 27372;
inline constexpr PVUInt32 kLarkStrDeclarationsFooter = 27373;
// The binding's type of an event (which has no value) and of the declarations.
inline constexpr PVInt32 kLarkBindingTypeEvent = 24;
inline constexpr PVInt32 kLarkBindingTypeDeclarations = 0;
// The longest constant the dialog takes.
inline constexpr std::size_t kLarkBindingConstantMax = 20;

// The modes of the binding, the kind list's item data.
enum LarkBindingMode : int {
  kLarkModeConstant = 0,
  kLarkModeNegatedVariable = 1,
  kLarkModeVariable = 2,
  kLarkModeScript = 3,
  kLarkModeEntry = 4,
};

// What the dialog asks of the form's scripts.
class ILarkBindingScripts {
public:
  virtual ~ILarkBindingScripts() = default;
  // The handler's opening and closing texts from the form's script
  // formatter; false when the form has no script engine.
  virtual bool FormatHandler(const CLarkBaseOb& owner, const CLarkBinding& binding, PVInt32 type, PVUInt32 memberId,
                             std::string& header, std::string& footer) = 0;
  // Writes the form's whole script with the body in place of the binding's
  // code (of the declarations for type 0) and parses it with an engine of
  // its own; false with the engine's report when it does not parse.
  // formBinding is the binding as the form holds it, which the body stands in for.
  virtual bool CheckScript(const CLarkBaseOb& owner, CLarkBinding& formBinding, const std::string& body,
                           std::string& report) = 0;
};

// The dialog's controls as its logic fills and reads them. Script texts
// use "\r\n" line ends; lengths count characters of those texts.
class ILarkBindingControls {
public:
  virtual ~ILarkBindingControls() = default;
  virtual ILarkComboBox& KindCombo() = 0;   // 27689
  virtual ILarkComboBox& ValueCombo() = 0;  // 27695
  virtual void EnableKindCombo(bool enabled) = 0;
  virtual void ShowConstant(bool shown) = 0;  // 27694
  virtual void ShowValueCombo(bool shown) = 0;
  virtual void ShowScript(bool shown) = 0;  // 27690; only with script
  virtual std::string GetConstantText() const = 0;
  virtual void SetConstantText(const std::string& text) = 0;
  // The whole text of the script control, with its read-only header and footer lengths.
  virtual std::string GetScriptText() const = 0;
  virtual void SetScriptText(const std::string& text, std::size_t headerLength, std::size_t footerLength) = 0;
  virtual std::vector<LarkBindingItem> GetLineMarks() const = 0;
  virtual void SetLineMarks(const std::vector<LarkBindingItem>& marks) = 0;
  // Drops the kind bit (1 or 2) from every mark.
  virtual void ClearMarks(PVInt32 kind) = 0;
  virtual void EnableMarkFeature(int feature, bool enabled) = 0;
  virtual bool IsMarkFeatureEnabled(int feature) const = 0;
  // Line from 1; 0 the start without a selection.
  virtual void GoToLine(int line, bool selectWholeLine) = 0;
  virtual void FocusConstant() = 0;
  virtual void FocusValueCombo() = 0;
  // The engine's report in the script control.
  virtual void ShowScriptReport(const std::string& report) = 0;
  // The standard message of a constant beyond its length.
  virtual void ShowTooLong(std::size_t maximum) = 0;
};

// The binding edit dialog's logic: one binding edited as a constant, a
// data-server variable (plain or negated), script code between a read-only
// header and footer, or a data-server entry. The caller's binding changes
// only on OK, and only after the script parsed.
class CLarkBindingDlg {
public:
  // The text of each kind entry, by mode; then the message of a constant beyond its length.
  static constexpr std::uint16_t kKindTextIds[] = {63771, 63772, 63773, 63774, 63775};
  static constexpr std::uint16_t kTooLongMessage = 63776;

  CLarkBindingDlg(CLarkBinding& binding, PVUInt32 filter, PVInt32 type, PVUInt32 memberId, CLarkBaseOb* owner,
                  bool scriptAllowed, ILarkBindingScripts* scripts);

  // Fills the controls; false when the focus was set (the start line) or
  // the form has no script engine (then nothing but the kind list is filled).
  bool InitDialog(ILarkBindingControls& controls);
  // Loads the controls from the working copy, or saves them into it.
  bool UpdateItem(bool save);
  void OnKindChange();
  // True when the caller's binding took the working copy and the dialog ends.
  bool OnOK();

  void SetStartLine(int line) { m_nStartLine = line; }
  // The binding as the form holds it, when the caller's is a copy of it (a property item's value).
  void SetFormBinding(CLarkBinding* binding) { m_pFormBinding = binding; }
  bool IsScriptAllowed() const { return m_bScriptAllowed; }
  bool HasScriptEngine() const { return m_bHasEngine; }
  int GetMode() const { return m_nMode; }
  const CLarkBinding& WorkingCopy() const { return m_copy; }
  const std::string& Header() const { return m_strHeader; }
  const std::string& Footer() const { return m_strFooter; }
  const std::string& Body() const { return m_strBody; }

  // The mode a binding opens in.
  static int ModeOf(const CLarkBinding& binding, PVInt32 type);

private:
  void BuildKindList();
  void SelectKind(int mode);
  int SelectedData(ILarkComboBox& combo) const;
  void FillVariables(PVInt32 selectedId);
  void FillEntries(PVUInt16 selectedId);
  void ShowControlsOf(int mode);
  bool ExchangeData(bool save);
  bool CheckScript(const std::string& body);

  CLarkBinding& m_binding;  // the caller's; written only on OK
  CLarkBinding m_copy;
  CLarkBinding* m_pFormBinding;  // not owned
  CLarkBaseOb* m_pOwner;  // not owned
  PVUInt32 m_nFilter;
  PVInt32 m_nType;
  PVUInt32 m_nMemberId;
  bool m_bScriptAllowed;
  ILarkBindingScripts* m_pScripts;  // not owned
  ILarkBindingControls* m_pControls = nullptr;
  int m_nStartLine = -1;
  int m_nMode = kLarkModeConstant;
  bool m_bHasEngine = true;
  std::string m_strConstant = "0.0";
  std::string m_strBody;
  std::string m_strHeader;
  std::string m_strFooter;
  std::vector<LarkBindingItem> m_marks;
};
