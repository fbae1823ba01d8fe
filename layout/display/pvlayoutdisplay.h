#pragma once

#include "base/core/pvtypes.h"
#include "style/pvcsssiblingreach.h"

#include <memory>
#include <string>

class PVDocument;
class PVFormatInfo;
class PVLayoutBox;
class PVLineTable;
class PVNode;
class PVRevisionMark;
class PVStyle;
class PVStylePool;
struct PVDocRect;

// Display kinds.
inline constexpr PVInt32 kDocumentDisplay = 100;
inline constexpr PVInt32 kStructureDisplay = 102;

// The structure view's icons, in the order the display keeps them.
enum PVStructureIcon : PVInt32 {
  kIconPlus = 0,
  kIconMinus = 1,
  kIconLeaf = 2,
  kIconExpandedLeaf = 3,
  kIconCollapsedLeaf = 4,
  kIconExpandedContainer = 5,
  kIconCollapsed = 6,
};

// What a layout root and its box builders ask of the display of a view:
// its sizes and view options, the styles it computes, the editor options
// it reads for the layout, and the surface it invalidates. The display
// also makes the line table that breaks the box tree into lines.
class PVLayoutDisplay {
public:
  virtual ~PVLayoutDisplay() = default;

  virtual PVInt32 GetDisplayKind() const { return kDocumentDisplay; }
  virtual PVInt16 GetLayoutWidth() const = 0;
  virtual PVInt32 GetPageWidth() const { return GetLayoutWidth(); }
  // The view shows revision marks (tracked changes).
  virtual bool HighlightsRevisionMarks() const { return false; }
  // Tags-on view.
  virtual bool ShowsTags() const { return false; }
  // The display is the document editor's current display.
  virtual bool IsCurrentDisplay() const { return true; }

  // The computed style of a node for pseudo-element 0 (none), 1 (::before)
  // or 2 (::after); null when it has none.
  virtual std::unique_ptr<PVStyle> ComputeStyle(const PVNode* node, int pseudo) = 0;
  // The same style shared from the pool (see PVStylePool); a display whose
  // styles come from a style engine lets it make only the records the pool
  // lacks.
  virtual std::shared_ptr<const PVStyle> ComputeSharedStyle(const PVNode* node, int pseudo, PVStylePool& pool);
  virtual bool IsRootElement(const PVNode* node) const;
  // The styles of a revision mark's span: the track-changes options'
  // colour (by the mark's author) and mark.
  virtual std::unique_ptr<PVStyle> InsertedTextStyle(const PVRevisionMark& mark);
  virtual std::unique_ptr<PVStyle> DeletedTextStyle(const PVRevisionMark& mark);
  // The prefix text of an element when the editor shows prefixes; empty
  // when none.
  virtual std::u16string GetPrefixText(const PVNode* /*element*/, const PVStyle& /*style*/) { return {}; }
  // A table element is laid out as a table (the view's table option and
  // the editor's table access accept it).
  virtual bool AcceptsTable(PVNode* /*table*/) { return true; }
  // Style-sheet switches of the structure view.
  virtual bool HasPlusMinus() const { return false; }
  virtual bool HasStructureViewIcons() const { return false; }
  virtual bool HasStartOnlyTags() const { return false; }
  // How far the sheet's rules look among siblings (see PVCssSiblingReach).
  virtual PVCssSiblingReach GetSiblingReach() const { return {}; }
  // A structure icon (owned by the display).
  virtual PVFormatInfo* GetStructureIcon(PVStructureIcon /*icon*/) { return nullptr; }
  // The editor's label text of a node.
  virtual std::u16string GetNodeLabel(const PVNode* /*node*/) { return {}; }

  // Editor options the layout reads.
  virtual bool ShowsCharRefsAsChars() const { return false; }
  // 1: line feeds right after a start tag and before an end tag are not shown.
  virtual PVInt32 GetLineEndMode() const { return 0; }
  // display_place_marker_for_float.
  virtual bool ShowsFloatPlaceMarkers() const { return false; }

  // The part of the document (a top and a bottom) whose lines the line
  // table keeps laid out: what the view shows and a few screens about it.
  // False where every line is kept.
  virtual bool GetKeptLinesArea(PVInt32* /*top*/, PVInt32* /*bottom*/) const { return false; }
  // Makes the line table over a root box; null when the view draws no lines.
  virtual std::unique_ptr<PVLineTable> CreateLineTable(PVLayoutBox& root, PVDocument* document) = 0;
  virtual void InvalidateDocRect(const PVDocRect& /*rect*/) {}
  // Moves the area below a changed line (whose old and new extents are the
  // rectangle) so that it follows the line.
  virtual void MoveAreaBelow(const PVDocRect& /*rect*/) {}
  virtual void ClearSelectionRects() {}
  virtual void AddSelectionRect(const PVDocRect& /*rect*/) {}
};
