// The run view's walks over its objects: flagged, connected and grouped
// objects, and the re-attaching of connector ends.
#include "forms/framework/larkanchor.h"
#include "forms/framework/larkconnection.h"
#include "forms/runtime/view/larkrunview.h"

#include <algorithm>

// Collects objects of the view into lists supplied by the caller and re-attaches connector ends
// after objects have changed. The collecting methods add to what a list already holds, and the
// counts they return are the size of the whole list. UpdateConnectors builds on the connection
// walk and works on a tail of the list it is given.
std::size_t CLarkRunView::AppendFlaggedObjects(std::vector<CLarkOb*>& out) const {
  for (std::size_t i = m_objects.GetCount(); i-- > 0;)
    if (m_objects[i]->IsMarkedSelected()) out.push_back(m_objects[i]);
  return out.size();
}

std::size_t CLarkRunView::AppendConnectionObjects(std::vector<CLarkOb*>& out, bool endsOnly) const {
  for (std::size_t i = 0; i < m_objects.GetCount(); ++i) {
    CLarkConnection* connection = m_objects[i]->GetConnection();
    if (!connection) continue;
    // With endsOnly, a connection needs at least one named end to be taken.
    if (endsOnly && !connection->HasStart() && !connection->HasEnd()) continue;
    out.push_back(m_objects[i]);
  }
  return out.size();
}

std::size_t CLarkRunView::GetObjectsInGroup(PVInt32 groupId, std::vector<CLarkOb*>* out) const {
  // The out pointer must not be null.
  for (std::size_t i = 0; i < m_objects.GetCount(); ++i)
    if (m_objects[i]->m_nGroupID == groupId) out->push_back(m_objects[i]);
  return out->size();
}

std::size_t CLarkRunView::AppendGroupedObjects(const std::vector<CLarkOb*>& objects, std::vector<CLarkOb*>& out) const {
  // A negative group ID means the object is in no group.
  for (CLarkOb* object : objects)
    if (object->m_nGroupID >= 0) out.push_back(object);
  return out.size();
}

PVInt32 CLarkRunView::IndexOfObject(const std::vector<CLarkOb*>& list, const CLarkOb* object) {
  const auto found = std::find(list.begin(), list.end(), object);
  return found == list.end() ? -1 : static_cast<PVInt32>(found - list.begin());
}

void CLarkRunView::GetObjectsInRect(const LarkRect& rect, std::vector<CLarkOb*>& out) const {
  for (std::size_t i = 0; i < m_objects.GetCount(); ++i)
    if (m_objects[i]->IntersectsRect(rect)) out.push_back(m_objects[i]);
}

// Objects before index first are left out of both passes. The work list of connections with an end
// exists only while this method runs.
void CLarkRunView::UpdateConnectors(const std::vector<CLarkOb*>& objects, std::size_t first) {
  m_pConnectorWork = std::make_unique<std::vector<CLarkOb*>>();
  AppendConnectionObjects(*m_pConnectorWork, true);
  // All objects are updated before any end is re-attached, so the anchors read in the second pass
  // are those of updated objects.
  for (std::size_t i = first; i < objects.size(); ++i) objects[i]->Update(true, 0);
  for (std::size_t i = first; i < objects.size(); ++i) {
    CLarkConnection* connection = objects[i]->GetConnection();
    // Connections that belong to a group are not re-attached here.
    if (!connection || objects[i]->m_nGroupID >= 0) continue;
    PVInt32 anchor = -1;
    // Each named end follows the anchors of the object it names.
    for (CLarkOb* end : {connection->GetStartObject(anchor), connection->GetEndObject(anchor)}) {
      // An end that names no object, or whose object has no anchor set, stays where it is.
      CLarkAnchorRef* anchors = end ? end->GetAnchorSetFor(false) : nullptr;
      if (anchors) connection->OnAnchorMoved(end->m_strName, *anchors);
    }
  }
  m_pConnectorWork.reset();
}
