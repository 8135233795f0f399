#include "draw/font_families.h"

#include <windows.h>
#include <gdiplus.h>

#include <string>
#include <vector>

#include "draw/embedded_resource.h"

void FontFamilyDeleter::operator()(Gdiplus::FontFamily* family) const {
  delete family;
}

void FontCollectionDeleter::operator()(Gdiplus::PrivateFontCollection* collection) const {
  delete collection;
}

void registerEmbeddedFont(int resourceId) {
  ResourceBytes face = embeddedResource(resourceId);
  if (!face.data) return;
  DWORD installed = 0;
  AddFontMemResourceEx(const_cast<void*>(face.data), face.size, nullptr, &installed);
  if (!drawState.embeddedFaces) drawState.embeddedFaces.reset(new Gdiplus::PrivateFontCollection());
  drawState.embeddedFaces->AddMemoryFont(face.data, static_cast<INT>(face.size));
}

std::wstring fontFamilyName(const Gdiplus::FontFamily* family) {
  WCHAR name[LF_FACESIZE] = L"";
  if (family && family->IsAvailable()) family->GetFamilyName(name, LANG_NEUTRAL);
  return name;
}

// Wine's lookup by name fails for some families that a collection does list, so walk the list as well.
static FontFamilyPtr findInCollection(const Gdiplus::FontCollection& collection, const wchar_t* name) {
  INT count = collection.GetFamilyCount();
  if (count <= 0) return nullptr;
  std::vector<Gdiplus::FontFamily> families(static_cast<size_t>(count));
  INT found = 0;
  if (collection.GetFamilies(count, families.data(), &found) != Gdiplus::Ok) return nullptr;
  for (INT i = 0; i < found; ++i)
    if (_wcsicmp(fontFamilyName(&families[i]).c_str(), name) == 0) return FontFamilyPtr(families[i].Clone());
  return nullptr;
}

FontFamilyPtr findFontFamily(const wchar_t* name) {
  FontFamilyPtr family(new Gdiplus::FontFamily(name));
  if (family->IsAvailable() && family->GetLastStatus() == Gdiplus::Ok) return family;
  Gdiplus::InstalledFontCollection installed;
  if (FontFamilyPtr listed = findInCollection(installed, name)) return listed;
  if (drawState.embeddedFaces) return findInCollection(*drawState.embeddedFaces, name);
  return nullptr;
}

FontFamilyPtr chooseFontFamily(const wchar_t* const* candidates, int count, const wchar_t* fallbackName) {
  for (int i = 0; i < count; ++i)
    if (FontFamilyPtr family = findFontFamily(candidates[i])) return family;
  if (fallbackName)
    if (FontFamilyPtr family = findFontFamily(fallbackName)) return family;
  // The wrapper's GenericSansSerif() dereferences the null family Wine returns; the flat call can be checked.
  // GDI+ keeps the generic family itself, so it is fetched once and never freed here.
  static Gdiplus::GpFontFamily* generic = nullptr;
  if (!generic) Gdiplus::DllExports::GdipGetGenericFontFamilySansSerif(&generic);
  WCHAR name[LF_FACESIZE] = L"";
  if (generic && Gdiplus::DllExports::GdipGetFamilyName(generic, name, LANG_NEUTRAL) == Gdiplus::Ok)
    if (FontFamilyPtr family = findFontFamily(name)) return family;
  // Without any of those (Wine has no generic family) any readable face beats an interface without text.
  if (FontFamilyPtr family = findFontFamily(L"Tahoma")) return family;
  Gdiplus::InstalledFontCollection installed;
  Gdiplus::FontFamily first;
  INT found = 0;
  if (installed.GetFamilies(1, &first, &found) == Gdiplus::Ok && found == 1) return FontFamilyPtr(first.Clone());
  return nullptr;
}
