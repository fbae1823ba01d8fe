#pragma once

class PVSplitterPanes;
class PVViewHost;

// default_structure_view_width (220, 1 to 2000).
int pvDefaultStructureWidth();

// The rules of the structure | main splitter: which panes show, the
// structure pane's width, and collapsing a column dragged below its minimum.
class PVViewSplitter {
public:
  // Narrowest width of a shown column.
  static constexpr int kColumnMinimum = 20;
  // Room between the columns.
  static constexpr int kGap = 6;

  PVViewSplitter(PVViewHost& host, PVSplitterPanes& panes) : host_(host), panes_(panes) {}

  // 1: only the structure column has width; 2: the structure column is
  // collapsed; 3: both show.
  int GetPaneState() const;
  bool IsStructurePaneShown() const { return GetPaneState() != 2; }
  // The default width, read once for the splitter's life.
  int GetStructureWidth();

  void ShowStructurePane();
  void HideStructurePane();
  void CollapseColumn(int index);
  // The column bar dragged to x (in the splitter) at the end of column.
  void TrackColumnSize(int x, int column);

  PVSplitterPanes& GetPanes() const { return panes_; }

private:
  PVViewHost& host_;
  PVSplitterPanes& panes_;
  bool firstHide_ = true;
  int structureWidth_ = 0;
};
