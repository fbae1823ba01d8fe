package com.pv.types;

// The least form of the class that the bridge's natives need: the handle
// field and constructors it uses, and the native methods.
public class PVDispatch {
  static {
    System.loadLibrary("PVJNILib");
  }

  public int _dispatchRef;

  public PVDispatch() {}

  public PVDispatch(int handle) {
    _dispatchRef = handle;
  }

  public native void _CreateInstance(String classId);
  public native void _CreateFromVariant(int variant);
  public native void _CreateFromDispatch(int dispatch);
  public native void _Release(int dispatch);
  public native String _GetInterfaceName(int dispatch);
  public native PVVariant _Invoke(int dispatch, int dispid, int flags, PVVariant[] arguments);
}
