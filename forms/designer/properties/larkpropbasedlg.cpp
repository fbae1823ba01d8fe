/*
 * Keeps track of what a property dialog is editing and carries edited items to those targets. One
 * of the Set methods establishes the target after Reset has cleared the previous pointers;
 * applying then writes the items, notifies the targets and sets m_bApplied, which is the condition
 * for a later revert. With a selection, m_pList is only an alias of the first list in
 * m_pListArray, and this decides how lists are written and freed.
 */
#include "forms/designer/properties/larkpropbasedlg.h"

#include "base/core/pvfailure.h"
#include "forms/framework/larkob.h"

// Only forgets the old pointers and deletes nothing, so lists the dialog is to free must go
// through FreeLists first.
void CLarkPropBaseDlg::Reset(CPropObArray* list) {
  m_pList = list;
  m_pListArray = nullptr;
  m_pChanged = nullptr;
  m_pSelection = nullptr;
  m_pObject = nullptr;
  m_pViewObject = nullptr;
  m_pFrameObject = nullptr;
  m_bApplied = false;
}

void CLarkPropBaseDlg::SetObject(CPropObArray* list, CLarkOb* object, std::string caption) {
  Reset(list);
  m_pObject = object;
  m_strCaption = std::move(caption);
}

void CLarkPropBaseDlg::SetMulti(CPropListArray* lists, std::vector<PVInt32>* changed,
                                std::vector<CLarkOb*>* selection, std::string caption) {
  Reset(lists && !lists->empty() ? lists->front().get() : nullptr);
  m_pListArray = lists;
  m_pChanged = changed;
  m_pSelection = selection;
  m_strCaption = std::move(caption);
}

void CLarkPropBaseDlg::SetOther(CPropObArray* list, CLarkBaseOb* viewObject, CLarkBaseOb* frameObject,
                                std::string caption) {
  Reset(list);
  m_pViewObject = viewObject;
  m_pFrameObject = frameObject;
  m_strCaption = std::move(caption);
}

CLarkBaseOb* CLarkPropBaseDlg::GetTarget() const {
  if (m_pObject) return m_pObject;
  if (m_pViewObject) return m_pViewObject;
  if (m_pFrameObject) return m_pFrameObject;
  if (m_pSelection && !m_pSelection->empty()) return m_pSelection->front();
  return nullptr;
}

// The array owns the list m_pList points to when there is one, so deleting both would free the
// first list twice. The pointers are nulled so that a second call deletes nothing.
void CLarkPropBaseDlg::FreeLists() {
  delete m_pChanged;
  m_pChanged = nullptr;
  if (m_pListArray) {
    delete m_pListArray;
    m_pListArray = nullptr;
  } else {
    delete m_pList;
  }
  m_pList = nullptr;
}

void CLarkPropBaseDlg::WriteItems() {
  if (m_pListArray) {
    // For a selection the change flags go along with the lists; without flags nothing is written.
    if (m_pChanged) m_pListArray->ApplyMulti(*m_pChanged);
    return;
  }
  if (!m_pList) return;
  const PVInt32 current = GetCurrentDispId();
  for (const auto& item : *m_pList) {
    const PVInt32 id = item->GetDispID();
    // Items with an id other than -1 are written only while they are current. With current 5,
    // items with ids -1 and 5 are applied and one with id 7 is skipped; with no current item only
    // the -1 items are.
    if (id != -1 && id != current) continue;
    try {
      item->Apply();
    } catch (Failure* failure) {
      // A control refused the property: its own report, and the others are still written.
      failure->Report();
      pvDiscardFailure(failure);
    }
  }
}

void CLarkPropBaseDlg::WriteAll() { WriteItems(); }

void CLarkPropBaseDlg::NotifyTargets(int kind) {
  const PVUInt32 label = GetCurrentLabelId();
  if (m_pObject) {
    m_pObject->OnPropChanged(label);
    m_pObject->Update(kind != 0, 0);
  }
  if (m_pSelection) {
    for (CLarkOb* object : *m_pSelection) object->OnPropChanged(label);
    // A second pass, so that the whole selection has been told of the property before the first
    // object updates.
    for (CLarkOb* object : *m_pSelection) object->Update(kind != 0, 0);
  }
  if (m_pFrameObject) m_pFrameObject->Update(kind != 0, 0);
  if (m_pViewObject) m_pViewObject->Update(kind != 0, 0);
}

void CLarkPropBaseDlg::ApplyChanges() {
  WriteItems();
  m_bApplied = true;
  NotifyTargets(kUpdateAfterApply);
}

void CLarkPropBaseDlg::RevertIfApplied() {
  if (!m_bApplied) return;
  if (m_pListArray)
    m_pListArray->RevertAll();
  else if (m_pList)
    m_pList->RevertAll();
  NotifyTargets(kUpdateAfterCancel);
}

void CLarkPropBaseDlg::CancelChanges() { RevertIfApplied(); }

// Only objects and selections are reverted this way; their branch is the cancel's.
void CLarkPropBaseDlg::RevertApplied() { RevertIfApplied(); }

void CLarkPropBaseDlg::ApplyAndRebuild() {
  if (m_pList) m_pList->ApplyAll();
  // Comes after ApplyAll so that the object already carries the edited values when it stores them
  // as defaults.
  if (m_pObject) m_pObject->SaveAsDefaults();
  m_bApplied = true;
}
