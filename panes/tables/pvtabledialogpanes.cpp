/*
 * Refreshes the table dialogs from the active editor and reports whether their state changed, so
 * the caller can tell when a redraw is due.
 */
#include "panes/tables/pvtabledialogpanes.h"

bool PVTableOptionPane::Update() {
  // Must be a copy: GetAvailable returns a reference to the member that Update overwrites.
  const PVTableOptionDialog::Options was = dialog_.GetAvailable();
  const int choice = dialog_.GetChoice();
  dialog_.Update(dialog_.Availability(Editor()));
  return was != dialog_.GetAvailable() || choice != dialog_.GetChoice();
}

bool PVInsertHtmlTablePane::Update() {
  const auto was = dialog_.GetAvailability();
  dialog_.Update(PVInsertHtmlTableDialog::AvailabilityAt(Editor()));
  return !(was == dialog_.GetAvailability());
}

bool PVInsertCalsTablePane::Update() {
  const auto was = dialog_.GetAvailability();
  dialog_.Update(PVInsertCalsTableDialog::AvailabilityAt(Editor()));
  return !(was == dialog_.GetAvailability());
}
