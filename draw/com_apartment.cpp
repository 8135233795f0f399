#include "draw/com_apartment.h"

#include <objbase.h>

#include "draw/draw_state.h"

bool ensureComApartment() {
  if (!drawState.comJoined) {
    // S_FALSE (the thread had joined already) also counts once towards CoUninitialize.
    HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    drawState.comJoined = SUCCEEDED(result);
  }
  return drawState.comJoined;
}

bool comApartmentJoined() {
  return drawState.comJoined;
}

void leaveComApartment() {
  if (!drawState.comJoined) return;
  drawState.comJoined = false;
  CoUninitialize();
}
