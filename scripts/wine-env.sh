# Shared by the run, test, bench and fuzz scripts: the Wine variables, the packages and the build, a private X
# display and a Wine prefix. Source it; only zgl_private_session sets a trap.

zgl_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
zgl_build_dir=$zgl_root/build

export WINEDEBUG=-all
# No desktop menu entries, and no Mono or Gecko download prompts when a prefix is made.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"

zgl_build() {
  "$zgl_root/scripts/build.sh"
}

# zgl_prepare TARGET [quiet]: installs what TARGET (setup.sh's argument) needs and builds; quiet keeps the
# build's lines out of the script's output.
zgl_prepare() {
  "$zgl_root/scripts/setup.sh" "$1"
  if [[ ${2:-} == quiet ]]; then zgl_build >/dev/null; else zgl_build; fi
}

# zgl_private_session PREFIX: a private display and a Wine session in PREFIX, both ended when the script exits.
zgl_private_session() {
  export WINEPREFIX=$1
  trap 'zgl_stop_wine; zgl_stop_display' EXIT
  zgl_start_display
  zgl_start_wine
}

# The session the tests, benchmarks and fuzzing run in: the build's own prefix, no crash dialog (a crash ends
# the program at once instead of waiting in winedbg), and a pinned locale, since the stored language follows
# the user's locale when settings.txt has none.
zgl_test_session() {
  # The tests share this prefix and its data folder, and clear each other's files: a second run in the same
  # checkout waits for the first to end instead of running beside it.
  exec {zgl_session_lock}>"$zgl_build_dir/test-session.lock"
  if ! flock -n "$zgl_session_lock"; then
    echo "waiting for the other test run in $zgl_build_dir" >&2
    flock "$zgl_session_lock"
  fi
  export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winedbg.exe=d"
  export LC_ALL=C.UTF-8
  zgl_private_session "$zgl_build_dir/wineprefix"
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
}

# Starts Xvfb on a free display number and exports DISPLAY.
zgl_start_display() {
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  zgl_xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s $number_file ]] && break
    sleep 0.05
  done
  if [[ ! -s $number_file ]]; then
    echo "could not start Xvfb" >&2
    rm -f "$number_file"
    return 1
  fi
  export DISPLAY=:$(head -n 1 "$number_file")
  rm -f "$number_file"
}

zgl_stop_display() {
  [[ -n ${zgl_xvfb_pid:-} ]] && kill "$zgl_xvfb_pid" 2>/dev/null && wait "$zgl_xvfb_pid" 2>/dev/null
  zgl_xvfb_pid=
}

# Makes the prefix in $WINEPREFIX on first use and keeps one Wine server running in it.
zgl_start_wine() {
  if [[ ! -f $WINEPREFIX/system.reg ]]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wineserver -w
  fi
  zgl_isolate_prefix
  wineserver -p
  # The first program of a Wine session starts the session's background processes, which keep that
  # program's standard handles open. Start them here, so they hold no pipe that ctest waits on.
  wine rundll32.exe </dev/null >/dev/null 2>&1 || true
}

# A new prefix links Desktop, Documents and the like to the user's home. Crash logs and test files must stay
# inside the prefix, so each such link becomes a folder of the prefix's own.
zgl_isolate_prefix() {
  local link
  for link in "$WINEPREFIX"/drive_c/users/*/*; do
    if [[ -L $link ]]; then
      rm "$link"
      mkdir -p "$link"
    fi
  done
}

zgl_stop_wine() {
  wineserver -k 2>/dev/null || true
}
