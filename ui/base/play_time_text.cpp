#include "ui/base/play_time_text.h"

#include "draw/ui_text.h"
#include "library/library_state.h"
#include "library/play_time.h"
#include "library/playtime_file.h"

namespace {

constexpr int64_t minutesPerDay = 24 * 60;

// The table translates words, not sentences: numbers go between the translated words.
std::wstring amountText(uint64_t seconds) {
  // "0 min" would read as nothing played, after a game that did run.
  if (seconds < 60) return std::wstring(uiText(L"已玩")) + L" " + uiText(L"不到 1 分钟");
  bool hours = seconds >= 3600;
  return std::wstring(uiText(L"已玩")) + L" " + std::to_wstring(hours ? seconds / 3600 : seconds / 60) + L" " +
         uiText(hours ? L"小时" : L"分钟");
}

std::wstring whenText(int64_t lastEnded, int64_t nowMinute) {
  int64_t days = nowMinute / minutesPerDay - lastEnded / minutesPerDay;
  if (days == 0) return uiText(L"今天");
  if (days == 1) return uiText(L"昨天");
  if (days > 1 && days < 7) return std::to_wstring(days) + L" " + uiText(L"天前");
  return localMinuteText(lastEnded).substr(0, 10);
}

}  // namespace

std::wstring playTimeText(const PlayTime& played, int64_t nowMinute) {
  if (played.lastEnded <= 0) return uiText(L"从未玩过");
  return amountText(played.seconds) + L" · " + uiText(L"上次") + L" " + whenText(played.lastEnded, nowMinute);
}

std::wstring gamePlayTimeText(const GameEntry& game) { return playTimeText(playTimeOf(game.path), localMinuteNow()); }
