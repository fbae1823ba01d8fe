#pragma once

class PVNode;
class PVEntityRefNode;
class PVCharRefNode;
class PVContentNode;
class PVCommentNode;
class PVPINode;
class PVElement;
class PVAttrElement;
class PVDocRoot;
class PVTableElement;

// The visitor that a node's Accept and PVNode::AcceptSubtree call, one visit
// operation per node class. Every visit answers 1 (go on) unless overridden;
// 0 stops a walk. The attribute-element visit forwards to the element visit
// and the table visit to the attribute-element visit, so a filter that
// handles elements in VisitElement sees every element class.
class PVNodeFilter {
public:
  virtual ~PVNodeFilter() = default;
  virtual int VisitNode(PVNode*) { return 1; }                  // plain nodes and text markers
  virtual int VisitEntityRef(PVEntityRefNode*) { return 1; }
  virtual int VisitCharRef(PVCharRefNode*) { return 1; }
  virtual int VisitContent(PVContentNode*) { return 1; }        // also marked sections, attribute nodes
  virtual int VisitComment(PVCommentNode*) { return 1; }
  virtual int VisitPI(PVPINode*) { return 1; }
  virtual int VisitElement(PVElement*) { return 1; }
  virtual int VisitAttrElement(PVAttrElement* node);            // also table-info elements
  virtual int VisitDocRoot(PVDocRoot*) { return 1; }
  virtual int VisitTableElement(PVTableElement* node);
};
