#pragma once

#include "forms/framework/larkbaseob.h"
#include "forms/framework/larkbinding.h"
#include "forms/framework/larkformats.h"

#include <memory>
#include <string>

class ILarkFrameWnd;

// "TheFrame": the script object of the window around a form's view: its
// title, client size, boxes and border, and the form's local values. Each
// style field holds its window-style bit (on) or anything without it (off).
class CLarkFrameOb : public CLarkBaseOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr int kRecordVersion = 2;
  static constexpr PVUInt32 kDefaultNameId = 26689;  // "TheFrame"
  static constexpr PVUInt32 kDefaultTitleId = 26633;

  void Serialize(CSLArchiveWriter& archive) override { SerializeData(archive); }
  void Serialize(CSLArchiveReader& archive) override { SerializeData(archive); }
  virtual void SerializeData(CSLArchiveWriter& archive);
  virtual void SerializeData(CSLArchiveReader& archive);
  // The title, with recalc the style and size, then the view.
  void Update(bool recalc, int hint) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  // The local values into another frame object; 1.
  int CopyDataTo(CLarkBaseOb* other) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kDefaultNameId); }
  int GetObjectKind() const override { return 2; }
  // The view's parent frame becomes the frame window.
  void SetView(ILarkView* view) override;
  PVInt32 GetDataContext() const override { return m_nDataContext; }
  void SetDataContext(PVInt32 base) override { m_nDataContext = base; }
  CLocalFmt* GetLocals() override { return &m_locals; }
  const CLocalFmt* GetLocals() const override { return &m_locals; }

  virtual CLarkFrameOb* Clone() const;
  virtual void SetFrameWnd(ILarkFrameWnd* frame) { m_pFrameWnd = frame; }
  // The window takes the style fields and the client size; flags are positioning flags.
  virtual void ApplyStyle(PVUInt32 flags);
  virtual ILarkFrameWnd* GetFrameWnd() const { return m_pFrameWnd; }
  // The form's variables while it runs; the local list does the work.
  virtual bool AttachLocals(ILarkView* owner, bool reset) { return m_locals.AttachLocals(owner, reset); }
  virtual bool DetachLocals() { return m_locals.DetachLocals(); }
  virtual bool SaveCurrentValues() { return m_locals.SaveCurrentValues(); }

  std::string m_strTitle;
  PVInt32 m_nWidth = 100;
  PVInt32 m_nHeight = 100;
  PVInt32 m_nMinimizeBox = 0x20000;
  PVInt32 m_nMaximizeBox = 0x10000;
  PVInt32 m_nBorderStyle = 0x40000;
  PVInt32 m_nWhatsThisHelp = PVInt32(0xFFFFFBFF);
  CLocalFmt m_locals;
  // A binding an old file supplied; never stored again.
  std::unique_ptr<CLarkBinding> m_pLegacyBinding;
  ILarkFrameWnd* m_pFrameWnd = nullptr;  // not owned
  PVInt32 m_nDataContext = 0;

protected:
  CLarkFrameOb();
  std::span<const SLDispatchMember> DispatchMap() const override;
  void OnDiscard() override;

private:
  void ApplyLegacyValue(PVUInt32 value);
};
