#pragma once

#include "panes/dialogkit/pvdynitem.h"

// A push button (kind 30). A button with id 2 closes its dialog without a
// command; any other acts when pressed.
class PVDynButton : public PVDynItem {
public:
  static constexpr PVUInt16 kCancelId = 2;
  // The dialog kinds of tool panels, whose picture buttons are flat.
  static constexpr PVInt32 kFlatPanelKind = 200;

  PVDynButton(const PVWChar* caption, const PVDynPoint* position, const PVDynSize* size, PVUInt16 id,
              PVDynDialog* dialog, bool closesDialog, PVInt32 commandId, PVCmdTarget* commandTarget = nullptr);

  void SetText(const PVWChar* text) override;
  void SetPicture(const PVDynPicture& picture) override;
  // With a pressed or focus picture the first becomes the label picture.
  void SetPictures(const PVDynPicture& picture, const PVDynPicture& pressed, const PVDynPicture& focus);
  void SetPressedPicture(const PVDynPicture& picture) { pressedPicture_ = picture; }
  void SetFocusPicture(const PVDynPicture& picture) { focusPicture_ = picture; }
  void SetDisabledPicture(const PVDynPicture& picture);
  void WriteTemplateItem(PVDynTemplate& dialogTemplate) override;
  int Notify(int flag, PVInt32 value) override;
  // The face for the state: pressed, focused, disabled or normal.
  void DrawItem(PVDynPainter& painter, const PVDynDrawRecord& record) override;
  void SetLatched(bool latched) { latched_ = latched; }
  bool IsLatched() const { return latched_; }
  void SetFramed(bool framed) { framed_ = framed; }
  bool IsFramed() const { return framed_; }

  // The caption as the template writes it: an '&' before the first
  // non-blank when it has none, unless it is a standard button's caption.
  static std::u16string WithMnemonic(const std::u16string& caption);

private:
  void DrawFace(PVDynPainter& painter, const PVDynDrawRecord& record, const PVDynPicture& face, int state) const;
  void SizeFromPicture(const PVDynPicture& picture);

  PVDynPicture pressedPicture_, focusPicture_, disabledPicture_;
  bool latched_ = false;
  bool framed_ = true;
};

// A button that closes the dialog.
PVDynButton* NewDynButton(PVDynDialog* dialog, PVUInt16 id, const PVWChar* caption, PVInt32 commandId);
PVDynButton* AddDynButton(PVDynDialog* dialog, PVUInt16 id, const PVWChar* caption, PVInt32 commandId,
                          PVUInt16 vRefId, PVUInt16 hRefId);

// The frame a picture button's face is drawn with: the look (flat for the
// tool panels of dialog kinds 200 and 201, else raised) and the state
// (0 normal, 1 focused or latched, 2 pressed, 3 disabled, 4 pressed and flat).
struct PVDynFrameArgs {
  int values[7];
  bool greyed;  // the picture is greyed out after drawing
};
PVDynFrameArgs pvDynFrameArgs(bool flat, int state);
