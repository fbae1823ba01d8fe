// Compiled only to make the precompiled headers that targets of its kind share.
