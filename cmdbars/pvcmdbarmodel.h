#pragma once

#include "cmdbars/pvcmdbarsindex.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class PVCBControls;
class PVCmdBar;
class PVTbrWriter;
class PVCmdBars;

// The automation object of a model object, made when a script first asks
// for it. The model holds one reference to it and tells it when the model
// goes; the object lives on while scripts hold it.
template <class Model>
class PVCmdBarScriptObject {
public:
  // The model object is destroyed: the object is cut off from it.
  virtual void OnModelGone() = 0;
  // The object stands for another model object from now on.
  virtual void Rebind(Model& model) = 0;

protected:
  ~PVCmdBarScriptObject() = default;
};

// A model object's hold on its automation object; neither copied nor moved
// with the model.
template <class Model>
class PVCmdBarScriptSlot {
public:
  PVCmdBarScriptSlot() = default;
  PVCmdBarScriptSlot(const PVCmdBarScriptSlot&) = delete;
  PVCmdBarScriptSlot& operator=(const PVCmdBarScriptSlot&) = delete;
  ~PVCmdBarScriptSlot() {
    if (PVCmdBarScriptObject<Model>* object = std::exchange(object_, nullptr)) object->OnModelGone();
  }
  PVCmdBarScriptObject<Model>* Get() const { return object_; }
  void Set(PVCmdBarScriptObject<Model>* object) { object_ = object; }

private:
  PVCmdBarScriptObject<Model>* object_ = nullptr;  // one reference held
};

// Where a set's new user controls get their command ids and PVUIDs: the
// command-bar manager, from the ranges of the active set.
class PVCmdBarIdSource {
public:
  virtual ~PVCmdBarIdSource() = default;
  // A fresh command id for a control of the type; -1 when there is none.
  virtual int AllocateControlId(int type) = 0;
  virtual std::uint32_t AllocateUserUid(int id) = 0;
  // The PVUID of a user submenu, from its caption.
  virtual std::uint32_t AllocateUserUidFromCaption(std::u16string_view /*caption*/) { return 0; }
  // Around a context menu's showing: the ids its items take are free again
  // once it is gone.
  virtual void SaveIdCounters() {}
  virtual void RestoreIdCounters() {}
};

// A text of a control that may be left to the command's default: unset
// (the default applies), null (none at all) or a text of its own.
class PVCBText {
public:
  static PVCBText Unset() { return PVCBText(); }
  static PVCBText Null() { return PVCBText(std::nullopt, false); }
  static PVCBText Of(std::u16string_view text) { return PVCBText(std::u16string(text), false); }

  bool IsUnset() const { return unset_; }
  bool IsNull() const { return !unset_ && !text_; }
  // The own text; empty when unset or null.
  std::u16string Text() const { return text_.value_or(std::u16string()); }
  bool operator==(const PVCBText&) const = default;

private:
  PVCBText() = default;
  PVCBText(std::optional<std::u16string> text, bool unset) : text_(std::move(text)), unset_(unset) {}
  std::optional<std::u16string> text_;
  bool unset_ = true;
};

// A control of a command bar: a button, edit field, combo box or pop-up that
// sends its command id, with the image and tool tip its button shows. The
// kinds are the classes PVCBButton, PVCBEdit, PVCBComboBox and the pop-ups
// of pvcbpopup.h; a collection makes them by type and pop-up kind.
class PVCBControl {
public:
  enum Type { kButton = 1, kEdit = 2, kComboBox = 4, kPopup = 5 };
  // What a pop-up is: a menu on a bar, a submenu, a menu item or a context menu.
  enum PopupKind { kPopupMenu = 10, kSubMenu = 20, kMenuItem = 30, kContextMenu = 40 };

  PVCBControl(PVCBControls* parent, Type type, int id) : parent_(parent), type_(type), id_(id), faceId_(id) {}
  virtual ~PVCBControl();
  PVCBControl(const PVCBControl&) = delete;
  PVCBControl& operator=(const PVCBControl&) = delete;

  Type GetType() const { return type_; }
  int GetId() const { return id_; }
  // A new command id; a built-in face follows it.
  void SetId(int id) {
    id_ = id;
    if (builtInFace_) faceId_ = id;
  }
  PVCBControls* GetParent() const { return parent_; }
  // A control kept after its bar went no longer points into it.
  void DetachFromParent() { parent_ = nullptr; }

  // The image: the command's own while the face is built in.
  int GetFaceId() const { return faceId_; }
  bool GetBuiltInFace() const { return builtInFace_; }
  virtual void SetFaceId(int face) {
    builtInFace_ = false;
    faceId_ = face;
  }
  virtual void SetBuiltInFace() {
    builtInFace_ = true;
    faceId_ = id_;
  }

  bool GetBeginGroup() const { return beginGroup_; }
  virtual void SetBeginGroup(bool on) { beginGroup_ = on; }

  virtual const PVCBText& GetToolTipText() const { return toolTip_; }
  virtual void SetToolTipText(PVCBText text) { toolTip_ = std::move(text); }
  virtual const PVCBText& GetDescriptionText() const { return description_; }
  virtual void SetDescriptionText(PVCBText text) { description_ = std::move(text); }
  // The macro the control runs.
  const PVCBText& GetOnAction() const { return onAction_; }
  virtual void SetOnAction(PVCBText macro) { onAction_ = std::move(macro); }

  // The control's unique id and its indirect value, kept as a file gave them.
  std::uint32_t GetUid() const { return uid_; }
  void SetUid(std::uint32_t uid) { uid_ = uid; }
  std::uint32_t GetIndirect() const { return indirect_; }
  void SetIndirect(std::uint32_t value) { indirect_ = value; }

  // A pop-up's kind (other controls answer kPopupMenu), caption and children.
  virtual PopupKind GetPopupKind() const { return kPopupMenu; }
  const PVCBText& GetCaption() const { return caption_; }
  virtual void SetCaption(PVCBText caption) { caption_ = std::move(caption); }
  // The children of a pop-up menu or submenu, made when first asked for.
  PVCBControls& GetChildren();
  // The children when there are any made; null otherwise.
  const PVCBControls* FindChildren() const { return children_.get(); }

  // Controls the program defines are built in; the user's are not.
  bool IsBuiltIn() const { return builtIn_; }
  void SetBuiltIn(bool on) { builtIn_ = on; }
  bool IsVisible() const { return visible_; }
  void SetVisible(bool on) { visible_ = on; }

  // Which attributes differ from the built-in definition: a command-bar
  // file records only those of a built-in control.
  struct Changed {
    bool beginGroup = false, face = false, toolTip = false, visible = false;
    bool caption = false, description = false, onAction = false;
    bool enabled = false, state = false;  // set through the command's record
  };
  Changed& GetChanged() { return changed_; }
  const Changed& GetChanged() const { return changed_; }
  // The enabled value and check state a reset gives the command's record
  // again; -1 for none.
  int GetResetEnabled() const { return resetEnabled_; }
  int GetResetState() const { return resetState_; }

  // Writes the control's element of a command-bar file; false after a
  // failure, which the element's level has shown.
  virtual bool Write(PVTbrWriter& writer) const = 0;

  // Takes what the source sets (a group separator, its own face, texts and
  // macro) and leaves the rest; then nothing counts as changed.
  virtual void ApplyDefaults(const PVCBControl& source);
  // Joins the control with its counterpart of the parent set: the command
  // id, and every attribute not given here; a control without PVUID becomes
  // the parent's built-in control.
  virtual void AssignFrom(const PVCBControl& source);
  // Every attribute of the control as it stands, changed flags included.
  void CopyAttributesFrom(const PVCBControl& source);
  // A copy of the control inserted into `target` (its own collection when
  // null) before a position (appended when 0): an id of 0 or of the user
  // ranges gives way to a fresh one; the copy takes the control's
  // attributes and remembers the built-in control it comes from. Null when
  // no id could be had.
  PVCBControl* Copy(PVCBControls* target, int before);
  // As Copy, keeping an id of 0, then Delete; Delete's result, false when
  // no copy could be made.
  bool Move(PVCBControls* target, int before);
  // Takes the control off its bar: a built-in one stays hidden, so that the
  // file records its absence; another one is destroyed. False when it is on
  // no bar.
  bool Delete();

  // The window's place on its bar (edit fields and combo boxes).
  struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Rect&) const = default;
  };
  const Rect& GetRect() const { return rect_; }
  void SetRect(const Rect& rect) { rect_ = rect; }

  // The control's automation object: none until scripts ask for one.
  PVCmdBarScriptObject<PVCBControl>* GetAutomationObject() const { return automation_.Get(); }
  void SetAutomationObject(PVCmdBarScriptObject<PVCBControl>* object) { automation_.Set(object); }

protected:
  // The bar the control is on, through its parents; null on none.
  PVCmdBar* OwnerBar() const;
  void SetParent(PVCBControls* parent) { parent_ = parent; }

private:
  // The copy of Copy and Move, with a fresh id when asked.
  PVCBControl* CopyInto(PVCBControls& into, int before, bool freshId);

  PVCBControls* parent_;
  Type type_;
  int id_;
  int faceId_;
  bool builtInFace_ = true;
  bool beginGroup_ = false;
  bool builtIn_ = true;
  bool visible_ = true;
  PVCBText toolTip_ = PVCBText::Unset();
  PVCBText description_ = PVCBText::Unset();
  PVCBText onAction_ = PVCBText::Unset();
  PVCBText caption_ = PVCBText::Unset();
  std::uint32_t uid_ = 0;
  std::uint32_t indirect_ = 0;
  int resetEnabled_ = -1;
  int resetState_ = -1;
  std::unique_ptr<PVCBControls> children_;
  Changed changed_;
  Rect rect_;
  PVCmdBarScriptSlot<PVCBControl> automation_;
};

// The controls of one bar in display order; positions are 1-based.
class PVCBControls {
public:
  explicit PVCBControls(PVCmdBar* owner) : owner_(owner) {}
  PVCBControls(const PVCBControls&) = delete;
  PVCBControls& operator=(const PVCBControls&) = delete;

  int Count() const { return static_cast<int>(controls_.size()); }
  // Null for 0 or a position above the count.
  PVCBControl* Item(int position) const;
  // A new control inserted before `before`; appended when `before` is 0 or
  // less or above the count. A pop-up is of the kind given.
  PVCBControl* AddControl(PVCBControl::Type type, int id, int before = 0,
                          PVCBControl::PopupKind kind = PVCBControl::kPopupMenu);
  PVCBControl* AddPopup(PVCBControl::PopupKind kind, int id, int before = 0) {
    return AddControl(PVCBControl::kPopup, id, before, kind);
  }
  // The position of the control; 0 when it is not one of these.
  int IndexOf(const PVCBControl* control) const;
  // Puts the control in at the position (appended past the end).
  PVCBControl* Insert(std::unique_ptr<PVCBControl> control, int before);
  // A copy of the control with all its attributes and children, appended.
  PVCBControl* AddCopy(const PVCBControl& control);
  // The first control with the command id; null when none.
  PVCBControl* FindById(int id) const;
  // The control a script added under the name, else the pop-up menu whose
  // caption is the name, compared exactly; a name without "&" is compared
  // with each caption's first "&" taken out.
  PVCBControl* FindByName(std::u16string_view name) const;
  // Enters the control (one of these) under the name; the entry goes with it.
  void SetControlName(std::u16string name, PVCBControl* control) { names_[std::move(name)] = control; }
  // Joins these controls, read from a file, with the same bar's controls of
  // the parent set. `isKnown` tells whether a PVUID that a copied control
  // refers to still exists.
  void Merge(const PVCBControls& parent, const std::function<bool(std::uint32_t)>& isKnown);
  // Removes and destroys the control; false when it is not one of these.
  bool Delete(const PVCBControl* control);
  // Takes the control out and gives it to the caller; null when it is not
  // one of these.
  std::unique_ptr<PVCBControl> Remove(const PVCBControl* control);
  PVCmdBar* GetOwner() const { return owner_; }
  // Writes the controls as the element of the name ("Controls" or
  // "MenuControls"); false after a failure.
  bool Write(PVTbrWriter& writer, std::u16string_view element) const;

  // The collection's automation object: none until scripts ask for one.
  PVCmdBarScriptObject<PVCBControls>* GetAutomationObject() const { return automation_.Get(); }
  void SetAutomationObject(PVCmdBarScriptObject<PVCBControls>* object) { automation_.Set(object); }

private:
  PVCmdBar* owner_;
  std::vector<std::unique_ptr<PVCBControl>> controls_;
  std::map<std::u16string, PVCBControl*, std::less<>> names_;  // not owned
  PVCmdBarScriptSlot<PVCBControls> automation_;
};

// Where a bar is shown: the toolbar or menu-bar window of the frame.
class PVCmdBarWindow {
public:
  virtual ~PVCmdBarWindow() = default;
  virtual void ShowBar(bool show) = 0;
  virtual bool IsBarShown() const = 0;
  // The bar's controls changed: the window shows them anew.
  virtual void OnControlsChanged() {}
  // The bar took a new name, which the window shows as its title.
  virtual void OnTitleChanged(const std::u16string& /*title*/) {}
  // The bar is deleted: the window goes with it.
  virtual void OnBarDeleted() {}
  // The window shows this bar's controls from now on: a set that shares
  // the window became the shown one.
  virtual void BindBar(PVCmdBar& /*bar*/) {}
  // The place on the bar of the window of a control (an edit field or combo
  // box) with the command id; false when it has none.
  virtual bool GetControlRect(int /*id*/, PVCBControl::Rect& /*rect*/) const { return false; }
};

// A toolbar or the menu bar as a model: a name, a visibility and controls.
class PVCmdBar {
public:
  static constexpr std::u16string_view kMenuBarName = u"Menu bar";

  PVCmdBar(PVCmdBars* owner, std::u16string name, bool builtIn)
      : owner_(owner), name_(std::move(name)), builtIn_(builtIn) {}
  PVCmdBar(const PVCmdBar&) = delete;
  PVCmdBar& operator=(const PVCmdBar&) = delete;

  const std::u16string& GetName() const { return name_; }
  bool IsMenuBar() const { return name_ == kMenuBarName; }
  // The kind value: 1 for the program's own bars, 0 for the user's.
  int GetKind() const { return builtIn_ ? 1 : 0; }
  bool IsBuiltIn() const { return builtIn_; }
  void SetBuiltIn() { builtIn_ = true; }
  // Whether a command-bar file, the user or a script gave the visibility,
  // which the file then records for a built-in bar too.
  bool IsVisibilityGiven() const { return visibilityGiven_; }
  // A locked bar may not be customized; setting it does not modify the set.
  bool IsLocked() const { return locked_; }
  void SetLocked(bool on) { locked_ = on; }

  // The window's visibility while the bar is shown in it, else the last
  // shown state.
  bool IsVisible() const { return window_ && !parked_ ? window_->IsBarShown() : shown_; }
  // Shows or hides the bar as given (see IsVisibilityGiven); the set is modified.
  void SetVisible(bool visible);
  // Shows or hides the bar without giving its visibility.
  void SetShown(bool visible);

  PVCBControls& Controls() { return controls_; }
  const PVCBControls& Controls() const { return controls_; }
  PVCmdBars* GetOwner() const { return owner_; }

  // Joins the bar, read from a file, with the parent set's bar of its name:
  // it becomes built in, takes the parent's window and, unless given, its
  // visibility, and its controls are merged with the parent's.
  void MergeFrom(const PVCmdBar& parent);
  bool IsMerged() const { return merged_; }
  void SetMerged() { merged_ = true; }
  // Renames the bar in its set and its window; the program's own bars and
  // bars without window keep their names. False when nothing changed.
  bool SetName(std::u16string_view name);
  // Takes the bar out of its set and destroys it; the program's own bars
  // and bars without window stay. False when the bar stayed.
  bool Delete();
  // Takes the controls of the bar of this name in the parent set again,
  // dropping the author's changes; false when the parent set has no such bar.
  bool Reset();
  // Writes the bar's element of a command-bar file; false after a failure.
  bool Write(PVTbrWriter& writer) const;
  // Adds a control and tells the window.
  PVCBControl* AddControl(PVCBControl::Type type, int id, int before = 0);
  bool DeleteControl(const PVCBControl* control);
  // A control changed: the set is modified and the window shows it anew.
  void OnControlChanged();

  void AttachWindow(PVCmdBarWindow* window) { window_ = window; }
  PVCmdBarWindow* GetWindow() const { return window_; }

  // The bar's set stops being shown: the bar keeps its shown state, and the
  // window of a user bar, which other sets do not share, is hidden.
  void Park();
  // The bar's set is shown: the window takes the bar's controls and its
  // shown state.
  void Restore();
  bool IsParked() const { return parked_; }

  // Whether scripts have the bar enabled; setting it modifies the set and
  // changes nothing on screen.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool on) {
    enabled_ = on;
    MarkModified();
  }
  // The first control of the type with the command id: invisible ones are
  // skipped when `visibleOnly`; the menu items of pop-ups are compared by id
  // alone when `recursive`. Null when none.
  PVCBControl* FindControlOfType(int type, int id, bool visibleOnly, bool recursive) const;

  PVCmdBarScriptObject<PVCmdBar>* GetAutomationObject() const { return automation_.Get(); }
  void SetAutomationObject(PVCmdBarScriptObject<PVCmdBar>* object) { automation_.Set(object); }

private:
  void MarkModified();

  PVCmdBars* owner_;  // not owned; null for a bar of no set
  std::u16string name_;
  bool builtIn_;
  bool merged_ = false;
  bool visibilityGiven_ = false;
  bool locked_ = false;
  bool shown_ = false;
  bool parked_ = true;  // until its set is first shown
  PVCmdBarWindow* window_ = nullptr;  // not owned
  bool enabled_ = true;
  PVCBControls controls_{this};
  PVCmdBarScriptSlot<PVCmdBar> automation_;
};

// A set of bars, kept by name; positions are 1-based in name order. Sets
// form a chain: a document type's set inherits from the application's.
class PVCmdBars {
public:
  explicit PVCmdBars(PVCmdBars* parent = nullptr) : parent_(parent) {}
  PVCmdBars(const PVCmdBars&) = delete;
  PVCmdBars& operator=(const PVCmdBars&) = delete;

  PVCmdBars* GetParent() const { return parent_; }
  PVCmdBarsIndex& GetIndex() { return index_; }
  const PVCmdBarsIndex& GetIndex() const { return index_; }
  PVCmdBarIdSource* GetIdSource() const { return ids_; }
  void SetIdSource(PVCmdBarIdSource* ids) { ids_ = ids; }
  // Made without a file: it is written when the sets are next saved.
  bool IsNew() const { return isNew_; }
  void SetNew(bool on) { isNew_ = on; }

  // The bar entered under the name, made when there is none.
  PVCmdBar& AddBar(std::u16string_view name, bool builtIn);
  PVCmdBar* FindBar(std::u16string_view name) const;
  PVCmdBar* BarAt(int position) const;
  int Count() const { return static_cast<int>(bars_.size()); }
  // The first control with the command id on any bar, in name order.
  PVCBControl* FindControl(int id) const;
  // PVCmdBar::FindControlOfType of each bar in name order, only of the bars
  // shown when `visibleOnly`.
  PVCBControl* FindControlOfType(int type, int id, bool visibleOnly, bool recursive) const;
  // The control with the PVUID on any bar or in any pop-up; null when none.
  PVCBControl* FindControlByUid(std::uint32_t uid) const;
  // The bar under a new name; false when the name is taken or the bar is not
  // one of these.
  bool RenameBar(PVCmdBar& bar, std::u16string_view name);
  // Takes the bar out and destroys it.
  void RemoveBar(PVCmdBar& bar);
  // Joins the set, read from its file, with its parent set bar by bar: a
  // bar the parent has is joined with it (a user bar that carries the name
  // of one of the parent's says so with message 7077 and becomes built in);
  // a built-in bar the parent no longer has goes; user bars stay.
  void MergeFromParent();
  // Every bar parks, or every bar is restored; nothing while a bar has no
  // window.
  void Deactivate();
  void Activate();
  // Whether every bar has its window.
  bool HasWindows() const;
  // After an upgrade: each changed flag of a built-in control whose value
  // equals that of the control of its PVUID in the parent sets is cleared,
  // so that the file records only real differences.
  void ClearUnchangedFlags();
  const std::map<std::u16string, std::unique_ptr<PVCmdBar>, std::less<>>& Bars() const { return bars_; }

  PVCmdBarScriptObject<PVCmdBars>* GetAutomationObject() const { return automation_.Get(); }
  void SetAutomationObject(PVCmdBarScriptObject<PVCmdBars>* object) { automation_.Set(object); }

  // Whether a bar or control changed since the set was read or written.
  bool IsModified() const { return modified_; }
  void MarkModified() { modified_ = true; }
  void ClearModified() { modified_ = false; }
  // Every bar goes; the set is as new.
  void Clear() {
    bars_.clear();
    index_ = PVCmdBarsIndex();
    modified_ = false;
  }

private:
  PVCmdBars* parent_;              // not owned
  PVCmdBarIdSource* ids_ = nullptr;  // not owned
  bool isNew_ = false;
  bool modified_ = false;
  PVCmdBarsIndex index_;
  std::map<std::u16string, std::unique_ptr<PVCmdBar>, std::less<>> bars_;
  PVCmdBarScriptSlot<PVCmdBars> automation_;
};

// Where the toolbars the author adds float first: at x 30, y from 100 on by
// 30 a bar, back to 100 when y reaches 400.
class PVBarFloatCursor {
public:
  struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
  };
  Point Next();

private:
  int y_ = 100;
};

// The control entered under the PVUID in the set's index, else in its
// parent's and so on; null at the end of the chain.
PVCBControl* pvLookupControlByUid(const PVCmdBars* set, PVUid uid);
// The control with the PVUID on a bar of the set, else of its parent and so
// on, built-in controls included (the index holds only the author's).
const PVCBControl* pvFindControlInChain(const PVCmdBars* set, std::uint32_t uid);

// Whether the PVUID names a control of the set or of its parents.
bool pvIsKnownUid(const PVCmdBars* set, std::uint32_t uid);
// Where the collection's new controls get their ids: its bar's set's
// source; null without one.
PVCmdBarIdSource* pvIdSourceOf(const PVCBControls* controls);
