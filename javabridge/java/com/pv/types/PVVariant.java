package com.pv.types;

// The least form of the class that the bridge's natives need: the handle
// field and constructors it uses, and the native methods.
public class PVVariant {
  static {
    System.loadLibrary("PVJNILib");
  }

  public int _variantRef;

  public PVVariant() {}

  public native void _Create();
  public native void _CreateCopy(int handle);
  public native PVVariant _CloneVariant(int handle);
  public native void _Assign(int destination, int source);
  public native void _Release(int handle);
  public native boolean _IsDispatchOK(int handle);
  public native void _CreateAsBoolean(boolean value);
  public native void _CreateAsByte(byte value);
  public native void _CreateAsShort(short value);
  public native void _CreateAsInt(int value);
  public native void _CreateAsFloat(float value);
  public native void _CreateAsDouble(double value);
  public native void _CreateAsString(String value);
  public native void _CreateAsDispatch(PVDispatch value);
  public native void _CreateAsUnknown(PVUnknown value);
  public native boolean _GetBooleanVal(int handle);
  public native byte _GetByteVal(int handle);
  public native short _GetShortVal(int handle);
  public native int _GetIntVal(int handle);
  public native float _GetFloatVal(int handle);
  public native double _GetDoubleVal(int handle);
  public native String _GetStringVal(int handle);
  public native void _CreateAsBooleanRef(boolean value);
  public native void _CreateAsByteRef(byte value);
  public native void _CreateAsShortRef(short value);
  public native void _CreateAsIntRef(int value);
  public native void _CreateAsFloatRef(float value);
  public native void _CreateAsDoubleRef(double value);
  public native void _CreateAsStringRef(String value);
  public native void _CreateAsVariantRef(int handle);
  public native void _CreateAsDispatchRef(int handle);
  public native void _CreateAsUnknownRef(int handle);
  public native boolean _GetBooleanRefVal(int handle);
  public native byte _GetByteRefVal(int handle);
  public native short _GetShortRefVal(int handle);
  public native int _GetIntRefVal(int handle);
  public native float _GetFloatRefVal(int handle);
  public native double _GetDoubleRefVal(int handle);
  public native String _GetStringRefVal(int handle);
  public native PVVariant _GetVariantRefVal(int handle);
  public native PVDispatch _GetDispatchRefVal(int handle);
  public native PVUnknown _GetUnknownRefVal(int handle);
  public native void _CreateAsBooleanArray(boolean[] values);
  public native void _CreateAsByteArray(byte[] values);
  public native void _CreateAsShortArray(short[] values);
  public native void _CreateAsIntArray(int[] values);
  public native void _CreateAsFloatArray(float[] values);
  public native void _CreateAsDoubleArray(double[] values);
  public native void _CreateAsStringArray(String[] values);
  public native void _CreateAsVariantArray(PVVariant[] values);
  public native void _CreateAsDispatchArray(PVDispatch[] values);
  public native void _CreateAsUnknownArray(PVUnknown[] values);
  public native boolean[] _GetBooleanArray(int handle);
  public native byte[] _GetByteArray(int handle);
  public native short[] _GetShortArray(int handle);
  public native int[] _GetIntArray(int handle);
  public native float[] _GetFloatArray(int handle);
  public native double[] _GetDoubleArray(int handle);
  public native String[] _GetStringArray(int handle);
  public native PVVariant[] _GetVariantArray(int handle);
  public native PVDispatch[] _GetDispatchArray(int handle);
  public native PVUnknown[] _GetUnknownArray(int handle);
}
