#pragma once

// Registers the framework's own classes for form archives: the base form
// object, the view's and the frame's script objects, the data-bound and the
// data-source objects.
void LarkRegisterFrameworkClasses();
