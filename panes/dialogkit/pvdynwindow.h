#pragma once

#include "base/core/pvobject.h"
#include "base/core/pvtypes.h"
#include "panes/dialogkit/pvdyngeometry.h"
#include "panes/pvpane.h"

#include <string>

struct PVDynTemplate;
struct PVInputEvent;
class PVDynDialogWindow;

// Kind codes of kit windows.
enum PVDynKind : PVInt32 {
  kDynUnshownTop = 11,  // a top window that Show never shows or hides
  kDynDialog = 20,
  kDynButton = 30,
  kDynCheck = 31,
  kDynGroupBox = 32,
  kDynText = 33,
  kDynList = 34,
  kDynScrollBar = 36,
  kDynCombo = 37,
  kDynHistoryCombo = 38,
  kDynEdit = 39,
  kDynRadio = 40,
  kDynCheckGroup = 41,
};

// The root of the dialog kit: every dialog and every item is one. Objects
// of a dialog form a chain through `next` in creation order, headed by the
// dialog, which owns them.
class PVDynWindow : public PVObject {
public:
  static constexpr PVUInt16 kNoId = 0xFFFF;

  PVDynWindow(const PVWChar* text, const PVDynPoint* position, const PVDynSize* size, PVInt32 kind, PVUInt16 id);
  PVDynWindow(const PVDynWindow&) = delete;
  PVDynWindow& operator=(const PVDynWindow&) = delete;

  virtual PVInt16 GetTop() const { return top_; }
  virtual PVInt16 GetLeft() const { return left_; }
  virtual PVInt16 GetBottom() const { return static_cast<PVInt16>(GetTop() + GetHeight()); }
  virtual PVInt16 GetRight() const { return static_cast<PVInt16>(GetLeft() + GetWidth()); }
  virtual void MoveTo(PVDynPoint point);
  virtual PVInt16 GetWidth() const { return static_cast<PVInt16>(right_ - left_); }
  virtual PVInt16 GetHeight() const { return static_cast<PVInt16>(bottom_ - top_); }
  // Null: the size of the text (its length times the base unit X, the base unit Y + 4).
  virtual void SetSize(const PVDynSize* size);
  virtual const std::u16string& GetText() const { return text_; }
  virtual void SetText(const PVWChar* text);

  // The id-addressed operations: kNoId is the object itself, any other id
  // the object of that id along the chain from here.
  virtual void Disable(PVUInt16 id = kNoId);
  virtual void Enable(PVUInt16 id = kNoId);
  void ApplyEnabled();
  // Null when there is no text or no object with the id.
  virtual const PVWChar* GetString(PVUInt16 id = kNoId);
  // Null when the object took the text; the text itself when no object has the id.
  virtual const PVWChar* SetString(const PVWChar* text, PVUInt16 id = kNoId);
  // -1 when no object has the id.
  virtual PVInt32 GetInt(PVUInt16 id = kNoId);
  virtual PVInt32 SetInt(PVInt32 value, PVUInt16 id = kNoId);
  virtual PVDynWindow* FindById(PVUInt16 id);
  // Writes the object's control by its kind.
  virtual void WriteTemplateItem(PVDynTemplate& dialogTemplate);

  PVInt32 GetKind() const { return kind_; }
  PVUInt16 GetId() const { return id_; }
  PVDynWindow* GetNext() const { return next_; }
  bool IsEnabled() const { return enabled_; }

protected:
  void SetRect(PVInt16 left, PVInt16 top, PVInt16 width, PVInt16 height);
  // The size a text gives a window: its length times the base unit X, the base unit Y + 4.
  static PVDynSize TextSize(const std::u16string& text);

  std::u16string text_;
  PVInt32 kind_;
  PVUInt16 id_;
  PVDynWindow* next_ = nullptr;  // owned by the dialog that heads the chain
  PVInt16 top_ = 0, left_ = 0, bottom_ = 0, right_ = 0;
  bool enabled_ = true;

  friend class PVDynDialog;
  friend class PVDynItem;
  friend class PVDynCheckGroup;
};

// A kit window that is a top-level window and a pane of the pane table:
// its geometry follows the live window while one exists.
class PVDynTopWindow : public PVDynWindow, public PVPane {
public:
  using PVDynWindow::PVDynWindow;

  PVInt16 GetTop() const override;
  PVInt16 GetLeft() const override;
  PVInt16 GetWidth() const override;
  PVInt16 GetHeight() const override;
  void MoveTo(PVDynPoint point) override;
  void SetSize(const PVDynSize* size) override;

  virtual void CloseForItem(PVDynWindow*) {}
  virtual void Close();
  PVPane* Show(bool show) override;
  virtual bool IsVisible() const;
  bool IsShown() const override { return IsVisible(); }
  virtual void BuildTemplate() {}
  virtual int HitTest(PVDynPoint) { return -1; }
  // A typed-character event bound to a command: the command is dispatched
  // with the event, to the active document's editor or else the engine.
  virtual void OnInputEvent(const PVInputEvent& event);

  PVDynDialogWindow* GetLiveWindow() const { return live_; }

protected:
  PVDynDialogWindow* live_ = nullptr;  // the window system's
};
