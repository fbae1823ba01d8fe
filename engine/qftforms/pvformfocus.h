#pragma once

#include <optional>
#include <string>

class IQFTForm;
class PVDocEditor;
class PVNode;

// The path of a node (and optionally one of its attributes) as a form run
// for formElement binds its fields: "./@attr" for the form element itself,
// else "./a/b" through the element names from the form element's child down
// to the node, then "/@attr". None without an attribute for the form element
// itself, and none through an entity reference, a processing instruction or
// a marked section.
std::optional<std::u16string> pvBuildFormXPath(const PVDocEditor& target, const PVNode* formElement,
                                               const PVNode* node, const std::u16string* attribute);

// Focuses the form's field of the selection's node, or of its attribute that
// the last validation message names when the node's element type declares
// it; the last message is forgotten in every case.
void pvFocusFormField(IQFTForm& form, const PVDocEditor& target, const PVNode* formElement);
