package com.pv.types;

// The least form of the class that the bridge's natives need: the handle
// field and constructors it uses, and the native methods.
public class PVUnknown {
  static {
    System.loadLibrary("PVJNILib");
  }

  public int _unknownRef;

  public PVUnknown() {}

  public PVUnknown(int handle) {
    _unknownRef = handle;
  }

  public native void _CreateFromVariant(int variant);
  public native void _Release(int unknown);
}
