#pragma once

#include "base/core/pvtypes.h"
#include "forms/framework/larkpropitems.h"

#include <memory>
#include <string>
#include <vector>

class CLarkBaseOb;
class CLarkOb;

// What the property dialog edits, and the writing, applying, cancelling and
// reverting of its edits with the notifications of the edited objects. The
// target is one form object, a multiple selection (one item list per
// selected object with the change flags) or the form (the view's and the
// frame's script objects, whose properties make up the form's list).
class CLarkPropBaseDlg {
public:
  // Label ids of the position items, which show the object's real
  // rectangle again after an apply.
  static constexpr PVUInt32 kLabelLeft = 27136;
  static constexpr PVUInt32 kLabelRight = 27137;
  static constexpr PVUInt32 kLabelTop = 27138;
  static constexpr PVUInt32 kLabelBottom = 27139;
  // The update kinds the targets get.
  static constexpr int kUpdateAfterApply = 2;
  static constexpr int kUpdateAfterCancel = 1;

  virtual ~CLarkPropBaseDlg() = default;

  // Targets. The lists stay the caller's unless FreeLists takes them back.
  void Reset(CPropObArray* list);
  void SetObject(CPropObArray* list, CLarkOb* object, std::string caption);
  void SetMulti(CPropListArray* lists, std::vector<PVInt32>* changed, std::vector<CLarkOb*>* selection,
                std::string caption);
  void SetOther(CPropObArray* list, CLarkBaseOb* viewObject, CLarkBaseOb* frameObject, std::string caption);

  // The object, else the view object, else the frame object, else the first selected object.
  CLarkBaseOb* GetTarget() const;
  CLarkOb* GetObject() const { return m_pObject; }
  CPropObArray* GetList() const { return m_pList; }
  CPropListArray* GetListArray() const { return m_pListArray; }
  std::vector<PVInt32>* GetChangeFlags() const { return m_pChanged; }
  bool IsMulti() const { return m_pSelection != nullptr; }
  bool IsForm() const { return m_pViewObject || m_pFrameObject; }
  const std::string& GetCaption() const { return m_strCaption; }
  void SetCaption(std::string caption) { m_strCaption = std::move(caption); }
  bool IsApplied() const { return m_bApplied; }

  // Loads (false) or commits (true) the current item.
  virtual bool SelectItem(bool commit) = 0;
  virtual PVUInt32 GetCurrentLabelId() const { return 0; }
  virtual PVInt32 GetCurrentDispId() const { return -1; }
  virtual void InvalidateRow(const CPropOb& /*item*/) {}
  // Deletes the change flags and the list array, or the list without one.
  virtual void FreeLists();
  // Writes every edit to the targets and clears their links.
  virtual void WriteAll();
  virtual void CancelChanges();
  virtual void ApplyChanges();
  // Writes and stores the object as its kind's defaults.
  virtual void ApplyAndRebuild();
  // Undoes applied edits of an object or a selection.
  virtual void RevertApplied();

protected:
  // WriteAll without clearing the links.
  void WriteItems();
  void NotifyTargets(int kind);
  // Every item reverted and the targets told, when edits were applied.
  void RevertIfApplied();

  std::vector<CLarkOb*>* m_pSelection = nullptr;  // the view's multiple selection
  CLarkOb* m_pObject = nullptr;
  CLarkBaseOb* m_pViewObject = nullptr;
  CLarkBaseOb* m_pFrameObject = nullptr;
  CPropObArray* m_pList = nullptr;
  CPropListArray* m_pListArray = nullptr;
  std::vector<PVInt32>* m_pChanged = nullptr;
  std::string m_strCaption;
  bool m_bApplied = false;
};
