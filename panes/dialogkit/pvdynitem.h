#pragma once

#include "panes/dialogkit/pvdynsystem.h"
#include "panes/dialogkit/pvdynwindow.h"

#include <memory>
#include <string>

class PVCmdTarget;
class PVCommand;
class PVDynDialog;
class PVDynPainter;
struct PVDynDrawRecord;

// A picture of an item: a handle of the window layer and its size.
struct PVDynPicture {
  void* handle = nullptr;
  PVInt16 width = 0;
  PVInt16 height = 0;
  explicit operator bool() const { return handle != nullptr; }
};

// An item of a kit dialog: its label, pictures, command and placement
// references. Before the dialog window exists an item only holds values;
// once attached, setters update the control and getters read it back.
class PVDynItem : public PVDynWindow {
public:
  static constexpr PVUInt16 kRefDialog = 0xFFFF;
  static constexpr PVUInt16 kNoVerticalRef = 0xFFFE;
  static constexpr PVUInt16 kNoHorizontalRef = 0xFFFD;

  // Links the item at the tail of the dialog's chain.
  PVDynItem(const PVWChar* text, const PVDynPoint* position, const PVDynSize* size, PVInt32 kind, PVUInt16 id,
            PVDynDialog* dialog, bool closesDialog, PVInt32 commandId, PVCmdTarget* commandTarget);
  ~PVDynItem() override;

  void MoveTo(PVDynPoint point) override;
  void SetSize(const PVDynSize* size) override;
  PVInt16 GetWidth() const override;
  void SetText(const PVWChar* text) override;
  void Enable(PVUInt16 id = kNoId) override;
  void Disable(PVUInt16 id = kNoId) override;

  void SetHome(const PVDynPoint* point);
  PVDynPoint GetHome() const { return home_; }
  // The label's width with every '&' removed, + 5; 0 without a label.
  virtual PVInt16 LabelWidth() const;
  virtual const PVWChar* GetEntryText(int) { return u""; }
  virtual void SetPicture(const PVDynPicture& picture);
  const std::u16string& GetExtraText() const { return extraText_; }
  void SetExtraText(const PVWChar* text) { extraText_ = text ? text : u""; }
  virtual PVInt16 MeasureItem(int) { return 30; }
  // 1 when the point lies in the item's rectangle, else -1.
  virtual int HitTest(PVDynPoint point) const;
  // An owner-drawn control, and the picture label of the item.
  virtual void DrawItem(PVDynPainter&, const PVDynDrawRecord&) {}
  virtual void DrawLabel(PVDynPainter& painter, const PVDynDrawRecord& record);
  const PVDynPicture& GetLabelPicture() const { return labelPicture_; }
  virtual void SetHidden(bool hide, PVUInt16 id = kNoId);
  bool IsHidden() const { return hidden_; }
  // A command of the item's control; the notification code is in gDynNotifyCode.
  virtual int OnCommand(int code, int flag, PVInt32 value);
  virtual int Notify(int flag, PVInt32 value) { return Activate(flag, value); }
  // After the item acted: closes the dialog when the item is made to.
  void CloseIfFlagged(bool acted);
  virtual PVInt32 CommandId() const { return commandId_; }
  virtual void FillCommand(PVCommand& command);
  // The item whose id (or whose child's id) is the id, along the chain.
  virtual PVDynItem* OwnerOfId(PVUInt16 id);
  // Binds the item to its control once the dialog window exists.
  virtual void Attach();
  // Writes the label control (nothing without a label).
  void WriteLabel(PVDynTemplate& dialogTemplate) const;
  virtual PVInt16 LabelHeight() const;

  // The item acts: the dialog's before hook, the command, closing, the after hook.
  int Activate(int flag, PVInt32 value);

  // Placement references: null or a dialog means the item's dialog.
  void SetVerticalRef(PVDynWindow* ref, bool align);
  void SetHorizontalRef(PVDynWindow* ref, bool align);
  void SetVerticalRefId(PVUInt16 id, bool align);
  void SetHorizontalRefId(PVUInt16 id, bool align);

  PVDynDialog* GetDialog() const { return dialog_; }
  // The control once the dialog window exists (or the item made its own), else null.
  PVDynControl* GetControl() const;
  // Makes the item's control in a window that no kit template built (a tool panel).
  virtual void CreateControl(void*) {}
  PVDynControl* GetLabelControl() const;
  PVDynItem* GetChildren() const { return children_; }
  bool IsOwnerDrawn() const { return ownerDrawn_; }
  void SetOwnerDrawn(bool ownerDrawn) { ownerDrawn_ = ownerDrawn; }
  void SetLabelAbove(bool above) { labelAbove_ = above; }
  bool IsLabelAbove() const { return labelAbove_; }
  void SetCommandText(const PVWChar* text) { commandText_ = text; }
  bool ClosesDialog() const { return closesDialog_; }
  const PVDynPicture& GetPicture() const { return picture_; }
  // The face's index in a picture of faces 20 pixels apart.
  void SetImageIndex(PVUInt16 index) { imageIndex_ = index; }
  PVInt16 GetVGap() const { return vGap_; }
  PVInt16 GetHGap() const { return hGap_; }
  void SetVGap(PVInt16 gap) { vGap_ = gap; }
  void SetHGap(PVInt16 gap) { hGap_ = gap; }

protected:
  PVDynDialog* dialog_;
  bool closesDialog_;
  bool hidden_ = false;
  const PVWChar* commandText_ = nullptr;  // not owned; null passes the dialog
  PVDynPicture picture_;
  PVDynPicture labelPicture_;
  PVDynPoint home_;
  PVDynItem* children_ = nullptr;  // a group's items, owned
  bool labelAbove_ = false;
  bool hasFixedSize_;
  bool ownerDrawn_ = false;
  bool labelIsPicture_ = false;
  PVInt32 commandId_;
  PVCmdTarget* commandTarget_;  // null: the chain of the active document
  PVInt16 vGap_, hGap_;
  PVDynWindow* vRef_ = nullptr;
  PVDynWindow* hRef_ = nullptr;
  PVUInt16 vRefId_ = kNoVerticalRef, hRefId_ = kNoHorizontalRef;
  bool vAlign_ = false, hAlign_ = false;
  bool placed_ = false, placing_ = false;
  std::u16string extraText_;
  PVUInt16 imageIndex_ = 0;
  std::unique_ptr<PVDynControl> ownControl_;  // made by CreateControl

  friend class PVDynDialog;
};

// The target of item commands without one of their own: the active
// document's editor, else the engine; null when neither exists.
PVCmdTarget* pvDynDefaultTarget();
