#pragma once
// Connects the lower layers' hooks to the code above them.
void installLayerHooks();
