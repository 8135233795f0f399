#include "ui/shell/minimum_size.h"

#include <algorithm>

#include "draw/scale.h"
#include "ui/pages/editor/detail_layout.h"
#include "ui/pages/settings/settings_page.h"

int minimumClientWidth() { return dpiScale(620); }

int minimumClientHeight() { return std::max(detailEditorMinimumHeight(), settingsPageMinimumHeight()); }
