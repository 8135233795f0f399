#include "ui/shell/minimum_size.h"

#include <algorithm>

#include "draw/text_scale.h"
#include "ui/pages/editor/detail_layout.h"
#include "ui/pages/settings/settings_page.h"

// The rows of the pages widen with their text.
int minimumClientWidth() { return textScale(620); }

int minimumClientHeight() { return std::max(detailEditorMinimumHeight(), settingsPageMinimumHeight()); }
