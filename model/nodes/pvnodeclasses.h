#pragma once

#include "model/nodes/pvattrnode.h"
#include "model/nodes/pvcharrefnode.h"
#include "model/nodes/pvcommentnode.h"
#include "model/nodes/pvdocfragmentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pventityrefnode.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/nodes/pvpinode.h"
#include "model/nodes/pvtableelement.h"
#include "model/nodes/pvtextmarker.h"

#include <type_traits>

// Calls `visit` with the node as a pointer to its own class, which its kind
// names: how the operations that node classes refine reach the class's form
// without a vtable pointer in every node. A class that declares no form of an
// operation answers with its nearest base's.
namespace pvnodeclasses {
// The node as a pointer to `Class`, const when the node is.
template <class Class, class Node>
auto* As(Node* node) {
  if constexpr (std::is_const_v<Node>)
    return static_cast<const Class*>(node);
  else
    return static_cast<Class*>(node);
}
}  // namespace pvnodeclasses

template <class Node, class Visit>
decltype(auto) pvVisitNodeClass(Node* node, Visit&& visit) {
  static_assert(std::is_same_v<std::remove_const_t<Node>, PVNode>);
  using pvnodeclasses::As;
  switch (node->GetKind()) {
    case kKindEntityRef: return visit(As<PVEntityRefNode>(node));
    case kKindCharRef: return visit(As<PVCharRefNode>(node));
    case kKindContent: return visit(As<PVContentNode>(node));
    case kKindComment: return visit(As<PVCommentNode>(node));
    case kKindPI: return visit(As<PVPINode>(node));
    case kKindElement: return visit(As<PVElement>(node));
    case kKindAttrElement: return visit(As<PVAttrElement>(node));
    case kKindMarkedSection: return visit(As<PVMarkedSectionNode>(node));
    case kKindDocRoot: return visit(As<PVDocRoot>(node));
    case kKindTableInfoElement: return visit(As<PVTableInfoElement>(node));
    case kKindTableElement: return visit(As<PVTableElement>(node));
    case kKindTextMarker: return visit(As<PVTextMarker>(node));
    case kKindAttrNode: return visit(As<PVAttrNode>(node));
    case kKindDocFragment: return visit(As<PVDocFragmentNode>(node));
    default: return visit(node);
  }
}
