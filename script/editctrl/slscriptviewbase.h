#pragma once

#include "platform/com/pvunknown.h"
#include "script/editctrl/slcombomodel.h"
#include "script/editctrl/srscripteditctrl.h"
#include "script/slscripttext.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CSLArchiveReader;
class CSLArchiveWriter;
struct CSLCodeStore;
class CSLFormater;
class CSLTextParser;
class IDispatch;

// Flags of an object of the script view.
inline constexpr int kSLObjectGlobalMembers = 0x01;
inline constexpr int kSLObjectMark1 = 0x02;
inline constexpr int kSLObjectMark2 = 0x04;
inline constexpr int kSLObjectCodeOnly = 0x08;
inline constexpr int kSLObjectNoEvents = 0x20;

// The colour marks of an entry's flags as a member item's value bits.
inline std::uint32_t slMemberMarksOf(int flags) {
  return ((flags & kSLObjectMark1) ? kSLMemberMark1 : 0u) | ((flags & kSLObjectMark2) ? kSLMemberMark2 : 0u);
}

// Kinds of an object's data.
// Kind 5 objects are a derived view's own: it lists their events and makes
// their handlers' first and last lines.
enum SLObjectKind : int { kSLObjectNone = 0, kSLObjectNameList = 1, kSLObjectDispatch = 2, kSLObjectCoclass = 3,
                          kSLObjectInterface = 4, kSLObjectViewOwned = 5 };

// An object that can carry event code, as the view knows it.
struct SLOBJECTINFO {
  std::u16string name;  // as given
  int flags = 0;
  // Not backed by a live object: made from code in the script text, or left stale.
  bool codeOnly = false;
  int kind = kSLObjectNone;
  std::vector<std::u16string> procedures;  // kind 1: its procedure names
  PVComPtr<IUnknown> object;               // kinds 2 to 4: the object or its type information
  void* extra = nullptr;                   // the caller's, not interpreted
};

// Where the view's controls go in its client area.
struct SLScriptViewLayout {
  SRRect edit;
  SRRect objectCombo;
  SRRect procedureCombo;
  SRRect closeToggle;
  SRRect modeButtons[3];  // procedure, object and module display
  bool closeShown = true;
  bool toolbarShown = true;
};

// How a combo item is drawn: one of the three mark colours (-1 none), bold
// when it has code, italic when code-only or not an event (never both).
struct SLComboItemLook {
  int markColour = -1;
  bool bold = false;
  bool italic = false;
  bool operator==(const SLComboItemLook&) const = default;
};

// The script editor view without its window: the object map, the two combo
// boxes and the mode buttons as models, the script text and its snapshot,
// and navigation between objects and procedures in three display modes. The
// editor control is the window layer's; the view keeps it in step with the
// script text.
class CSLScriptViewBase : public ISRScriptEditOwner {
public:
  static constexpr int kObjectCombo = 28273;
  static constexpr int kProcedureCombo = 28274;
  static constexpr int kEditCtrl = 28275;
  static constexpr int kCloseToggle = 28277;
  static constexpr int kProcedureDisplay = 28271;
  static constexpr int kObjectDisplay = 28270;
  static constexpr int kModuleDisplay = 28272;
  static constexpr int kRevertCommand = 60736;
  static constexpr int kCheckCommand = 60744;
  static constexpr int kNewWindowCommand = 57648;
  static constexpr int kMinWidth = 257;
  static constexpr int kMinHeight = 89;
  static constexpr int kCloseShift = 22;
  static constexpr int kEndLineMessage = 28310;
  static constexpr int kHeaderMessage = 28318;
  static constexpr int kFirstToolTip = 28320;  // close toggle; then the modes and the two combos

  enum DisplayMode { kProcedureMode = 0, kObjectMode = 1, kModuleMode = 2 };
  enum NotifyCode { kActivated = 1, kDeactivated = 2, kDestroyed = 3, kDeleted = 4 };

  CSLScriptViewBase();
  ~CSLScriptViewBase() override;
  CSLScriptViewBase(const CSLScriptViewBase&) = delete;
  CSLScriptViewBase& operator=(const CSLScriptViewBase&) = delete;

  // The window layer's control, borrowed; the view hears its edits.
  void SetEditCtrl(CSRScriptEditCtrl* edit);
  CSRScriptEditCtrl* GetEditCtrl() const { return m_edit; }

  void SetReadOnly(bool readOnly);
  bool IsReadOnly() const { return m_bReadOnly; }
  void SetFormatter(CSLFormater* formatter);
  CSLFormater* Formatter() const { return m_formatter; }
  void SetTextParser(CSLTextParser* parser) { m_parser = parser; }
  CSLTextParser* TextParser() const { return m_parser; }
  void SetNotifyCallback(std::function<void(int code)> notify) { m_notify = std::move(notify); }
  void SetDefaultEventName(std::u16string_view name) { m_defaultEvent = name; }
  void SetLayoutOptions(bool showCloseToggle, bool showToolbar);

  void ResetContent();
  // Loads a copy of the script text and shows its first procedure.
  void SetScriptText(const CSLScriptText& text);
  // Saves the edits, then hands out a copy of the script text.
  void GetScriptText(CSLScriptText& out);
  const CSLScriptText& ScriptText() const { return m_script; }
  // The script text's procedure of that object and name; null when there is none.
  const SLEVENTCODEINFO* FindStoredProcedure(std::u16string_view object, std::u16string_view procedure) const;
  // Storing saves the edits first; loading gives every object of the text
  // without an entry a code-only one, and shows nothing yet.
  void Serialize(CSLArchiveWriter& archive);
  void Serialize(CSLArchiveReader& archive);

  // Objects.
  bool AddObject(std::u16string_view name, int kind, std::vector<std::u16string> procedures, void* extra, int flags);
  // Kinds 2 to 4: the entry holds a reference to the object or type information.
  bool AddComObject(std::u16string_view name, int kind, IUnknown* object, void* extra, int flags);
  bool AddDispatchObject(std::u16string_view name, IDispatch* object, int flags);
  bool AddNameListObject(const std::u16string* name, std::vector<std::u16string> procedures);
  // Null arguments: the general object and its declarations.
  bool AddGeneralObject(const std::u16string* name, const std::u16string* procedure);
  void RemoveObject(std::u16string_view name);
  void MarkObjectsStale();
  void RemoveStaleObjects();
  virtual bool LookupObject(std::u16string_view name, SLOBJECTINFO& out) const;
  std::size_t ObjectCount() const { return m_objects.size(); }

  // The completion list for the expression before the member being typed:
  // for an empty expression, the objects (list kind 0) or the formatter's
  // words (list kind 3).
  virtual void ListMembers(std::u16string_view expression, std::vector<SLMEMBERITEM>& items, int listKind);
  // The declaration of the word after the expression; empty when unknown.
  virtual std::u16string GetQuickInfo(std::u16string_view /*expression*/, std::u16string_view /*word*/) {
    return {};
  }

  // An object's code store: attaching puts its handlers into the script
  // text under the object's name, with their breakpoints; detaching saves
  // the edits and gives the store the object's handlers back, the ones
  // added in the editor among them. A second attach of the name detaches
  // the first store.
  void AttachCodeStore(std::u16string_view object, CSLCodeStore& store);
  void DetachCodeStore(std::u16string_view object);
  void DetachCodeStores();
  bool HasCodeStore(std::u16string_view object) const { return m_codeStores.contains(Key(object)); }

  // Navigation.
  bool ShowProcedure(const std::u16string* object, const std::u16string* procedure, bool exact);
  bool ShowProcedureText(const std::u16string& object, const std::u16string& procedure, bool tidy);
  void SetDisplayMode(int mode);
  int DisplayMode() const { return m_nMode; }
  void GoToPosition(int line, int column);
  void SaveEdits();
  void RemoveEmptyProcedures();
  void SyncCombosToCaret();
  void TakeSnapshot();
  void DropSnapshot();
  void RestoreSnapshot();
  bool HasSnapshot() const { return m_snapshot.has_value(); }
  // Adds a procedure typed as a declaration line (unless one of that name
  // exists), giving an object without entry a code-only one, and shows it.
  void AddTypedProcedure(const std::u16string& object, const std::u16string& procedure,
                         const std::u16string& declaration, const std::u16string& endLine);
  // The shown procedure whose span overlaps [start, end), with its object and
  // its start in the editor; null when none.
  SLEVENTCODEINFO* ShownProcedureAt(int start, int end, SLOBJECTCODEINFO*& object, int& procedureStart);
  // The shown procedure of that name and its start in the editor.
  SLEVENTCODEINFO* FindShownProcedure(std::u16string_view object, std::u16string_view procedure, int& start);
  // The procedure's start in the text of the whole module.
  int ModuleOffsetOf(const SLEVENTCODEINFO& procedure) const;
  // The procedure's text as the check of it sees it: the editor's when shown
  // and changed, else the stored one; empty when there is none.
  std::u16string EditedProcedureText(const std::u16string& object, const std::u16string& procedure);
  // Shows the procedure and puts the caret on its line (0 the declaration)
  // at the column; the editor gets the focus.
  void PlaceCaretInProcedure(const std::u16string& object, const std::u16string& procedure, int line, int column);
  // Checks the syntax of a procedure being left; true when it is correct.
  virtual bool CheckProcedure(const std::u16string&, const std::u16string&) { return true; }
  // Checks the procedure the two combo boxes name.
  virtual bool CheckCurrentProcedure();
  const std::u16string& ShownObject() const { return m_shownObject; }
  const std::u16string& ShownProcedure() const { return m_shownProcedure; }

  // The controls' models and events.
  const CSLComboModel& ObjectCombo() const { return m_objectCombo; }
  const CSLComboModel& ProcedureCombo() const { return m_procedureCombo; }
  SLComboItemLook ComboItemLook(int comboId, int index) const;
  void OnComboFocus(int comboId);
  void OnComboChosen(int comboId, int index);
  bool IsModeButtonChecked(int mode) const { return m_modeChecked[mode]; }
  bool IsCloseToggleChecked() const { return m_bCloseState; }
  bool OnCommand(int id);
  bool IsCommandEnabled(int id) const;
  void OnActivate(bool active);
  SLScriptViewLayout ComputeLayout(int clientWidth, int clientHeight) const;

  // ISRScriptEditOwner: the lengths of the shown procedures follow every edit.
  void OnEditTextChanged(bool removed, int start, int end) override;
  void OnEditCaretLineChanged(int line, int pos) override;
  // Only the body of the procedure at the edit takes it, so that every edit
  // stays inside one procedure and the lengths stay exact.
  CHARRANGE EditableRange(int start, int end) override;

protected:
  // Every entry of the object map, in the map's order.
  template <class Visit>
  void ForEachObject(Visit visit) const {
    for (const auto& [key, entry] : m_objects) visit(entry);
  }
  bool SameName(std::u16string_view a, std::u16string_view b) const;

  virtual bool IsCaseSensitive() const { return false; }
  virtual void ListObjectEvents(const SLOBJECTINFO& entry, std::vector<std::u16string>& names);
  virtual void ListProcedures(const std::u16string& object, std::vector<std::u16string>& names);
  virtual std::u16string MakeProcedureHeader(const SLOBJECTINFO& entry, const std::u16string& procedure);
  virtual std::u16string MakeProcedureFooter(const SLOBJECTINFO& entry, const std::u16string& procedure);
  std::u16string GetProcedureHeader(const std::u16string& object, const std::u16string& procedure);
  std::u16string GetProcedureFooter(const std::u16string& object, const std::u16string& procedure);
  virtual std::u16string GetProcedureBody() { return u"\t"; }
  virtual bool ObjectHasEvents(const SLOBJECTINFO& entry) const;
  // The new state of the close toggle; non-zero when it flips. The shown
  // procedure is checked first: the toggle stays when it fails.
  virtual bool OnCloseToggle(bool newState);

  void Notify(int code) {
    if (m_notify) m_notify(code);
  }

  // The window layer follows the models.
  virtual void CombosChanged() {}
  virtual void ButtonsChanged() {}
  virtual void RequestClose() {}
  virtual void FocusEditor() {}

private:
  std::u16string Key(std::u16string_view name) const;
  void AddOrUpdateObject(const SLOBJECTINFO& entry);
  SLOBJECTCODEINFO* FindCodeObject(std::u16string_view name);
  const SLOBJECTCODEINFO* FindCodeObject(std::u16string_view name) const;
  void AddCodeOnlyEntries();
  void FillProcedureCombo(const std::u16string& object);
  // Finds the procedure, creating it with generated texts in a writable
  // view; null when it is not there.
  SLEVENTCODEINFO* FindOrCreateProcedure(const std::u16string& object, const std::u16string& procedure,
                                         SLOBJECTCODEINFO*& code, int& objectOffset, int& procedureOffset,
                                         bool& existed);
  void ClearShownMarks();
  void SetEditorText(const std::u16string& text);
  void SelectAfterNavigation(const std::u16string& object, const std::u16string& procedure);

  CSRScriptEditCtrl* m_edit = nullptr;
  CSLFormater* m_formatter = nullptr;
  CSLTextParser* m_parser = nullptr;
  std::function<void(int)> m_notify;
  std::u16string m_defaultEvent;
  std::map<std::u16string, SLOBJECTINFO> m_objects;
  CSLScriptText m_script;
  std::optional<CSLScriptText> m_snapshot;
  std::u16string m_shownObject = u"?";
  std::u16string m_shownProcedure = u"?";
  int m_nMode = kProcedureMode;
  bool m_bReadOnly = false;
  bool m_bCloseState = true;
  bool m_bActive = false;
  bool m_bShowClose = true;
  bool m_bShowToolbar = true;
  bool m_modeChecked[3] = {true, false, false};
  std::u16string m_rememberedObject;
  std::u16string m_rememberedProcedure;
  CSLComboModel m_objectCombo;
  CSLComboModel m_procedureCombo;
  std::map<std::u16string, std::pair<std::u16string, CSLCodeStore*>> m_codeStores;  // by key: name, store
};
