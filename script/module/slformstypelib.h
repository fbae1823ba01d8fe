#pragma once

class CSLEngine;

// Adds the type library of the forms' controls (the one the class
// "Forms.TextBox.1" names) to the engine, so that form scripts can use its
// constants. A library that is registered but cannot be added shows message
// 28315 naming "Microsoft Forms 2.0"; the script runs on without it. An
// unregistered class reports nothing.
void slAddFormsTypeLib(CSLEngine* engine);
