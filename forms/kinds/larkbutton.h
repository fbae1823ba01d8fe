#pragma once

#include "forms/framework/bitmaps/larkextdib.h"
#include "forms/framework/larkbinding.h"
#include "forms/framework/objects/larkctrl.h"
#include "forms/kinds/larkbuttonlayout.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The push button: an owner-drawn button window whose face the object
// paints, with a caption of one or more lines, a bitmap beside, above,
// below or behind it, one of three frames, and the Default flag that makes
// Enter click it.
class CBtnCtrlOb : public CLarkCtrl {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }
  ~CBtnCtrlOb() override;

  static constexpr PVUInt32 kTypeNameId = 60454;
  static constexpr int kVersion = 1;
  static constexpr PVInt32 kOwnerDrawn = 0x0B;
  static constexpr PVUInt32 kPropDefault = 27208;
  static constexpr PVUInt32 kPropShape = 27212;
  static constexpr PVUInt32 kPropText = 27157;
  static constexpr PVUInt32 kPropBitmap = 27264;
  static constexpr PVUInt32 kPropLayout = 27265;
  static constexpr PVUInt32 kPropAlignment = 27160;
  static constexpr PVUInt32 kPropSpacer = 27211;
  // Draw flags: pressed, disabled, focused (as the window's draw state), and the default button's outline.
  static constexpr PVUInt32 kDrawPressed = 0x01;
  static constexpr PVUInt32 kDrawDisabled = 0x04;
  static constexpr PVUInt32 kDrawFocus = 0x10;
  static constexpr PVUInt32 kDrawDefault = 0x4000;
  static constexpr PVInt32 kFaceInset = 4;

  // The control record, a tag, Text, the font, Default, the colours, the
  // bitmap, Layout, ButtonShape, Alignment and SpacerWidth.
  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  void ApplyDefaults() override;
  void Update(bool recalc, int hint) override;
  void ReleaseBindings(bool release) override;
  void SetText(std::string_view text) override { m_strText = text; }
  // A new button drawn in the designer shows its name while its caption is still the "?" it starts with.
  void SetDefaultText(std::string_view name) override;
  void GetText(std::string& out) const override { out += m_strText; }
  bool HasText() const override { return true; }
  // The window is made when the object registers with the view; the object paints it.
  bool IsWindowless() const override { return true; }
  bool PaintsItself() const override { return false; }
  void DrawPlaceholder(ILarkDC& dc) override;
  PVInt32 GetAccelerator() const override;
  PVUInt32 GetWindowStyle() const override;
  PVInt32 GetControlID() const override { return m_nControlId; }
  bool IsDefaultButton() const override { return (m_nDefault & 1) != 0; }

  // 0 left, 2 right, 1 centred, as the caption's alignment gives.
  int GetTextAlignment() const;
  // The caption may hold line breaks.
  bool AllowsLineBreaks() const { return true; }
  // The caption's size: its lines measured in the object's font, 1 unit added on every side.
  LarkSize MeasureCaption(ILarkDC& dc);
  // Where the bitmap goes in the current content rectangle; empty without a bitmap.
  LarkRect GetBitmapRect();
  // Prepares the bitmap's drawing surface like dc (null: its size only).
  void PrepareButtonBitmap(ILarkDC* like);
  bool HasBitmap() const { return m_bitmap.m_nKind != CExtDib::kNoPicture; }
  bool HasCaption() const { return !m_strText.empty(); }
  // The face and its frame; answers the content rectangle.
  LarkRect DrawFace(ILarkDC& dc, PVUInt32 drawFlags);
  void DrawCaption(ILarkDC& dc, LarkPoint at, LarkSize size, PVUInt32 drawFlags);
  // The draw flags of the current painting.
  PVUInt32 CurrentDrawFlags() const;
  // The placement of bitmap and caption in the rectangle, from the prepared and measured sizes.
  LarkButtonPlacement Place(const LarkRect& area, std::optional<LarkSize> caption) const;

  // The script interface.
  void SetCaption(const std::string& text);
  std::string GetBitmapName() const;
  // Reads the file as the button's bitmap; nothing but the name changes when it cannot.
  void SetBitmapFile(const std::string& path);

  static constexpr std::string_view kNewCaption = "?";
  std::string m_strText{kNewCaption};
  CExtDib m_bitmap;
  PVInt32 m_nLayout = kLarkBitmapCentred;
  PVInt32 m_nDefault = 0;
  PVInt32 m_nButtonShape = 0;
  PVInt32 m_nAlignment = kLarkCaptionCentre;
  PVInt32 m_nSpacerWidth = 5;
  PVInt32 m_nControlId = 0;
  // The bitmap's size as prepared (drawing may crop it until it is prepared again).
  LarkSize m_szBitmap;

protected:
  CBtnCtrlOb() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;

private:
  std::unique_ptr<ILarkDC> m_pBitmapSurface;
  bool m_bBitmapPrepared = false;
};

// The push button the designer's tool places: what a click does. A plain
// button runs its OnClick binding; OK records the form's values, runs it
// and closes the form with 1; Cancel runs it and closes with 2. OK-like
// buttons follow the form's recording mode in their enabling.
class CBtnRteOb : public CBtnCtrlOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr int kVersion = 3;
  static constexpr PVInt32 kPlain = 11;
  static constexpr PVInt32 kOK = 1;
  static constexpr PVInt32 kCancel = 2;
  static constexpr PVInt32 kRecord = 6;  // script only, as are the two below
  static constexpr PVInt32 kFile = 7;
  static constexpr PVInt32 kHelp = 9;
  static constexpr PVUInt32 kPropButtonType = 27248;
  static constexpr PVUInt32 kPropOnClick = 27257;
  static constexpr PVUInt32 kPropOnChange = 27258;

  // The button record, a tag, ButtonType, the file path and the OnClick binding.
  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void ResolveBindings() override;
  void ReleaseBindings(bool release) override;
  void OnChildNotify(PVUInt32 id, PVUInt32 code) override;
  void GetBindings(CLarkBindingList& list) override;
  bool IsEnabled() override;
  int ResolveIfUnset(int* save) override;
  void OnFormChanged() override;

  // Records 1 and 6 (6 by script only).
  bool IsOKLike() const { return m_nButtonType == kOK || m_nButtonType == kRecord; }
  // The click: record, OnClick, the close query, the form's end.
  void Click();
  void RunClick();

  PVInt32 m_nButtonType = kPlain;
  PVInt32 m_nHelpContext = 0;  // what older records kept for a help button
  std::string m_strFilePath;
  CLarkBinding m_bindOnClick;

protected:
  CBtnRteOb();
  std::span<const SLDispatchMember> DispatchMap() const override;

private:
  // A file button's file is found where its settings folder, its name or its path says.
  bool FileButtonFindsFile() const;
  void EnableWindow(bool enable);
};
