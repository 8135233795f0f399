/*
 * Turns the present state of the main window into a flat list of elements for a screen reader, and
 * carries a reader's commands back into the interface. windowElements walks the keyboard's focus
 * order, lets describeStop fill in each stop from uiState, libraryState and processState, then
 * appends what the keyboard does not reach. The list is built afresh on each call and keeps
 * nothing between calls. Its order matters, because element_events.cpp compares two lists place by
 * place and sends the place plus one as the child id. mainWindowAccessible ties these functions
 * together for the reader.
 */
#include "ui/shell/element_description.h"

#include <oleacc.h>

#include <algorithm>

#include "draw/scale.h"
#include "draw/ui_text.h"
#include "library/default_game.h"
#include "library/library_state.h"
#include "library/stored_files.h"
#include "process/process_state.h"
#include "ui/base/play_game.h"
#include "ui/base/play_time_text.h"
#include "ui/base/selection.h"
#include "ui/base/shown_games.h"
#include "ui/pages/credits/credits_page.h"
#include "ui/pages/editor/detail_layout.h"
#include "ui/pages/launch/launch_column.h"
#include "ui/pages/launch/process_panel.h"
#include "ui/pages/manage/manage_layout.h"
#include "ui/pages/settings/settings_page.h"
#include "ui/shell/click_dispatch.h"
#include "ui/shell/keyboard_input.h"

namespace {

// The swatches' colours by name, in swatch order (themePresets).
constexpr const wchar_t* swatchNames[8] = {L"绿色", L"蓝色", L"紫色", L"红色", L"橙色", L"青色", L"粉色", L"石墨灰"};
constexpr const wchar_t* titleButtonNames[2] = {L"最小化", L"关闭"};

// Empty parts are dropped together with their separator, so callers pass L"" for a fact that does
// not apply: {"a", "", "b"} gives "a, b", and nothing but empty parts gives an empty text.
std::wstring joined(std::initializer_list<std::wstring> parts) {
  std::wstring text;
  for (const std::wstring& part : parts) {
    if (part.empty()) continue;
    if (!text.empty()) text += L", ";
    text += part;
  }
  return text;
}

// A text of the table with a name in the place of its %s.
std::wstring withName(const wchar_t* pattern, const std::wstring& name) {
  // The name is put in by plain replacement, not by a format call, so a percent sign within a name
  // stays as it is. Only the first %s is replaced, and a text without one comes back unchanged.
  std::wstring text = uiText(pattern);
  size_t at = text.find(L"%s");
  return at == std::wstring::npos ? text : text.replace(at, 2, name);
}

std::wstring fileName(const std::wstring& path) {
  // Both kinds of slash count: "C:\Games/a.exe" gives "a.exe". A path without a slash is returned
  // whole, and one that ends in a slash gives an empty name.
  size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// A card's second line and its play time; a running game and the default one say so.
std::wstring cardDescription(int index) {
  // The index is a place in libraryState.games, not a place among the cards shown, and it is not
  // checked here; describeStop converts it with shownGame first.
  const GameEntry& game = libraryState.games[index];
  return joined({game.fileMissing ? uiText(L"找不到游戏文件") : game.path, gamePlayTimeText(game),
                 index == defaultGameIndex() ? uiText(L"默认") : L"", gameRunning(index) ? uiText(L"运行中") : L""});
}

const wchar_t* settingsLabel(int code) {
  // The eight swatch codes run on from swatchCode, so the distance from it is the place in
  // swatchNames; swatchCode + 2 is the third colour.
  if (code >= swatchCode && code < swatchCode + 8) return uiText(swatchNames[code - swatchCode]);
  switch (code) {
    // The two languages are named in themselves and bypass uiText, so a user can find their own
    // whichever language is set.
    case chineseCode: return L"中文";
    case englishCode: return L"English";
    case keepWindowCode:
    case minimiseWindowCode: return uiText(whileGameLabels[code - keepWindowCode]);
    case fontBoxCode: return uiText(L"字体");
    case clearDataCode: return uiText(L"清除存档");
    case creditsCode: return uiText(L"查看制作名单");
  }
  return L"";
}

bool settingsChosen(int code) {
  if (code >= swatchCode && code < swatchCode + 8) return swatchChosen(code - swatchCode);
  // Language 0 is Chinese and any other value English. With language 0, englishCode compares false
  // with true and is not chosen, while chineseCode compares false with false and is.
  if (code == chineseCode || code == englishCode) return (libraryState.language != 0) == (code == englishCode);
  // The stored choice is compared with the distance from keepWindowCode, so the two codes must
  // keep the order of the values of whileGameRuns, as they must for whileGameLabels above.
  if (code == keepWindowCode || code == minimiseWindowCode)
    return int(libraryState.whileGameRuns) == code - keepWindowCode;
  return false;
}

const wchar_t* detailLabel(int button) {
  switch (button) {
    case DetailBackButton: return uiText(L"退回一步");
    case DetailPictureButton: return uiText(L"导入游戏图标");
    case DetailBrowseButton: return uiText(L"浏览");
    case DetailDeleteButton: return uiText(L"删除");
  }
  // Whatever is not handled above is taken for the save button. Its label changes while there is a
  // file problem, and describeStop marks it unavailable under the same condition.
  return uiText(uiState.fileProblem != FileProblem::None ? L"你只是怕了" : L"保存修改");
}

std::wstring fieldText(HWND field) {
  if (!field) return {};
  // The length leaves out the closing null, for which GetWindowTextW needs room, hence the extra
  // character. The second resize cuts the text to what was really copied: "abc" takes a buffer of
  // four and ends as three.
  std::wstring text(size_t(GetWindowTextLengthW(field)) + 1, L'\0');
  text.resize(size_t(GetWindowTextW(field, text.data(), int(text.size()))));
  return text;
}

// The order must match detailFieldLabels, since describeStop uses one index for both the label and
// the field. The index is not checked.
HWND detailField(int i) {
  HWND fields[3] = {uiState.nameEdit, uiState.pathEdit, uiState.argsEdit};
  return fields[i];
}

// Role, name, value, description and the states of its own kind for one focus stop.
void describeStop(const FrameLayout& frame, AccessibleElement& element) {
  // The meaning of the index depends on the group: a tab, a button, a row or a settings code. The
  // caller has already set the box and the focusable state, so the cases below add state bits with
  // |= and replace the push button role only where it does not fit.
  int i = element.target.index;
  element.role = ROLE_SYSTEM_PUSHBUTTON;
  switch (element.target.group) {
    case FocusTab:
      element.role = ROLE_SYSTEM_PAGETAB;
      element.name = uiText(tabLabels[i]);
      element.state |= STATE_SYSTEM_SELECTABLE | (uiState.page == i ? STATE_SYSTEM_SELECTED : 0);
      break;
    case FocusToolbar: {
      int selected = selCount();
      element.name = uiText(toolbarLabels[i][i == SelectAllButton && selected > 0 ? 1 : 0]);
      // The same conditions as in paintToolbar, and they must change together, or the reader hears
      // a button as usable that is painted as disabled. With two of five games ticked the middle
      // button alone is unavailable.
      bool enabled[3] = {!libraryState.games.empty(), selected == 1, selected > 0};
      if (!enabled[i]) element.state |= STATE_SYSTEM_UNAVAILABLE;
      break;
    }
    case FocusLaunchButton:
      element.name = uiText(i == ManageGameButton ? L"管理游戏" : gameRunning(defaultGameIndex()) ? L"运行中" : L"启动游戏");
      break;
    case FocusStopButton: {
      const ProcessRow& row = processState.processRows[size_t(i)];
      element.name = withName(L"结束 %s", fileName(row.imagePath));
      element.description = joined({row.gameName, row.imagePath, processUsageText(row)});
      if (row.ending) element.state |= STATE_SYSTEM_UNAVAILABLE;
      break;
    }
    case FocusHeader:
      element.name = i == SortButton        ? orderLabel(libraryState.gameOrder)
                     : i == AddGameButton   ? uiText(L"添加游戏")
                     : i == FindGamesButton ? uiText(L"查找游戏")
                                            : uiText(uiState.selMode ? L"退出选择" : L"选择游戏");
      break;
    case FocusSearch:
      element.role = ROLE_SYSTEM_TEXT;
      element.name = uiText(L"搜索游戏");
      element.value = uiState.searchText;
      element.box = manageHeader(frame).searchBox;
      break;
    case FocusCard: {
      // The focus index counts the cards shown; shownGame turns it into the place in
      // libraryState.games that the name, the description and the tick all need.
      int index = shownGame(i);
      element.role = uiState.selMode ? ROLE_SYSTEM_CHECKBUTTON : ROLE_SYSTEM_LISTITEM;
      element.name = libraryState.games[size_t(index)].name;
      element.description = cardDescription(index);
      // The flags can be fewer than the games, so the size is tested before the read and a game
      // without a flag counts as not ticked.
      bool ticked = index < int(libraryState.selFlags.size()) && libraryState.selFlags[size_t(index)] != 0;
      if (uiState.selMode && ticked) element.state |= STATE_SYSTEM_CHECKED;
      break;
    }
    case FocusCardPlay:
      element.name = withName(L"启动 %s", libraryState.games[size_t(shownGame(i))].name);
      break;
    case FocusDetail:
      element.name = detailLabel(i);
      if (i == DetailSaveButton && uiState.fileProblem != FileProblem::None) element.state |= STATE_SYSTEM_UNAVAILABLE;
      break;
    case FocusDetailField:
      element.role = ROLE_SYSTEM_TEXT;
      element.name = uiText(detailFieldLabels[i]);
      element.value = fieldText(detailField(i));
      break;
    case FocusSettings:
      element.name = settingsLabel(i);
      if (i == fontBoxCode) {
        element.role = ROLE_SYSTEM_COMBOBOX;
        // With the automatic font, or no font name stored, the box reads out the name of the
        // list's first row.
        element.value = libraryState.fontIsAuto || libraryState.fontName.empty() ? fontRowName(0) : libraryState.fontName;
        element.state |= uiState.fontDrop ? STATE_SYSTEM_EXPANDED : STATE_SYSTEM_COLLAPSED;
      } else if (i < fontBoxCode) {
        // Every settings code below fontBoxCode is announced as a radio button, and those above it
        // stay push buttons. A new code has to be numbered on the side that fits its kind.
        element.role = ROLE_SYSTEM_RADIOBUTTON;
        if (settingsChosen(i)) element.state |= STATE_SYSTEM_CHECKED;
      }
      break;
    case FocusFontRow:
      element.role = ROLE_SYSTEM_LISTITEM;
      element.name = fontRowName(i);
      element.state |= STATE_SYSTEM_SELECTABLE | (isCurrentFont(i) ? STATE_SYSTEM_SELECTED : 0);
      break;
    case FocusTitle:
      element.name = uiText(helpButtonLabel);
      break;
    case FocusCredits:
      // The back button has to leave the switch here: the lines below subtract
      // CreditsWebsiteButton to get a place in creditEntries, which holds for the website buttons
      // only.
      if (i == CreditsBackButton) {
        element.name = uiText(L"退回一步");
        break;
      }
      element.role = ROLE_SYSTEM_LINK;
      element.name = std::wstring(uiText(L"官方网站")) + L" " + uiText(creditEntries[i - CreditsWebsiteButton].name);
      element.value = creditEntries[i - CreditsWebsiteButton].website;
      element.state |= STATE_SYSTEM_LINKED;
      break;
  }
}

// Cards and process rows scrolled out of their list are listed, as the keys reach them, but not shown.
bool outOfView(const FrameLayout& frame, const Box& box) {
  float top = float(frame.contentTop), bottom = float(frame.tabStripTop());
  if (uiState.page == Manage && !uiState.detailOpen) top = manageLayout(frame).listY;
  return box.h > 0 && (box.bottom() <= top || box.y >= bottom);
}

void addStatic(std::vector<AccessibleElement>& elements, int group, const std::wstring& name,
               const std::wstring& description, const Box& box) {
  // Each of these groups has a single element, so its index is 0; announceToast looks the toast up
  // by that same pair.
  elements.push_back(staticTextElement({group, 0}, name, description, box));
}

// The default game under its picture, or the note of an empty or unread list.
void addLaunchStatus(std::vector<AccessibleElement>& elements, const FrameLayout& frame) {
  LaunchColumnLayout column = launchColumnLayout(frame);
  int index = defaultGameIndex();
  if (index < 0) {
    bool unread = storedFileUnread(gamesFileName);
    addStatic(elements, ElementLaunchStatus, uiText(unread ? L"游戏列表暂时读不到，稍后自动重试" : L"暂无游戏"), L"",
              unread ? column.caption : column.nameLine);
    return;
  }
  const GameEntry& game = libraryState.games[size_t(index)];
  Box line = column.nameLine;
  // One box covers both lines, from the top of the name to the bottom of the play time: a name
  // starting at 300 and a play time ending at 350 give a height of 50.
  line.h = column.playTimeLine.bottom() - line.y;
  addStatic(elements, ElementLaunchStatus, game.name,
            joined({gamePlayTimeText(game), game.fileMissing ? uiText(L"找不到游戏文件") : L""}), line);
}

void actOnElement(const FocusTarget& target) {
  // The title buttons are no focus stops, so their group is handled before the target goes on to
  // actOnFocus.
  if (target.group == ElementTitleButton) return titleButtonAction(target.index);
  actOnFocus(target);
}

void takeFocus(const FocusTarget& target) {
  focusElement(target);
  // Without this flag paintKeyboardFocus draws no ring, and focus moved by a reader would not be
  // seen until a key was used.
  uiState.focusShown = true;
}

std::vector<AccessibleElement> currentElements() { return windowElements(currentFrame()); }

}  // namespace

std::vector<AccessibleElement> windowElements(const FrameLayout& frame) {
  std::vector<AccessibleElement> elements;
  for (const FocusStop& stop : windowFocusOrder(frame)) {
    AccessibleElement element;
    element.target = stop.target;
    element.box = stop.box;
    element.state = STATE_SYSTEM_FOCUSABLE;
    describeStop(frame, element);
    if (stop.target == uiState.focus) element.state |= STATE_SYSTEM_FOCUSED;
    if (outOfView(frame, element.box)) element.state |= STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN;
    elements.push_back(element);
  }
  // These two get no focusable state, as Tab does not stop at them. The button value is also the
  // index into titleButtonNames, so minimise must be 0 and close 1.
  for (int button : {MinimizeButton, CloseButton}) {
    AccessibleElement element;
    element.target = {ElementTitleButton, button};
    element.role = ROLE_SYSTEM_PUSHBUTTON;
    element.name = uiText(titleButtonNames[button]);
    element.box = button == MinimizeButton ? frame.minimizeButton : frame.closeButton;
    elements.push_back(element);
  }
  // The texts that come and go are added last, the toast after the launch line, so that a toast
  // appearing or leaving does not shift the child ids of the elements before it.
  if (uiState.page == Launch) addLaunchStatus(elements, frame);
  if (uiState.toast.visible && !uiState.toast.text.empty()) {
    float margin = float(dpiScale(20)), height = float(dpiScale(38));
    // The box spans all the width between the margins, whereas paintToast fits the pill to its
    // text and slides it. At 96 dpi a window 400 wide gives a box 360 wide starting at 20.
    Box pill{margin, float(frame.tabStripTop() - dpiScale(16)) - height, float(frame.width) - 2 * margin, height};
    addStatic(elements, ElementToast, uiState.toast.text, L"", pill);
  }
  return elements;
}

std::wstring windowAccessibleName() {
  // An open editor comes before open credits, and both before the tab's label. The clamp keeps an
  // out-of-range page within the three labels.
  const wchar_t* page = uiState.detailOpen    ? uiText(L"编辑游戏")
                        : uiState.creditsOpen ? uiText(L"制作名单")
                                              : uiText(tabLabels[std::clamp(uiState.page, 0, 2)]);
  return std::wstring(L"Zanfu Game Launcher - ") + page;
}

const AccessibleSource mainWindowAccessible = {windowAccessibleName, ROLE_SYSTEM_CLIENT, currentElements, actOnElement,
                                               takeFocus};
