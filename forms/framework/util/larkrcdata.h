#pragma once

#include "base/core/pvtypes.h"

#include <functional>
#include <optional>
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

  // Where the bytes of a copied resource go, a chunk at a time.
  using Sink = std::function<void(std::string_view chunk)>;
  // Copies the toolkit's own resource of the name into the sink (when there
  // is one) in chunks of two bytes, the last chunk of an odd size one byte,
  // and adds its line feeds to the counter (when there is one). False, with
  // nothing copied or counted, when there is no such resource or it cannot
  // be read.
  static bool CopyResource(std::string_view name, const Sink* sink, int* lineFeeds);
};

// The file that holds the toolkit's resource or data file of the name: in
// the data folder's QFT folder; empty without a data folder.
std::string LarkToolkitFile(std::string_view name);
// The bytes of the toolkit's own resource of the name (a name, never a
// path); none when there is no such resource or it cannot be read.
std::optional<std::string> LarkReadToolkitResource(std::string_view name);
// The bytes of a regular file; none when the path names no regular file or it cannot be read.
std::optional<std::string> LarkReadRegularFile(const std::string& path);

// The resource name of an exported form: "IDU_" and the file's name
// without folder and extension (a leading dot starts no extension), upper case.
std::string LarkResourceIdentifier(std::string_view path);
