#pragma once

#include "forms/framework/larkfont.h"
#include "forms/framework/larkgeometry.h"

#include <memory>
#include <optional>
#include <string>

class CLarkOb;
class CLarkView;

// The edit control the in-place editor shows over an object: the toolkit's
// text control implements it; it lives while the edit runs.
class ILarkInPlaceControl {
public:
  virtual ~ILarkInPlaceControl() = default;
  // Shows the control over the rectangle (device units) with the font (its
  // height already zoomed) and the text; the focus goes to it, the caret to
  // the end of the text, scrolled into view.
  virtual void Show(const LarkRect& device, const LarkLogFont& font, bool multiLine, PVUInt32 style,
                    const std::string& text) = 0;
  virtual std::string GetText() const = 0;
  // The edit commands on the control's own text.
  virtual void Clear() = 0;
  virtual void Copy() = 0;
  virtual void Cut() = 0;
  virtual void Paste() = 0;
  virtual void Undo() = 0;
  virtual void NewLine() = 0;
  virtual bool HasSelection() const = 0;
  virtual bool CanPaste() const = 0;
  virtual bool CanUndo() const = 0;
};

// The design view's in-place text editor: the user types the text of a
// form object (a text, a caption) directly over the object. An edit starts
// on a double click or on a key typed on a selected object and ends with
// Enter, Escape, the loss of the focus or any command but the edit
// commands; a change taken becomes one undo step of the view (26687).
class CLarkInPlaceEdit {
public:
  static constexpr PVInt32 kControlId = 9999;
  // The command that ends an edit without taking its text.
  static constexpr PVUInt32 kCmdCancelEditing = 60445;
  // The designer's Enter-key setting with this value acts as a Ctrl held for ever.
  static constexpr PVUInt32 kEnterAlwaysBreaks = 0xABCD1234;
  // Key codes (virtual keys) the editor tells apart.
  static constexpr PVUInt32 kVkTab = 0x09, kVkReturn = 0x0D, kVkEscape = 0x1B, kVkInsert = 0x2D, kVkDelete = 0x2E;

  explicit CLarkInPlaceEdit(CLarkView& view) : m_view(view) {}
  ~CLarkInPlaceEdit();
  CLarkInPlaceEdit(const CLarkInPlaceEdit&) = delete;
  CLarkInPlaceEdit& operator=(const CLarkInPlaceEdit&) = delete;

  // Starts an edit of the object at the logical point. key is 0 for a
  // double click (the point must lie on the object), a virtual key, or
  // with a typed character (not 0) the key that typed it: the text then
  // becomes that character. False, and nothing started, without an
  // object, for Tab, for an object without text, or when its font is too
  // small at the zoom (under 9 units on the screen).
  bool StartEdit(LarkPoint logical, CLarkOb* object, PVUInt32 key, char typed = 0);
  // Edit commands go to the control and the edit goes on; any other
  // command ends the edit, taking the text when commit is set and the
  // command is not kCmdCancelEditing. False when no edit runs.
  bool EndEdit(bool commit, PVUInt32 commandId);
  // A key pressed in the control: Escape cancels, Enter commits or (with
  // Ctrl or Shift on a multi-line object) breaks the line. True when the
  // editor took the key.
  bool OnKeyDown(PVUInt32 key, bool ctrl, bool shift);

  bool IsEditing() const { return m_pControl != nullptr; }
  CLarkOb* GetEditedObject() const { return m_pObject; }
  bool IsEditColour(PVInt32 controlId) const { return IsEditing() && m_pObject && controlId == kControlId; }
  // The logical point lies in the edited object's text area.
  bool HitTestEdit(LarkPoint logical) const;
  // What an edit command does while the editor is open: none when it is closed or the command is no edit command.
  std::optional<bool> IsEditCommandEnabled(PVUInt32 id) const;
  // The rectangle (device units) the control was shown over.
  const LarkRect& GetControlRect() const { return m_rcControl; }

private:
  LarkRect EditArea(const CLarkOb& object) const;
  void Finish(bool commit, PVUInt32 commandId);

  CLarkView& m_view;
  CLarkOb* m_pObject = nullptr;  // not owned
  std::unique_ptr<ILarkInPlaceControl> m_pControl;
  LarkRect m_rcControl;
};
