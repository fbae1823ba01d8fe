#pragma once

#include <optional>
#include <string>
#include <string_view>

class PVNode;

// What a label format asks of the node it is expanded for.
class PVLabelFormatSource {
public:
  virtual ~PVLabelFormatSource() = default;
  // The attribute list as text; none for a node without attributes.
  virtual std::optional<std::u16string> AttributeList() const = 0;
  // The value of an attribute; none when it has no value.
  virtual std::optional<std::u16string> Attribute(std::u16string_view name) const = 0;
  // A marked section's parameter text with parameter entities expanded;
  // none for other nodes.
  virtual std::optional<std::u16string> Parameters() const = 0;
};

// Expands the tokens "%name argument;" of a label format: "%%" gives "%",
// attribute-list, attribute and parameters give the node's texts, a token
// of another name is kept as it stands, and a "%" without a following ";"
// keeps the rest of the text. Empty results and empty formats give none.
std::optional<std::u16string> pvExpandLabelFormat(std::u16string_view format, const PVLabelFormatSource& node);
