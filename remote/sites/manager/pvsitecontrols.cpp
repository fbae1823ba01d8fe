#include "remote/sites/manager/pvsitecontrols.h"

#include "platform/text/pvcase.h"

#include <stdexcept>
#include <string>
#include <utility>

void PVSiteControls::Declare(int id, Kind kind, std::u16string_view label) {
  Control control;
  control.id = id;
  control.kind = kind;
  control.label = label;
  controls_.push_back(std::move(control));
}

void PVSiteControls::EnableAll(bool enabled) {
  for (Control& control : controls_) control.enabled = enabled;
}

std::u16string PVSiteControls::SelectedEntry(int id) const {
  const Control& control = Get(id);
  if (control.selection < 0 || control.selection >= int(control.entries.size())) return {};
  return control.entries[std::size_t(control.selection)];
}

int PVSiteControls::FindEntry(int id, std::u16string_view text) const {
  const std::vector<std::u16string>& entries = Get(id).entries;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (pvEqualNoCase(entries[i], text)) return int(i);
  return -1;
}

int PVSiteControls::CheckedRadio(int first, int count) const {
  for (int i = 0; i < count; ++i)
    if (Checked(first + i)) return i;
  return -1;
}

void PVSiteControls::CheckRadio(int first, int count, int index) {
  for (int i = 0; i < count; ++i) SetChecked(first + i, i == index);
}

void PVSiteControls::AddUniqueEntry(int list, std::u16string_view text) {
  if (text.empty()) return;
  int index = FindEntry(list, text);
  if (index < 0) {
    Entries(list).emplace_back(text);
    index = int(Entries(list).size()) - 1;
  }
  Select(list, index);
}

void PVSiteControls::RemoveSelectedEntry(int list) {
  Control& control = Get(list);
  if (control.selection < 0 || control.selection >= int(control.entries.size())) return;
  control.entries.erase(control.entries.begin() + control.selection);
  control.selection = -1;
}

const PVSiteControls::Control* PVSiteControls::Find(int id) const {
  for (const Control& control : controls_)
    if (control.id == id) return &control;
  return nullptr;
}

PVSiteControls::Control& PVSiteControls::Get(int id) {
  return const_cast<Control&>(std::as_const(*this).Get(id));
}

const PVSiteControls::Control& PVSiteControls::Get(int id) const {
  if (const Control* control = Find(id)) return *control;
  throw std::out_of_range("no control " + std::to_string(id));
}
