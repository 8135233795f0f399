#include "ui/base/reduced_motion.h"

#include <windows.h>

namespace {

bool reduced = false;

}  // namespace

void readMotionPreference() {
  BOOL animate = TRUE;
  // A system that does not know the setting animates.
  if (!SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animate, 0)) animate = TRUE;
  reduced = !animate;
}

bool motionReduced() { return reduced; }
