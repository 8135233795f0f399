#include "draw/pictures.h"

#include <windows.h>
#include <gdiplus.h>

#include <cstring>

Picture loadResourcePicture(int resourceId) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(resourceId), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
  if (!resource) return nullptr;
  HGLOBAL loaded = LoadResource(module, resource);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  DWORD size = SizeofResource(module, resource);
  if (!data || size == 0) return nullptr;

  // GDI+ reads pictures from streams; the stream owns this copy and frees it when released.
  HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!copy) return nullptr;
  void* target = GlobalLock(copy);
  if (!target) {
    GlobalFree(copy);
    return nullptr;
  }
  std::memcpy(target, data, size);
  GlobalUnlock(copy);
  IStream* stream = nullptr;
  if (FAILED(CreateStreamOnHGlobal(copy, TRUE, &stream))) {
    GlobalFree(copy);
    return nullptr;
  }
  Picture picture(Gdiplus::Bitmap::FromStream(stream));
  stream->Release();
  if (picture && picture->GetLastStatus() != Gdiplus::Ok) picture.reset();
  return picture;
}
