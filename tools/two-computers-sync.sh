#!/usr/bin/env bash
# One diary on two computers, for real: two Syncthing instances on 127.0.0.1 keep two
# folders the same, and velkdiary changes the diary in both at once (the command line,
# as a script or a second user would). Syncthing then leaves a conflict copy on one side;
# each side merges the conflict copies it finds (velkdiary --merge) and moves them out of
# the folder, as the window does. Once the folders settle, both diaries must hold every
# entry written on either, and an entry changed on both must hold both texts.
#
#   tools/two-computers-sync.sh [path/to/velkdiary]     (default: build/app/velkdiary)
#
# Needs the Debian packages syncthing and curl (scripts/install-deps installs them). Exit 0
# when both copies hold everything, 1 otherwise, 77 when Syncthing is not installed (make
# test counts that as skipped); it gives up after TIMEOUT seconds (default 110).
set -euo pipefail
command -v syncthing >/dev/null && command -v curl >/dev/null || { echo "syncthing or curl is not installed"; exit 77; }

velkdiary=$(realpath "${1:-$(dirname "$0")/../build/app/velkdiary}")
timeout=${TIMEOUT:-110}
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The program's own settings go to a throwaway home; nothing runs on a display.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"; mkdir -m 700 "$XDG_RUNTIME_DIR"

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }

declare -A id port gui key
for side in a b; do
  mkdir -p "$work/$side/folder" "$work/$side/set-aside"
  syncthing generate --home="$work/$side/st" --no-default-folder >/dev/null 2>&1
  id[$side]=$(syncthing serve --home="$work/$side/st" --device-id)
  port[$side]=$(free_port)
  gui[$side]=$(free_port)
  key[$side]=key-$side-$RANDOM$RANDOM
done

# maxConflicts is spelled out: a folder written into config.xml by hand without it gets 0,
# and with 0 Syncthing puts one computer's version over the other's and keeps no conflict
# copy, so that side's words are gone before any program can merge them. Folders made in
# Syncthing's own window keep conflict copies (10 by default).
write_config() {  # side other
  local s=$1 o=$2
  cat > "$work/$s/st/config.xml" <<XML
<configuration version="36">
  <folder id="diary" label="diary" path="$work/$s/folder" type="sendreceive" rescanIntervalS="3"
          fsWatcherEnabled="true" fsWatcherDelayS="1" autoNormalize="true">
    <device id="${id[$s]}"></device>
    <device id="${id[$o]}"></device>
    <minDiskFree unit="%">0</minDiskFree>
    <maxConflicts>-1</maxConflicts>
  </folder>
  <device id="${id[$s]}" name="$s"><address>dynamic</address></device>
  <device id="${id[$o]}" name="$o"><address>tcp://127.0.0.1:${port[$o]}</address></device>
  <gui enabled="true" tls="false"><address>127.0.0.1:${gui[$s]}</address><apikey>${key[$s]}</apikey></gui>
  <options>
    <listenAddress>tcp://127.0.0.1:${port[$s]}</listenAddress>
    <globalAnnounceEnabled>false</globalAnnounceEnabled>
    <localAnnounceEnabled>false</localAnnounceEnabled>
    <relaysEnabled>false</relaysEnabled>
    <natEnabled>false</natEnabled>
    <startBrowser>false</startBrowser>
    <urAccepted>-1</urAccepted>
    <autoUpgradeIntervalH>0</autoUpgradeIntervalH>
    <crashReportingEnabled>false</crashReportingEnabled>
    <reconnectionIntervalS>1</reconnectionIntervalS>
    <minHomeDiskFree unit="%">0</minHomeDiskFree>
  </options>
</configuration>
XML
}
write_config a b
write_config b a
# The engine's rollback journal lives beside the diary only while a write runs; carried
# to the other computer it would be taken there for a journal of that diary's own.
for side in a b; do printf '*-journal\n' > "$work/$side/folder/.stignore"; done
for side in a b; do
  STNODEFAULTFOLDER=1 syncthing serve --home="$work/$side/st" --no-browser --no-restart \
    --logfile="$work/$side/syncthing.log" >/dev/null 2>&1 &
  pids+=($!)
done

start=$SECONDS
elapsed() { echo $((SECONDS - start)); }
# One dated text file as the source of an import: the words for that day.
entry() {  # side date words...
  local dir=$work/$1/src-$RANDOM$RANDOM; mkdir -p "$dir"
  printf '%s\n' "${@:3}" > "$dir/$2.txt"
  # An import that meets the file while Syncthing renames the other copy over it fails
  # without writing (the engine refuses a file moved away): it is tried again.
  until "$velkdiary" --import files "$dir" "$work/$1/folder/diary.mdb" >/dev/null 2>&1; do sleep 0.3; done
}
text_of() { "$velkdiary" --export text "$1" "$work/$2.txt" >/dev/null 2>&1 && cat "$work/$2.txt"; }
# Every conflict copy a side holds is merged into its diary and set aside.
merge_conflicts() {
  local side=$1 copy
  for copy in "$work/$side/folder"/diary.sync-conflict-*.mdb; do
    [ -e "$copy" ] || continue
    echo "[$(elapsed)s] $side merges $(basename "$copy"): $("$velkdiary" --merge "$copy" "$work/$side/folder/diary.mdb")"
    # The other side may have set the same copy aside first, and Syncthing carried that
    # away from here meanwhile: what it held is in the diary all the same.
    mv "$copy" "$work/$side/set-aside/" 2>/dev/null || true
  done
}

# The diary is made on a, and reaches b.
entry a 2026-12-01 "Written first, on a."
until [ -e "$work/b/folder/diary.mdb" ] && text_of "$work/b/folder/diary.mdb" b0 | grep -q "Written first"; do
  [ "$(elapsed)" -lt "$timeout" ] || { echo "the diary never reached b"; exit 1; }
  sleep 1
done
echo "[$(elapsed)s] the diary is on both"

# Both change it while they cannot reach each other (each side pauses the other, as a
# laptop away from home): a new entry on each, and the same entry on both. Once they
# meet again, Syncthing keeps one version and leaves the other as a conflict copy.
pause() {  # side other true|false
  curl -fsS -X PATCH -H "X-API-Key: ${key[$1]}" -d "{\"paused\": $3}" \
    "http://127.0.0.1:${gui[$1]}/rest/config/devices/${id[$2]}" >/dev/null
}
pause a b true; pause b a true
sleep 2
entry a 2026-12-02 "Only on a."; entry a 2026-12-01 "Added on a."
entry b 2026-12-03 "Only on b."; entry b 2026-12-01 "Added on b."
sleep 6  # each side's Syncthing notices its own change
pause a b false; pause b a false

expected=("Written first, on a." "Only on a." "Only on b." "Added on a." "Added on b.")
settled=0
while [ "$(elapsed)" -lt "$timeout" ]; do
  sleep 2
  merge_conflicts a
  merge_conflicts b
  ta=$(text_of "$work/a/folder/diary.mdb" ta || true)
  tb=$(text_of "$work/b/folder/diary.mdb" tb || true)
  complete=1
  for words in "${expected[@]}"; do
    grep -qF "$words" <<<"$ta" && grep -qF "$words" <<<"$tb" || complete=0
  done
  conflicts=$(ls "$work"/[ab]/folder/ | grep -c sync-conflict || true)
  if [ "$complete" = 1 ] && [ "$ta" = "$tb" ] && [ "$conflicts" = 0 ]; then
    settled=$((settled + 1))
    [ "$settled" -ge 3 ] && { echo "[$(elapsed)s] both diaries hold every entry"; exit 0; }
  else
    settled=0
  fi
done
echo "not settled after ${timeout}s"
echo "--- a:"; echo "$ta"; echo "--- b:"; echo "$tb"
ls -la "$work/a/folder" "$work/b/folder"
exit 1
