#pragma once

#include "forms/designer/format/larkfmtview.h"
#include "forms/runtime/hosted/ole/larkoletransfer.h"
#include "forms/runtime/hosted/ole/larkoletransferhost.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class CLarkOleOb;

// The form view that exchanges form objects with other views and programs
// in its private format, takes dropped and pasted text and pictures as new
// objects, and holds embedded objects. Embedded objects are read and drawn
// from their stored picture; this platform has no embedding, so the
// commands that insert, paste or open them stay disabled.
class CLarkOleView : public CLarkFmtView {
public:
  static constexpr PVUInt16 kOleObjectKind = 60463, kTextKind = 60448, kPictureKind = 60462;
  static constexpr PVUInt32 kCmdInsertObject = 57856, kCmdPasteSpecial = 57639, kCmdObjectProperties = 57860;
  // Cancel editing: the tab-order mode takes Escape; embedded objects are never open here.
  static constexpr PVUInt32 kCmdCancelEditing = 60445;
  // The drop effects a drag over the view is answered with.
  static constexpr int kDropNone = 0, kDropCopy = 1, kDropMove = 2;
  // The key-state flag of the Ctrl key in a drag.
  static constexpr PVUInt32 kDragKeyControl = 0x0008;
  // The host functions of the form's scripts, by name.
  using ScriptFunction = std::function<int(std::string_view argument)>;

  // Where the view reaches the clipboard and drag and drop; null: nowhere.
  void SetTransferHost(ILarkOleTransferHost* host) { m_pTransferHost = host; }
  ILarkOleTransferHost* GetTransferHost() const { return m_pTransferHost; }

  void RegisterObjectKinds() override;
  void ApplyMode(bool design) override;
  // Copy (57634), Paste (57637) and Cancel editing (60445) in design mode.
  bool OnDesignCommand(PVUInt32 id) override;
  // Its property windows know the rows of embedded objects.
  std::unique_ptr<ILarkPropertyWindowFace> CreatePropertyDialog(bool modal) override;
  std::optional<LarkCommandState> QueryDesignCommand(PVUInt32 id) override;
  // Paste (57637) in design mode, with what the clipboard offers.
  LarkCommandState QueryPaste(const LarkTransferData& offered) const;

  // The view's own objects.
  CLarkOleOb* CreateOleObject();
  // Design mode: the current object when it alone is selected and embedded;
  // run mode: the embedded object the mouse last activated.
  CLarkOleOb* GetSelectedOleObject() const;
  CLarkOleOb* GetActiveOleObject() const { return m_pActiveOle; }
  virtual PVUInt16 GetTextKind() const { return kTextKind; }
  virtual PVUInt16 GetPictureKind() const { return kPictureKind; }

  // Copy: the selection (the multi-selection in its order, else the current
  // object) in the private format; nothing when nothing is selected.
  LarkTransferData CopySelection();
  // The selection to the clipboard, with its picture; false when nothing
  // is selected or the clipboard cannot be had.
  bool Copy();
  // Paste of what the clipboard offers: the private format first, then text
  // and pictures; false when nothing was pasted.
  bool Paste(const LarkTransferData& clipboard);
  bool Paste();
  bool CanCreateFrom(const LarkTransferData& data) const;
  // The objects of the private format, moved to the drop point (logical)
  // when one is given; false when the data holds none.
  bool PasteFromDataObject(const LarkTransferData& data, const LarkPoint* drop);
  // A text object and a picture object from text and a picture; a tool's
  // drag text at a drop point makes an object of its kind there instead.
  bool CreateFromForeignData(const LarkTransferData& data, const LarkPoint* drop);

  // A drag starts only with a current object and the Alt key held.
  bool CanStartDrag() const;
  // A copy drag of the selection; false when none may start.
  bool StartDrag();

  // Drags over the view, at device points. In design mode on an editable
  // layer it takes the private format, text and pictures, and a dragged
  // connector alone marks the anchor under the pointer; otherwise the run
  // view's drag events of the text follow.
  bool IsDropAccepted() const;
  using CLarkFmtView::OnDragEnter;
  using CLarkFmtView::OnDragOver;
  using CLarkFmtView::OnDrop;
  int OnDragEnter(const LarkTransferData& data, PVUInt32 keyState, LarkPoint device);
  int OnDragOver(const LarkTransferData& data, PVUInt32 keyState, LarkPoint device);
  void OnDragLeave();
  // A drop: a marked anchor is the drop point. False when the view does not take it.
  bool OnDrop(const LarkTransferData& data, int effect, LarkPoint device);
  bool HasAnchorFeedback() const { return m_bAnchorFeedback; }

  // A button press in run mode first activates the embedded object under it.
  void ActivateOleObjectAt(LarkPoint logical);
  bool OnLButtonDown(PVUInt32 keyState, LarkPoint device) override;
  bool OnRButtonDown(PVUInt32 keyState, LarkPoint device) override;

  // The host functions: "AttachOLE", which does nothing and answers 0.
  void RegisterScriptFunctions();
  const std::map<std::string, ScriptFunction>& ScriptFunctions() const { return m_scriptFunctions; }

private:
  // The multi-selection in its order, else the current object; none without a selection.
  std::vector<CLarkOb*> CopiedObjects();
  CLarkOb* MakeObjectOfKind(PVUInt16 kind);
  CLarkOb* MakeTextObject(const std::u16string& text);
  CLarkOb* MakePictureObject(const std::vector<PVUInt8>& dib);
  bool Offers(const LarkTransferData& data) const { return data.objects || CanCreateFrom(data); }
  // The effect a drag the view takes has: copy with Ctrl held, else move.
  static int TakenEffect(PVUInt32 keyState) { return (keyState & kDragKeyControl) ? kDropCopy : kDropMove; }

  CLarkOleOb* m_pActiveOle = nullptr;
  bool m_bAnchorFeedback = false;
  ILarkOleTransferHost* m_pTransferHost = nullptr;  // not owned
  std::map<std::string, ScriptFunction> m_scriptFunctions;
};
