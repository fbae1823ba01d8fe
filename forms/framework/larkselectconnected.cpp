// The walk over connectors and the objects at their ends.
#include "forms/framework/larkanchor.h"
#include "forms/framework/larkconnection.h"
#include "forms/framework/larkob.h"
#include "forms/framework/larkview.h"

#include <algorithm>

namespace {

class ConnectedWalk {
public:
  explicit ConnectedWalk(ILarkView& view) : m_view(view) {}

  // Every connector is marked and listed with the objects at both its ends.
  void Prepare() {
    for (std::size_t i = 0; i < m_view.GetObjectCount(); ++i) {
      CLarkOb* connector = m_view.GetObjectAt(i);
      CLarkConnection* connection = connector->GetConnection();
      if (!connection) continue;
      connection->m_bVisited = true;
      for (const CLarkConnectionEnd& end : connection->m_ends) {
        CLarkOb* object = end.IsFree() ? nullptr : m_view.FindObject(end.objectName);
        CLarkAnchorRef* anchors = object ? object->GetAnchorSet() : nullptr;
        if (!anchors) continue;
        if (!anchors->m_pConnectors) anchors->m_pConnectors = std::make_unique<std::vector<CLarkOb*>>();
        anchors->m_pConnectors->push_back(connector);
      }
    }
  }

  void Visit(CLarkOb& object, int depth) {
    if (object.m_strName.empty()) return;
    if (depth > 0 && m_view.IsDesignMode()) Select(object);
    if (CLarkConnection* connection = object.GetConnection(); connection && connection->m_bVisited) {
      connection->m_bVisited = false;
      for (const CLarkConnectionEnd& end : connection->m_ends)
        if (CLarkOb* next = end.IsFree() ? nullptr : m_view.FindObject(end.objectName)) Visit(*next, depth + 1);
    }
    CLarkAnchorRef* anchors = object.GetAnchorSet();
    if (anchors && anchors->m_pConnectors) {
      const std::unique_ptr<std::vector<CLarkOb*>> connectors = std::move(anchors->m_pConnectors);
      for (CLarkOb* connector : *connectors) Visit(*connector, depth + 1);
    }
  }

  // No mark or list outlives the walk.
  void Finish() {
    for (std::size_t i = 0; i < m_view.GetObjectCount(); ++i) {
      CLarkOb* object = m_view.GetObjectAt(i);
      if (CLarkConnection* connection = object->GetConnection()) connection->m_bVisited = false;
      if (CLarkAnchorRef* anchors = object->GetAnchorSet()) anchors->m_pConnectors.reset();
    }
  }

private:
  void Select(CLarkOb& object) {
    std::vector<CLarkOb*>& selection = m_view.GetSelection();
    if (std::find(selection.begin(), selection.end(), &object) != selection.end()) return;
    const bool first = selection.empty();
    if (first) m_view.SetCurrentObject(&object);
    selection.push_back(&object);
    object.OnSelect(first || m_view.GetCurrentObject() == &object);
  }

  ILarkView& m_view;
};

}  // namespace

void LarkSelectConnected(ILarkView& view, CLarkOb& start, bool notify) {
  ConnectedWalk walk(view);
  walk.Prepare();
  walk.Visit(start, 0);
  walk.Finish();
  if (notify) view.SelectionChanged();
}
