#pragma once

#include <string>
#include <vector>

class PVCustomization;

// A group of document templates that an application resource set offers:
// its name ("TEMPLATE_GROUP") and its templates' paths ("DOCUMENT_TEMPLATE"),
// in the set's order. The new-document dialog gives the group's tab index
// as its id; a template's id is its place in the list.
struct PVTemplateGroup {
  std::u16string name;
  std::vector<std::u16string> templates;
  int id = -1;
};

// The groups of the application's resource sets, in the sets' order; a set
// without a group name offers none.
std::vector<PVTemplateGroup> pvBuildTemplateGroups(const PVCustomization& application);
// The first group of the id; null when none.
const PVTemplateGroup* pvFindTemplateGroup(const std::vector<PVTemplateGroup>& groups, int id);
