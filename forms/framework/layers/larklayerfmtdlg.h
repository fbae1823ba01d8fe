#pragma once

#include "forms/framework/larkgeometry.h"
#include "forms/framework/layers/larklayerfmt.h"
#include "forms/framework/lists/larklistfmtdlg.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ILarkLayerDesigner;

// The logic of the layer dialog (template 27960) over a form's layer list
// and its design view: the layers of a working copy in the list, the
// selected layer's name and switches, the marks of the list's entries,
// and the commands. The first layer keeps its name and its place.
//
// Objects of a deleted layer move to the layer above it only at OK, so that
// they move inside the undo step of the Layers command and Cancel leaves
// them where they were.
class CLayerFmtDlg : public CLarkListFmtDlg<CLarkLayerItem> {
public:
  static constexpr PVUInt32 kTemplate = 27960;
  static constexpr PVUInt32 kName = 27669;
  static constexpr PVUInt32 kVisible = 27670;
  static constexpr PVUInt32 kLocked = 27740;
  static constexpr PVUInt32 kTitleName = 27671;
  static constexpr PVUInt32 kCmdSelectObjects = 27678;
  static constexpr PVUInt32 kVisibleColumn = 27721;
  static constexpr PVUInt32 kLockedColumn = 27742;
  static constexpr PVUInt32 kColumnLabel = 27720;
  static constexpr PVUInt32 kVisibleMark = 27963;
  static constexpr PVUInt32 kLockedMark = 27962;
  // The question on deleting a layer that holds objects: the layer, then the one that takes its objects.
  static constexpr PVUInt32 kStrMoveObjects = 27457;
  // "Enter no more than %1!d! characters."
  static constexpr PVUInt32 kMsgTooLong = 63566;

  // Where a double click in the list lands.
  enum class ListClick { kVisible, kLocked, kName };

  CLayerFmtDlg(CLayerFmt& edited, ILarkLayerDesigner& designer);

  const std::string& GetName() const { return m_strName; }
  bool GetVisible() const { return m_bVisible; }
  bool GetLocked() const { return m_bLocked; }
  PVUInt32 GetFailure() const { return m_nFailure; }
  PVInt32 GetNextId() const { return m_working.m_nNextID; }

  bool IsNameEnabled() const { return m_nSelected > 0; }
  bool AreSwitchesEnabled() const { return Selected() != nullptr; }
  bool IsDeleteEnabled() const { return m_nSelected > 0; }
  bool IsUpEnabled() const { return m_nSelected > 1; }
  bool IsDownEnabled() const { return m_nSelected > 0; }
  bool IsSelectObjectsEnabled() const { return Selected() && m_bVisible && !m_bLocked; }

  // The name edit: kept in the field until the next save.
  void SetName(std::string_view name) { m_strName = name; }
  // The check boxes: saved and shown at once.
  void SetVisible(bool visible);
  void SetLocked(bool locked);

  // Up and Down never move a layer to or from the first place.
  bool OnUp();
  bool OnDown();
  // Asks first when objects of the view are on the layer; Cancel there changes nothing.
  bool OnDelete();
  // The objects of the selected layer become the view's selection (none when it is hidden or locked).
  bool OnSelectObjects();

  // The sizes of the two marks, which place the entries' parts.
  void SetMarkSizes(LarkSize visibleMark, LarkSize lockedMark);
  struct EntryLayout {
    bool showVisibleMark = false;
    LarkPoint visibleMark;
    bool showLockedMark = false;
    LarkPoint lockedMark;
    LarkPoint name;
  };
  // Where the marks and the name of the entry go in its rectangle.
  EntryLayout LayoutEntry(int index, const LarkRect& rect) const;
  // A double click at x in the list (after its first click selected the entry).
  ListClick OnListDoubleClick(int x);
  // A double click on the visible (or locked) column's static: every layer takes the toggled switch.
  void ApplyVisibleToAll();
  void ApplyLockedToAll();

  // False (the dialog stays) when the fields do not validate; else the
  // edited list takes the layers, the deleted layers' objects move, every
  // object is updated and the designer returns to the Select tool when the
  // current layer cannot be edited.
  bool OnOK();
  // The edited list is as it was; no object moved.
  void OnCancel() { ClearList(); }

  // The layer each object will be on after OK.
  PVInt32 EffectiveLayer(PVInt32 id) const;

protected:
  CLarkLayerItem NewItem() override { return m_working.MakeNewLayer(); }
  bool UpdateItem(bool save) override;

private:
  bool ViewHoldsLayer(PVInt32 id) const;
  void ApplyToAll(PVInt32 CLarkLayerItem::*field, bool value);

  CLayerFmt& m_edited;
  ILarkLayerDesigner& m_designer;
  CLayerFmt m_working;
  std::vector<std::pair<PVInt32, PVInt32>> m_moves;  // deleted layer's id, the id its objects go to
  std::string m_strName;
  bool m_bVisible = false;
  bool m_bLocked = false;
  PVUInt32 m_nFailure = 0;
  LarkSize m_visibleMark;
  LarkSize m_lockedMark;
};
