#pragma once

class PVScriptHost;

// The host as the program's start-up sets it up: the editor's type library
// (version 1.0), the automation objects made at start-up as the global
// objects "Documents", "ActiveDocument", "Application", "Selection" and
// "ResourceManager" (those that exist), and the VBScript and JScript modules.
void pvSetUpScriptHost(PVScriptHost& host);
