#pragma once

#include "output/pagesetup/pvpagesettings.h"

#include <optional>
#include <string>

class wxWindow;

// The leader dialog of a header or footer rule: the rule after OK, none
// after Cancel.
std::optional<RuleLeader> pvRunWxLeaderDialog(wxWindow* owner, const std::string& title, const RuleLeader& rule);
