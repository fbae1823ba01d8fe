#pragma once

#include "base/core/pvtypes.h"

#include <memory>
#include <vector>

class CLarkBaseOb;
class CLarkOb;
class CLarkObArray;
class ILarkView;

// A snapshot of a form's layout that the designer takes before a layout
// command: copies of the view's and the frame's script objects, of every
// form object and of the selection, and the current layer. Restoring puts
// new copies back, so that one step restores more than once.
class CLarkUndoStep {
public:
  CLarkUndoStep() = default;
  CLarkUndoStep(const CLarkBaseOb* viewOb, const CLarkBaseOb* frameOb, const CLarkObArray& objects,
                const std::vector<CLarkOb*>& selection, PVInt32 layer, PVInt32 commandId, bool snapshots = true);
  // What the view holds now.
  CLarkUndoStep(ILarkView& view, const CLarkObArray& objects, PVInt32 commandId);
  CLarkUndoStep(const CLarkUndoStep&) = delete;
  CLarkUndoStep& operator=(const CLarkUndoStep&) = delete;
  ~CLarkUndoStep();

  // snapshots: the designer's undo-snapshot switch; off, only the two script objects are copied.
  void Take(const CLarkBaseOb* viewOb, const CLarkBaseOb* frameOb, const CLarkObArray& objects,
            const std::vector<CLarkOb*>& selection, PVInt32 layer, PVInt32 commandId, bool snapshots = true);
  // Replaces the script objects (each discarded and set anew) and, when the
  // step holds the form's objects, every object, the selection and the layer.
  void Restore(CLarkBaseOb** viewOb, CLarkBaseOb** frameOb, CLarkObArray& objects, std::vector<CLarkOb*>& selection,
               PVInt32* layer) const;
  // The same layer and as many selected objects.
  bool IsSameAs(const CLarkUndoStep& other) const;

  bool HoldsObjects() const { return m_bHoldsObjects; }
  std::size_t GetObjectCount() const { return m_objects.size(); }
  PVInt32 GetLayer() const { return m_nLayer; }
  PVInt32 GetCommandId() const { return m_nCommandId; }

private:
  void Clear();

  CLarkBaseOb* m_pFrameOb = nullptr;  // owned copies
  CLarkBaseOb* m_pViewOb = nullptr;
  std::vector<CLarkOb*> m_objects;    // owned copies, in the view's order
  std::vector<CLarkOb*> m_selected;   // the copies of the selected objects, in selection order
  ILarkView* m_pView = nullptr;       // the objects' view, which restored objects join
  PVInt32 m_nLayer = -1;
  PVInt32 m_nCommandId = -1;
  bool m_bHoldsObjects = false;
};

// A new object of the same class with the other's values; null when the class cannot be made.
CLarkBaseOb* LarkCloneBaseOb(const CLarkBaseOb& other);
