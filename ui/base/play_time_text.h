#pragma once
// What a game card says of a game's play time, in the interface's language: "已玩 12 小时 · 上次 昨天" /
// "Played 12 h · last yesterday", or "从未玩过" / "Never played".
#include <cstdint>
#include <string>

struct PlayTime;
struct GameEntry;

// Whole hours from an hour up, whole minutes from a minute up, else "under a minute"; the last end as today, yesterday, N days ago under a week,
// else its date (a date also for an end after now, when the clock was set back). nowMinute is local minutes
// since 1601, as PlayTime::lastEnded.
std::wstring playTimeText(const PlayTime& played, int64_t nowMinute);
// The text for a listed game now.
std::wstring gamePlayTimeText(const GameEntry& game);
