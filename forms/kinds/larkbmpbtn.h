#pragma once

#include "forms/framework/bitmaps/larkextdib.h"
#include "forms/framework/objects/larkctrl.h"

#include <array>
#include <memory>
#include <string>

// The base of the glyph buttons (radio groups and check buttons): a button
// the system draws or one the object draws itself, and two state bitmaps
// (on, off) that replace the standard 13-pixel glyph when both are square
// and of one size.
class CBmpBtnOb : public CLarkCtrl {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }
  ~CBmpBtnOb() override;

  static constexpr PVUInt32 kTypeNameId = 60446;
  static constexpr PVInt32 kOwnerDrawn = 11;  // the button style of owner drawing
  static constexpr PVInt32 kSystemDrawn = 0;
  static constexpr PVInt32 kStandardGlyph = 13;
  static constexpr PVUInt32 kPropDrawMode = 27210;
  static constexpr PVUInt32 kPropOnBitmap = 27264;
  static constexpr PVUInt32 kPropOffBitmap = 27271;
  static constexpr int kOn = 0;
  static constexpr int kOff = 1;

  // The control record, font, draw mode, colours and the state bitmaps.
  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  void ApplyDefaults() override;
  void Update(bool recalc, int hint) override;

  // The windows are made when the object registers with the view.
  bool IsWindowless() const override { return true; }
  // A system-drawn button paints itself at run time; an owner-drawn one is painted by the object.
  bool PaintsItself() const override;
  PVUInt32 GetWindowStyle() const override;

  // Measures the object's font; the check button takes its minimum size from it.
  virtual void SelectControlFont();
  // Makes the surfaces of both state bitmaps like dc (null: sizes only);
  // pairs that are not square and of one size are released again.
  void PrepareStateBitmaps(ILarkDC* like);
  void ReleaseStateBitmaps();
  bool HasStateBitmaps() const { return m_prepared[kOn].ready && m_prepared[kOff].ready; }
  // The side of the glyph square: the on-state bitmap's width, else 13.
  PVInt32 GetGlyphSide() const { return HasStateBitmaps() ? m_prepared[kOn].size.cx : kStandardGlyph; }
  // The state glyph in its square: a state bitmap, the system's or the flat glyph.
  void DrawStateGlyph(ILarkDC& dc, const LarkRect& glyph, bool on, bool radio, bool enabled);
  bool IsOwnerDrawn() const { return m_nDrawMode == kOwnerDrawn; }
  // What the owner-drawn button tells the object while it paints.
  bool IsDisabledPaint() const { return (m_nCurrentItemState & kLarkItemDisabled) != 0; }
  // The background of a button: the stored colour with the plain-drawing setting, else the object's.
  LarkColor ButtonBackColor() const;

  // The script interface: file names of linked state bitmaps.
  std::string GetBitmapName(int which) const;
  void SetBitmapName(int which, const std::string& name);

  PVInt32 m_nOffersDrawModeChoice = 1;
  PVInt32 m_nBitmapCount = 2;
  PVInt32 m_nDrawMode = kOwnerDrawn;
  std::array<CExtDib, 2> m_stateBitmaps;

protected:
  CBmpBtnOb() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;
  // A live button window of the kind: owner-drawn or the system's look.
  LarkChildWindowSpec ButtonSpec(LarkChildKind systemKind, PVUInt32 style, const LarkRect& rect, PVInt32 id,
                                 const std::string& text) const;

private:
  struct Prepared {
    std::unique_ptr<ILarkDC> surface;
    LarkSize size;
    bool ready = false;
  };
  std::array<Prepared, 2> m_prepared;
};
