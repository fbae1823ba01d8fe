/*
 * Reads a whole file as raw bytes; an unopenable path gives an empty string.
 */
#pragma once

#include <fstream>
#include <iterator>
#include <string>

inline std::string readFileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}
