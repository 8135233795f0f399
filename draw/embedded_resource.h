#pragma once
// The bytes of an RCDATA resource of the program itself.
#include <windows.h>

struct ResourceBytes {
  const void* data = nullptr;
  DWORD size = 0;
};

// Empty (null data, size 0) when the resource is missing.
ResourceBytes embeddedResource(int resourceId);
