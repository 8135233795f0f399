/*
 * Finds an RCDATA resource in the running executable and returns a view of its bytes in place, so
 * callers have nothing to free.
 */
#include "draw/embedded_resource.h"

ResourceBytes embeddedResource(int resourceId) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(resourceId), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
  if (!resource) return {};
  HGLOBAL loaded = LoadResource(module, resource);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  DWORD size = SizeofResource(module, resource);
  if (!data || size == 0) return {};
  return {data, size};
}
