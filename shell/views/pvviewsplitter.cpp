/*
 * Shows, hides and collapses the two splitter columns, 0 for structure and 1 for main. An ideal
 * width of 0 collapses a column, and RecalcLayout follows to apply it. Showing or hiding the
 * structure pane can also change the stored default.
 */
#include "shell/views/pvviewsplitter.h"

#include "base/pvrc/pvinigetters.h"
#include "base/pvrc/pvrc.h"
#include "engine/settings/pvstartupsettings.h"
#include "shell/views/pvsubview.h"
#include "shell/views/pvviewhost.h"
#include "shell/views/pvviewmodes.h"

int PVViewSplitter::GetPaneState() const {
  const bool structure = panes_.GetColumnWidth(0) != 0;
  const bool main = panes_.GetColumnWidth(1) != 0;
  if (!structure) return 2;
  return main ? 3 : 1;
}

int pvDefaultStructureWidth() { return pvGetIniInt(u"default_structure_view_width", 220, 1, 2000); }

int PVViewSplitter::GetStructureWidth() {
  // 0 marks a width not read yet; the setting's range starts at 1.
  if (structureWidth_ == 0) structureWidth_ = pvDefaultStructureWidth();
  return structureWidth_;
}

void PVViewSplitter::ShowStructurePane() {
  panes_.SetColumnIdealWidth(0, GetStructureWidth());
  pvSettings().show_structure_view_by_default = true;
  setrc(u"show_structure_view_by_default", u"true");
  panes_.RecalcLayout();
}

void PVViewSplitter::HideStructurePane() {
  // A hide at the window's start uses up this flag too, so later hides in that window store
  // nothing.
  if (firstHide_) {
    firstHide_ = false;
    // Only the first hide in a window is taken as the author's choice: the
    // window's own start without the pane writes nothing.
    if (host_.IsStructureViewAllowed() && pvSettings().show_structure_view_by_default) {
      pvSettings().show_structure_view_by_default = false;
      setrc(u"show_structure_view_by_default", u"false");
    }
  }
  CollapseColumn(0);
}

void PVViewSplitter::CollapseColumn(int index) {
  // The current view moves to the other column before this one loses its width. Plain text and
  // browse lie outside the splitter and stay current.
  if (IsDisplayViewType(host_.GetViewType())) {
    PVSubView* other = host_.GetViewByType(index == 0 ? kViewNormal : kViewStructure);
    if (other) host_.SwitchToView(other);
  }
  panes_.SetColumnIdealWidth(index, 0);
  panes_.RecalcLayout();
}

void PVViewSplitter::TrackColumnSize(int x, int column) {
  panes_.SetColumnIdealWidth(column, x);
  if (x < kColumnMinimum) {
    HideStructurePane();
    return;
  }
  const int thisWidth = panes_.GetColumnWidth(column);
  const int nextWidth = panes_.GetColumnWidth(column + 1);
  // With columns of 220 and 400, 614 is compared with x + 20, so main collapses from x = 595 on.
  if (nextWidth + thisWidth - kGap < x + kColumnMinimum) CollapseColumn(1);
}
