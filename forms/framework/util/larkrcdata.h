#pragma once

#include "base/core/pvtypes.h"

#include <span>
#include <string>
#include <string_view>

// A form written as a resource script's data block, so that it can be
// compiled into a module's resources: the bytes as 16-bit words under a
// name, five to a line, with the script's CR LF line ends.
class CLarkRcData {
public:
  // "<name> RCDATA", BEGIN, the words as 0x%04x with a comma and a blank
  // each, END; empty for no bytes. An odd last byte makes a word of its own.
  static std::string WriteBytes(std::span<const PVUInt8> bytes, std::string_view name);
};

// The resource name of an exported form: "IDU_" and the file's name
// without folder and extension (a leading dot starts no extension), upper case.
std::string LarkResourceIdentifier(std::string_view path);
