#pragma once

#include "forms/framework/larkanchor.h"
#include "forms/framework/larkgeometry.h"
#include "forms/framework/larkpropitems.h"
#include "script/cmdtarget/slcmdtarget.h"

#include <memory>
#include <string>
#include <vector>

class CLarkOb;
class ILarkView;

// A group of form objects as scripts and the designer see it: the objects
// of the view with the group's id, found anew by every operation, with a
// name, a rectangle and anchors of its own.
class CGroupInfo : public CSLCmdTarget {
public:
  static constexpr const char* kClassName = "CGroupInfo";
  static constexpr int kVersion = 1;

  CGroupInfo();

  virtual void CopyFrom(const CGroupInfo& other);
  virtual void BuildPropList(CPropList& list, bool fill);
  // Update(flag, 0) on every member, last first.
  virtual void UpdateMembers(const std::vector<CLarkOb*>& members, bool flag);
  virtual LarkRect GetRect() const { return m_rect; }
  virtual PVInt32 GetSymbol() const { return m_nSymbol; }
  virtual CLarkAnchorRef* GetAnchorHolder() { return m_bAnchors ? &m_anchorHolder : nullptr; }
  virtual CAnchorFmt* GetAnchors() { return m_bAnchors ? &m_anchorHolder.m_anchors : nullptr; }
  virtual bool GetFlag1() const { return m_flags[0] != 0; }
  virtual bool GetNotFlag1() const { return m_flags[0] == 0; }
  virtual bool GetFlag2() const { return m_flags[1] != 0; }
  virtual bool GetFlag3() const { return m_flags[2] != 0; }
  virtual bool GetFlag4() const { return m_flags[3] != 0; }
  // What the designer reads of them: the Symbol choice locks the group;
  // the first flag blocks picking, the second allows deleting, the third resizing.
  bool IsLocked() const { return m_nSymbol != 0; }
  bool IsSelectBlocked() const { return GetFlag1(); }
  bool CanDelete() const { return GetFlag2(); }
  bool CanResize() const { return GetFlag3(); }

  void Serialize(CSLArchiveWriter& archive) const;
  void Serialize(CSLArchiveReader& archive);
  void SetView(ILarkView* view);

  // The script interface's operations.
  std::vector<CLarkOb*> GetMembers() const;
  // -1 when the members disagree or none answers.
  PVInt32 GetBackColor() const;
  PVInt32 GetForeColor() const;
  PVInt32 GetPenWidth() const;
  PVInt32 GetPenStyle() const;
  void SetBackColor(PVInt32 color);
  void SetForeColor(PVInt32 color);
  void SetPenWidth(PVInt32 width);
  void SetPenStyle(PVInt32 style);
  // The font text of the last member with a font; empty when none has one.
  std::string GetFont() const;
  void SetFont(const std::string& text);
  std::string GetText() const;
  void SetText(const std::string& text);
  // Moves every member, unless the first one is selected in the designer.
  void Move(PVInt32 dx, PVInt32 dy);
  // The member at the index with a reference added; null outside the members.
  IDispatch* GetSubObject(PVInt32 index) const;
  // The first member's; -1 for an empty group.
  PVInt32 GetEnable() const;
  PVInt32 GetVisible() const;
  PVInt32 GetLayerID() const;
  void SetEnable(PVInt32 value);
  void SetVisible(PVInt32 value);
  void SetLayerID(PVInt32 layer);

  ILarkView* m_pView = nullptr;  // not owned
  PVInt32 m_nGroupID = -1;
  LarkRect m_rect;
  std::string m_strName;
  PVInt32 m_nSymbol = 0;
  bool m_bAnchors = true;
  CLarkAnchorRef m_anchorHolder;
  PVInt32 m_flags[4] = {0, 1, 1, 1};

protected:
  ~CGroupInfo() override = default;
  std::span<const SLDispatchMember> DispatchMap() const override;

private:
  template <class Get>
  PVInt32 Combined(Get get) const;
  template <class Set>
  void ForEachMember(Set set);
};

// A group record held by an object: released, not deleted, when the object lets it go.
struct LarkGroupInfoRelease {
  void operator()(CGroupInfo* info) const { info->Release(); }
};
using LarkGroupInfoPtr = std::unique_ptr<CGroupInfo, LarkGroupInfoRelease>;
// A new group record, held once.
LarkGroupInfoPtr LarkNewGroupInfo();
// A new group record with the other's values; null for null.
LarkGroupInfoPtr LarkCopyGroupInfo(const CGroupInfo* other);
