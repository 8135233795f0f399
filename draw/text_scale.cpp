/*
 * Answers the text scale from the forced percentage when one is set, else from the registry, read
 * afresh on each call.
 */
#include "draw/text_scale.h"

#include <algorithm>

namespace {

// 0 means none is forced; a forced value is at least 100.
int forcedPercent = 0;

int clampedScale(int percent) { return std::clamp(percent, 100, 225); }

}  // namespace

void forceTextScale(int percent) { forcedPercent = clampedScale(percent); }

int systemTextScale() {
  if (forcedPercent) return forcedPercent;
  DWORD percent = 0, size = sizeof(percent);
  if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Accessibility", L"TextScaleFactor", RRF_RT_REG_DWORD,
                   nullptr, &percent, &size) != ERROR_SUCCESS)
    return 100;
  return clampedScale(int(percent));
}
