#pragma once

#include <string>

class PVLayoutBox;

// The box tree as text, one box a line indented by depth: its kind number
// and name, the node it stands for, and what it shows (runs with their
// offsets, generated texts, counter values, table lists, markers).
std::string pvDumpBoxTree(const PVLayoutBox& root);
