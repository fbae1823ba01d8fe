#pragma once

#include "panes/trackreview/pvtrackreview.h"

#include <wx/dialog.h>

class wxButton;
class wxStaticText;

// Dialog 1127: the change at the selection (author 501, kind 502, time 503)
// and the buttons that move to the next (401) or previous (402) change and
// accept or reject it (403, 404) or all of them (405, 406).
class PVWxTrackReviewDlg : public wxDialog {
public:
  PVWxTrackReviewDlg(wxWindow* parent, PVTrackReview& review);

  void Update();

private:
  PVTrackReview& review_;
  wxStaticText* author_;
  wxStaticText* kind_;
  wxStaticText* time_;
  wxButton* accept_;
  wxButton* reject_;
};
