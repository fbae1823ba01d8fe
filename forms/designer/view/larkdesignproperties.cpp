// The design view's property window: what it shows (the current object,
// the properties a multi-selection shares, a group, or the form itself),
// the floating window that follows the selection, the shared bar's window
// that works for one view at a time, and the modal one that makes one undo
// step.
#include "forms/designer/properties/larkpropertydlg.h"
#include "forms/designer/properties/larkpropwindowcontrols.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/designer/view/larkdesignwindow.h"
#include "forms/designer/view/larkpropertywindow.h"
#include "forms/designer/view/larksharedpropertybar.h"
#include "forms/framework/larkgroupinfo.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "platform/text/pvutf.h"
#include "resources/pvresources.h"

#include <algorithm>
#include <typeinfo>

namespace {

constexpr PVUInt32 kFormCaption = 26635;
constexpr PVUInt32 kGroupEntry = 26692;
constexpr PVUInt32 kPropGroup = 27381;
constexpr PVUInt32 kFirstEventProp = 27391, kLastEventProp = 27423;

// The form's caption and the group's entry are the forms toolkit's; the multi-selection's text is the catalog's.
std::string propertyText(PVUInt32 id) {
  std::string text;
  if (LarkLoadString(id, text)) return text;
  return pvToUtf8(pvResourceString(PVUInt16(id)).value_or(u""));
}

// The window drops its pending edits and is hidden, not closed.
void emptyAndHide(ILarkPropertyWindowFace& face) {
  face.Dialog().DropPendingEdits();
  face.Hide();
}

bool isEventProp(PVUInt32 id) { return id >= kFirstEventProp && id <= kLastEventProp; }

// Two items stand for the same property: the same id and the same value type.
bool isSameProperty(const CPropOb& a, const CPropOb& b) {
  return a.m_nPropId == b.m_nPropId && typeid(a) == typeid(b);
}

// The item of the list for the same property as the model; null when none.
CPropOb* findSameProperty(const CPropObArray& list, const CPropOb& model) {
  for (const auto& item : list)
    if (item && isSameProperty(*item, model)) return item.get();
  return nullptr;
}

// The list's items in the order of the model's; the others are dropped.
void alignToModel(CPropObArray& list, const CPropObArray& model) {
  CPropObArray aligned;
  for (const auto& wanted : model) {
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const auto& item) { return item && isSameProperty(*item, *wanted); });
    aligned.push_back(std::move(*found));
    list.erase(found);
  }
  list = std::move(aligned);
}

}  // namespace

ILarkSharedPropertyBar* LarkSharedPropertyBar() {
  const LarkSettings& settings = *LarkGetSettings();
  return settings.m_bDockingBar ? settings.m_pSharedPropertyBar : nullptr;
}

std::unique_ptr<ILarkPropertyWindowFace> CLarkView::CreatePropertyDialog(bool modal) {
  return m_pDesignWindow ? m_pDesignWindow->MakePropertyWindow(*this, modal, nullptr) : nullptr;
}

std::string CLarkView::FormPropertiesCaption() const {
  std::string caption = propertyText(kFormCaption);
  const CLarkBaseOb* owners[] = {GetViewObject(), GetFrameOb()};
  for (const CLarkBaseOb* owner : owners)
    if (owner && !owner->m_strName.empty()) caption += " " + owner->m_strName;
  return caption;
}

std::vector<PVInt32> CLarkView::BuildCommonPropLists(CPropListArray& lists) {
  lists.clear();
  for (std::size_t i = 0; i < m_multiSelection.size(); ++i) {
    auto list = std::make_unique<CPropObArray>();
    m_multiSelection[i]->BuildPropList(*list, i == 0);
    lists.push_back(std::move(list));
  }
  if (lists.empty()) return {};
  CPropObArray& first = *lists.front();
  std::erase_if(first, [&](const std::unique_ptr<CPropOb>& item) {
    if (!item || isEventProp(item->m_nPropId)) return true;
    return std::any_of(lists.begin() + 1, lists.end(), [&](const auto& other) { return !findSameProperty(*other, *item); });
  });
  for (std::size_t i = 1; i < lists.size(); ++i) alignToModel(*lists[i], first);
  std::vector<PVInt32> same(first.size(), 1);
  for (std::size_t k = 0; k < first.size(); ++k) {
    for (std::size_t i = 1; i < lists.size(); ++i)
      if (!(*lists[i])[k]->IsEqual(*first[k])) same[k] = 0;
    // A name cannot be shared: its row stays empty and is never written to every object.
    if (first[k]->m_nPropId == CLarkPropertyDlg::kLabelObjectName) {
      same[k] = 0;
      for (const auto& list : lists) (*list)[k]->m_bReadOnly = true;
    }
  }
  return same;
}

void CLarkView::BuildFormPropList(CPropObArray& list) {
  if (CLarkViewOb* form = GetViewObject()) form->BuildPropList(list, true);
  if (CLarkBaseOb* frame = GetFrameOb()) frame->BuildPropList(list, true);
}

void CLarkView::FillPropertyWindow(CLarkPropertyDlg& window) {
  std::vector<CLarkOb*> objects;
  for (std::size_t i = 0; i < Objects().GetCount(); ++i) objects.push_back(Objects()[i]);
  window.SetFormCaption(FormPropertiesCaption());
  window.SetOwnLists(false);
  // The form's entry of the selector: its frame object, else its view object.
  CLarkBaseOb* form = GetFrameOb() ? GetFrameOb() : static_cast<CLarkBaseOb*>(GetViewObject());
  CLarkOb* current = GetCurrentObject();
  if (HasMultiSelection()) {
    auto* lists = new CPropListArray;
    auto* same = new std::vector<PVInt32>(BuildCommonPropLists(*lists));
    window.SetMulti(lists, same, &m_multiSelection, propertyText(CLarkPropertyDlg::kMultiSelection));
    // A selected group: the window asks for the group's own items (0x8103 with -1).
    const bool group = GetCommonGroupId(m_multiSelection) >= 0;
    window.SetOwnLists(group);
    window.SetObjectSelector(objects, form, CLarkPropertyDlg::kMultiSelection, group);
  } else if (current) {
    auto* list = new CPropObArray;
    current->BuildPropList(*list, true);
    window.SetObject(list, current, GetObjectKindName(*current));
    window.SetObjectSelector(objects, form, m_nCurrentObject, false);
  } else {
    auto* list = new CPropObArray;
    BuildFormPropList(*list);
    window.SetOther(list, GetViewObject(), GetFrameOb(), FormPropertiesCaption());
    window.SetObjectSelector(objects, form, -1, false);
  }
}

void CLarkView::RefreshProperties() {
  ILarkPropertyWindowFace* face = PropertyFace();
  if (!face) return;
  CLarkPropertyDlg& window = face->Dialog();
  const bool empty = window.IsEmpty();
  ILarkSharedPropertyBar* bar = m_pSharedFace ? LarkSharedPropertyBar() : nullptr;
  if (!bar) {
    // A floating window that is not pinned closes when the selection moves
    // on, unless the view itself selects from it.
    if (!empty && !window.GetKeepOpen() && !window.AreUpdatesLocked()) {
      CloseProperties();
      return;
    }
    if (!IsDesignMode()) return;
  } else if (!IsDesignMode()) {
    // The form runs: the bar shows nothing of it.
    emptyAndHide(*face);
    return;
  }
  if (!empty) window.DropPendingEdits();
  if (bar) bar->SetOwnerView(this);
  FillPropertyWindow(window);
  window.FillList();
  if (empty || !face->IsShown()) face->Show(false);
}

void CLarkView::ShowSelectedItemProperties(PVInt32 index) {
  if (!PropertyFace() || m_multiSelection.empty()) return;
  CLarkPropertyDlg& window = PropertyFace()->Dialog();
  window.DropPendingEdits();
  CLarkOb* leader = m_multiSelection.front();
  auto* group = new CPropObArray;
  const bool isGroup = GetCommonGroupId(m_multiSelection) >= 0;
  if (isGroup) {
    LarkListAppendIfAny(*group, leader->CreatePropItem(kPropGroup, true));
    if (leader->m_pGroupInfo) leader->m_pGroupInfo->BuildPropList(*group, true);
  }
  const bool showsGroup = isGroup && !group->empty();
  ILarkComboBox& selector = window.WindowControls().Selector();
  selector.Clear();
  for (std::size_t i = 0; i < m_multiSelection.size(); ++i) selector.Append(m_multiSelection[i]->m_strName, PVInt32(i));
  if (showsGroup) selector.Append(propertyText(kGroupEntry), PVInt32(m_multiSelection.size()));
  const bool groupChosen = showsGroup && (index < 0 || std::size_t(index) >= m_multiSelection.size());
  if (groupChosen) {
    selector.Select(selector.GetCount() - 1);
    window.SetObject(group, leader, propertyText(kGroupEntry));
  } else {
    delete group;
    CLarkOb* chosen = index >= 0 && std::size_t(index) < m_multiSelection.size() ? m_multiSelection[std::size_t(index)]
                                                                                    : leader;
    selector.Select(std::max<int>(int(std::find(m_multiSelection.begin(), m_multiSelection.end(), chosen) -
                                      m_multiSelection.begin()),
                                  0));
    auto* list = new CPropObArray;
    chosen->BuildPropList(*list, true);
    window.SetObject(list, chosen, GetObjectKindName(*chosen));
  }
  window.WindowControls().EnableSelector(true);
  window.SetOwnLists(true);
  window.FillList();
}

void CLarkView::ShowProperties() {
  if (LarkGetSettings()->m_bModalProperties) {
    RunModalProperties();
    return;
  }
  if (ILarkSharedPropertyBar* bar = LarkSharedPropertyBar()) {
    ShowSharedProperties(*bar);
    return;
  }
  if (m_pPropertyFace) {
    m_pPropertyFace->Show(true);
    m_bPropertyWindowShown = true;
    return;
  }
  m_pPropertyFace = CreatePropertyDialog(false);
  if (!m_pPropertyFace) return;
  CLarkPropertyDlg& window = m_pPropertyFace->Dialog();
  window.SetModal(false);
  SetPropertyWindow(&window);
  m_pPropertyFace->Open();
  if (const LarkPoint at = LarkGetSettings()->m_ptPropertyWindow; at.x >= 0) m_pPropertyFace->MoveTo(at);
  m_bPropertyWindowShown = true;
  RefreshProperties();
}

void CLarkView::ShowSharedProperties(ILarkSharedPropertyBar& bar) {
  if (m_pSharedFace) {
    if (!bar.IsBarShown()) bar.ShowBar(true);
    m_pSharedFace->Show(false);
    m_bPropertyWindowShown = true;
    return;
  }
  ILarkPropertyWindowFace* face = bar.Window();
  if (!face) {
    face = bar.MakeWindow(*this);
    if (!face) return;
    face->Dialog().SetModal(false);
    face->Open();
    face->Show(false);
  }
  TakeSharedPropertyWindow(bar, *face);
  m_bPropertyWindowShown = true;
  RefreshProperties();
}

void CLarkView::TakeSharedPropertyWindow(ILarkSharedPropertyBar& bar, ILarkPropertyWindowFace& face) {
  if (CLarkView* previous = bar.OwnerView(); previous && previous != this) previous->ReleaseSharedPropertyWindow();
  bar.SetOwnerView(this);
  m_pSharedFace = &face;
  SetPropertyWindow(&face.Dialog());
}

void CLarkView::ReleaseSharedPropertyWindow() {
  if (!m_pSharedFace) return;
  if (m_pPropertyWindow == &m_pSharedFace->Dialog()) m_pPropertyWindow = nullptr;
  m_pSharedFace = nullptr;
  m_bPropertyWindowShown = false;
}

void CLarkView::LeaveSharedPropertyWindow() {
  if (!m_pSharedFace) return;
  // The window lists this view's objects: it is emptied before they go.
  emptyAndHide(*m_pSharedFace);
  if (ILarkSharedPropertyBar* bar = LarkGetSettings()->m_pSharedPropertyBar; bar && bar->OwnerView() == this)
    bar->SetOwnerView(nullptr);
  ReleaseSharedPropertyWindow();
}

void CLarkView::CloseProperties() {
  m_bPropertyWindowShown = false;
  // The shared bar's window is only hidden: it stays the bar's.
  if (m_pSharedFace) {
    emptyAndHide(*m_pSharedFace);
    return;
  }
  if (!m_pPropertyFace) return;
  std::unique_ptr<ILarkPropertyWindowFace> face = std::move(m_pPropertyFace);
  CLarkPropertyDlg& window = face->Dialog();
  if (m_pPropertyWindow == &window) m_pPropertyWindow = nullptr;
  window.DropPendingEdits();
}

void CLarkView::RunModalProperties() {
  if (m_bPropertyWindowShown) return;  // the modal window of this view is open
  m_bPropertyWindowShown = true;
  std::unique_ptr<ILarkPropertyWindowFace> face = CreatePropertyDialog(true);
  if (!face) {
    m_bPropertyWindowShown = false;
    return;
  }
  CLarkPropertyDlg& window = face->Dialog();
  window.SetModal(true);
  window.SetFormCaption(FormPropertiesCaption());
  std::unique_ptr<CLarkUndoStep> step = MakeUndoStep(kLarkUndoProperty);
  CPropObArray list;
  CPropListArray lists;
  std::vector<PVInt32> same;
  CLarkOb* current = GetCurrentObject();
  const bool multi = HasMultiSelection();
  if (multi) {
    same = BuildCommonPropLists(lists);
    window.SetMulti(&lists, &same, &m_multiSelection, propertyText(CLarkPropertyDlg::kMultiSelection));
  } else if (current) {
    current->BuildPropList(list, true);
    window.SetObject(&list, current, GetObjectKindName(*current));
  } else {
    BuildFormPropList(list);
    window.SetOther(&list, GetViewObject(), GetFrameOb(), FormPropertiesCaption());
  }
  const bool anything = multi ? !lists.empty() && !lists.front()->empty() : !list.empty();
  const int end = anything ? face->RunModal() : ILarkPropertyWindowFace::kEndCancel;
  if (end == ILarkPropertyWindowFace::kEndOK) {
    PushUndoStep(std::move(step), false);
    if (multi) {
      for (CLarkOb* object : m_multiSelection) object->Update(true, 0);
    } else if (current) {
      current->Update(true, 0);
    } else {
      if (CLarkBaseOb* frame = GetFrameOb()) frame->Update(true, 0);
      if (CLarkViewOb* form = GetViewObject()) form->Update(true, 0);
    }
  } else if (end == ILarkPropertyWindowFace::kEndDelete && (multi || current)) {
    window.Reset(nullptr);
    DeleteSelection();
  }
  window.Reset(nullptr);
  face.reset();
  m_bPropertyWindowShown = false;
}
