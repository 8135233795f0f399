#include "draw/picture_decoder.h"

#include <windows.h>
#include <wincodec.h>

#include "draw/com_apartment.h"
#include "draw/draw_state.h"
#include "library/system_library.h"

namespace {

// Releases a COM interface when it goes out of scope.
template <typename Interface>
struct Held {
  Interface* pointer = nullptr;
  ~Held() {
    if (pointer) pointer->Release();
  }
  Interface** out() { return &pointer; }
  Interface* operator->() const { return pointer; }
};

IWICImagingFactory* imagingFactory() {
  loadImagingDependencies();
  // Never joins COM for a picture: a start with games paints the default game's picture first, and joining
  // (about 40 ms under Wine) costs more than a dozen GDI+ decodes. Until the window has joined after its first
  // paint, GDI+ decodes.
  if (!drawState.imagingFactory && comApartmentJoined())
    CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                     reinterpret_cast<void**>(&drawState.imagingFactory));
  return drawState.imagingFactory;
}

}  // namespace

void loadImagingDependencies() {
  static bool loaded = false;
  if (!loaded) loadSystemLibrary(L"propsys.dll");
  loaded = true;
}

std::optional<DecodedPixels> decodePictureFile(const std::wstring& path) {
  IWICImagingFactory* factory = imagingFactory();
  if (!factory) return std::nullopt;
  Held<IWICBitmapDecoder> decoder;
  Held<IWICBitmapFrameDecode> frame;
  Held<IWICFormatConverter> converter;
  // The decoder reads the file on demand; it is released, and the file with it, before this returns.
  if (FAILED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand,
                                                decoder.out())) ||
      FAILED(decoder->GetFrame(0, frame.out())) || FAILED(factory->CreateFormatConverter(converter.out())) ||
      FAILED(converter->Initialize(frame.pointer, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                   WICBitmapPaletteTypeCustom)))
    return std::nullopt;
  UINT width = 0, height = 0;
  // A picture whose pixels would not fit in one buffer of 2 GB is left to GDI+.
  if (FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0 ||
      uint64_t(width) * height * 4 > 0x7FFFFFFFu)
    return std::nullopt;
  DecodedPixels pixels;
  pixels.width = int(width);
  pixels.height = int(height);
  pixels.bgra.resize(size_t(width) * height * 4);
  if (FAILED(converter->CopyPixels(nullptr, width * 4, UINT(pixels.bgra.size()), pixels.bgra.data())))
    return std::nullopt;
  return pixels;
}

void releasePictureDecoder() {
  if (drawState.imagingFactory) drawState.imagingFactory->Release();
  drawState.imagingFactory = nullptr;
}
