#pragma once
// Picture files decoded through the Windows Imaging Component, with one imaging factory kept for the run: under
// Wine that is about a seventh of what GDI+ takes for the same small PNG, and gives the same pixels.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The first frame of a picture, top-down, 32 bits a pixel in the order blue, green, red, alpha, with straight
// alpha (GDI+'s PixelFormat32bppARGB).
struct DecodedPixels {
  int width = 0, height = 0;
  std::vector<uint8_t> bgra;
};

// Nothing when the file cannot be read, WIC has no decoder for it, or the thread has not joined COM yet.
std::optional<DecodedPixels> decodePictureFile(const std::wstring& path);
// Loads, once, the system libraries the imaging codecs bring in by the ordinary search (under Wine, propsys.dll,
// which its codecs look for beside the program first): loaded from the system folder beforehand, that copy is the
// one they get. Called before any picture is decoded or encoded, by WIC or by GDI+.
void loadImagingDependencies();
// Lets go of the imaging factory; the next decode makes another.
void releasePictureDecoder();
