/*
 * Keeps the property dialog's combo boxes, rows and editors as plain members, so a test can set
 * what the dialog will read and look at what it wrote. Calls from the dialog come in through the
 * overridden interface methods and end in public fields; nothing here calls back into the dialog,
 * so a test that changes a field must also call the dialog's own handler. The template holds the
 * row, text and combo state for whichever control interface it is given as its base, and the
 * window version adds the selector, the row list and the editor on show.
 */
#pragma once

// The property dialog's controls and editors in memory for tests.
#include "forms/designer/properties/larkpropcontrols.h"
#include "forms/designer/properties/larkpropwindowcontrols.h"
#include "forms/framework/larkpropitems.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class FakeCombo : public ILarkComboBox {
public:
  void Clear() override { entries.clear(), selected = -1, text.clear(); }
  void Append(const std::string& entry, PVInt32 data) override { entries.emplace_back(entry, data); }
  int GetCount() const override { return int(entries.size()); }
  std::string GetString(int index) const override { return entries[std::size_t(index)].first; }
  PVInt32 GetData(int index) const override { return entries[std::size_t(index)].second; }
  int GetSelection() const override { return selected; }
  // Leaves the text alone, so GetText returns what SetText last stored and not the entry selected
  // here.
  void Select(int index) override { selected = index; }
  std::string GetText() const override { return text; }
  void SetText(const std::string& value) override { text = value; }
  std::vector<std::pair<std::string, PVInt32>> entries;
  int selected = -1;
  std::string text;
};

template <class Base = ILarkPropControls>
class FakeControlsOf : public Base {
public:
  int GetSelectedRow() const override { return row; }
  // Logs the call as well, which tells a selection made by the dialog from a row the test wrote
  // straight into the field.
  void SelectRow(int r) override { row = r, reselected.push_back(r); }
  std::string GetEditorText(PVUInt32 id) const override {
    const auto found = texts.find(id);
    return found == texts.end() ? "" : found->second;
  }
  void SetEditorText(PVUInt32 id, const std::string& text) override { texts[id] = text; }
  void SetTextLimit(std::size_t value) override { limit = value; }
  // The plain edit box has no combo. Any other id gets an empty one on first request, and the map
  // keeps its address valid while more are added.
  ILarkComboBox* GetCombo(PVUInt32 id) override { return id == kLarkEditBox ? nullptr : &combos[id]; }
  void FocusEditor(PVUInt32 id) override { focused = id; }
  int row = -1;
  std::vector<int> reselected;
  std::map<PVUInt32, std::string> texts;
  std::map<PVUInt32, FakeCombo> combos;
  std::size_t limit = 0;
  PVUInt32 focused = 0;
};

class FakeEditors : public ILarkPropEditors {
public:
  bool EditFont(CLarkFont&) override { return false; }
  LarkPropFileChoice ChooseFile(const std::string& initial, const std::string&) override {
    fileInitial = initial;
    return file;
  }
  void OpenColorPopup(LarkPoint at, PVInt32 current, LarkCustomColors*) override {
    popupAt = at;
    popupColour = current;
  }
  bool EditInDialog(CPropOb&) override { return false; }
  LarkPropFileChoice file{false, true, ""};
  std::string fileInitial;
  LarkPoint popupAt{-1, -1};
  PVInt32 popupColour = 0;
};

using FakeControls = FakeControlsOf<>;

// The property window's controls: the selector, the multi check, the rows, the editors shown.
class FakeWindowControls : public FakeControlsOf<ILarkPropWindowControls> {
public:
  ILarkComboBox& Selector() override { return selector; }
  void EnableSelector(bool enabled) override { selectorEnabled = enabled; }
  void SetMultiCheck(bool checked, bool enabled) override { multiChecked = checked, multiEnabled = enabled; }
  // New rows drop the selection without an entry in reselected, so a row is selected again only by
  // a later SelectRow or by the test.
  void SetRows(const std::vector<int>& data) override { rows = data, row = -1; }
  void RepaintValueCell(int r) override { repainted.push_back(r); }
  void RepaintPageStrip() override { ++stripRepaints; }
  void ShowEditor(PVUInt32 id, const LarkRect& cell, bool dropDown) override {
    shownEditor = id, editorCell = cell, droppedDown = dropDown;
  }
  // Hides whichever editor is shown, whatever the id; the cell and the drop-down flag keep the
  // values of the last ShowEditor.
  void HideEditor(PVUInt32) override { shownEditor = 0; }
  void FocusList() override { ++listFocus; }
  // Fixed geometry makes editor cells predictable: 300 units of height over rows of 16 give 18
  // whole rows.
  LarkRect GetListRect() const override { return {4, 60, 304, 360}; }
  int GetTopRow() const override { return topRow; }
  PVInt32 GetRowHeight() const override { return 16; }
  PVInt32 GetListClientWidth() const override { return 296; }
  void EndDialog(int code) override { ended = code; }

  FakeCombo selector;
  bool selectorEnabled = true, multiChecked = false, multiEnabled = false, droppedDown = false;
  std::vector<int> rows, repainted;
  int stripRepaints = 0, listFocus = 0, topRow = 0, ended = 0;
  PVUInt32 shownEditor = 0;
  LarkRect editorCell;
};
