/*
 * Reads a sheet file's bytes unconverted and writes them back through a replacing file, committing
 * only after the open and the whole write have succeeded.
 */
#include "styleeditor/pvsheetbytes.h"

#include "base/streams/pvreplacingfile.h"

#include <fstream>
#include <iterator>

std::optional<std::string> pvReadSheetBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool pvWriteSheetBytes(const std::string& path, const std::string& bytes) {
  PVReplacingFile file(path);
  return file.IsOpen() && file.Write(bytes.data(), bytes.size()) && file.Commit();
}
