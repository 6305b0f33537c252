#!/usr/bin/env bash
# The road of one publication with the real programs, as a user takes it: `setup` installs the kit,
# a kit with a damaged file fails to install over it, a re-install killed midway is put back by the
# next setup, the installed editor writes a page, makes a publication and copies its files, the
# distribution's setup.exe installs it, and the viewer started from its menu entry turns pages,
# follows a link and searches.
#
#   road.sh BUILD_FOLDER
#
# It starts an X server of its own, works in a temporary home folder and waits on what can be seen
# (window titles, focus, files), never for a fixed time. With ROAD_SCREENSHOTS=FOLDER it keeps a
# picture of the screen at each step.
set -euo pipefail

build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
temporary=$(mktemp -d)
timeout=60
started=()
step_number=0

# The programs end before their X server.
stop_programs() {
    local index pid
    for ((index = ${#started[@]} - 1; index >= 0; index--)); do
        pid=${started[index]}
        kill "$pid" 2>/dev/null || true
        while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
    done
    rm -rf "$temporary"
}
trap stop_programs EXIT
trap 'exit 1' INT TERM

windows() {
    local window
    for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        xdotool getwindowname "$window" 2>/dev/null || true
    done
}

fail() {
    echo "road: $*" >&2
    echo "road: the visible windows are:" >&2
    windows | sed 's/^/    /' >&2
    screenshot failure
    exit 1
}

# wait_until WHAT COMMAND...: runs COMMAND until it succeeds, for at most $timeout seconds.
wait_until() {
    local what=$1 deadline=$((SECONDS + timeout))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "gave up waiting for $what"
        sleep 0.05
    done
}

step() {
    step_number=$((step_number + 1))
    echo "road: $step_number. $*"
}

screenshot() {
    [[ -n ${ROAD_SCREENSHOTS:-} ]] || return 0
    mkdir -p "$ROAD_SCREENSHOTS"
    import -window root "$ROAD_SCREENSHOTS/$(printf %02d "$step_number")-$1.png"
}

# The id of a visible window whose whole title matches the extended expression.
window_named() {
    xdotool search --onlyvisible --name "^($1)\$" 2>/dev/null | head -1 | grep .
}
has_window() { window_named "$1"; }
closed() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

# window_id TITLE: the id of that window, which must be there. A search can miss a window while
# another one closes, so it is asked until it finds it.
window_id() {
    local id deadline=$((SECONDS + timeout))
    until id=$(window_named "$1"); do
        ((SECONDS < deadline)) || fail "gave up waiting for the window \"$1\""
        sleep 0.05
    done
    echo "$id"
}
focused_is() { [[ $(xdotool getwindowfocus getwindowname 2>/dev/null) =~ ^($1)$ ]]; }

# focus_then TITLE: waits until that window has the keyboard.
focus_then() {
    wait_until "the window \"$1\"" has_window "$1"
    wait_until "the focus on \"$1\"" focused_is "$1"
}

# keep_program TITLE: ends the program of that window with the road.
keep_program() {
    local window
    window=$(window_id "$1")
    started+=("$(xdotool getwindowpid "$window")")
}

# popup_at PID X Y: a menu of that program covers that point of the screen.
popup_at() {
    local window
    for window in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        xwininfo -id "$window" | awk -v x="$2" -v y="$3" '
            /Absolute upper-left X/ { left = $NF } /Absolute upper-left Y/ { top = $NF }
            /Width:/ { width = $NF } /Height:/ { height = $NF }
            /Override Redirect State: yes/ { popup = 1 }
            END { exit !(popup && x >= left && x < left + width && y >= top && y < top + height) }
        ' && return 0
    done
    return 1
}
no_popup_at() { ! popup_at "$@"; }

# menu PID TITLE_X ITEM_Y: opens the menu of the main window at that point and takes its item.
menu() {
    xdotool mousemove "$2" 27 click 1
    wait_until "the menu" popup_at "$1" "$2" "$3"
    xdotool mousemove "$2" "$3" click 1
    # Away from the tool bar, whose tips would look like menus.
    xdotool mousemove 1270 890
    wait_until "the menu to close" no_popup_at "$1" "$2" "$3"
}

# The place of a window on the screen.
place_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { print x, $NF }'
}

# click_in TITLE X Y: clicks at that point of the window's client area, once the window stands
# still: a window that has just opened may still be placed by the window manager or by itself.
click_in() {
    local window place before= left top
    window=$(window_id "$1")
    while place=$(place_of "$window") && [[ $place != "$before" ]]; do
        before=$place
        sleep 0.2
    done
    read -r left top <<<"$place"
    xdotool mousemove $((left + $2)) $((top + $3)) click 1
}

# choose_file DIALOG PATH: names the file in the file dialog of that title.
choose_file() {
    local dialog
    focus_then "$1"
    dialog=$(window_id "$1")
    xdotool type --delay 1 "$2"
    xdotool key Return
    wait_until "the dialog \"$1\" to close" closed "$dialog"
}

# agree_to_reinstall: presses Setup's button and answers Yes to the question whether to install over
# the kit that is there; `question` is that question's window.
agree_to_reinstall() {
    focus_then Setup
    xdotool key Return
    focus_then Warning
    question=$(window_id Warning)
    xdotool key alt+y
}

menu_entry() {
    grep -lx "Name=$1" "$HOME"/.local/share/applications/*.desktop
}

# launch ENTRY: starts the program of a menu entry as the desktop does.
launch() {
    desktop-file-validate "$1" >"$temporary/validation" ||
        fail "$1 is not a valid menu entry: $(<"$temporary/validation")"
    (cd / && gio launch "$1")
}

process_ended() { ! kill -0 "$1"; }
file_exists() { [[ -f $1 ]]; }
executable() { [[ -x $1 ]]; }
pub_holds() { grep -q "$1" "$2"; }

# The display and the desktop.
export HOME=$temporary/home XDG_RUNTIME_DIR=$temporary/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$temporary/display" \
    >"$temporary/xvfb.log" 2>&1 &
started+=($!)
display_chosen() { [[ -s $temporary/display ]]; }
wait_until "the X server" display_chosen
DISPLAY=:$(<"$temporary/display")
export DISPLAY
openbox --sm-disable >"$temporary/openbox.log" 2>&1 &
started+=($!)
window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_until "the window manager" window_manager_runs

step "setup installs the kit"
(cd "$temporary" && exec "$build/kit/setup") &
kit_setup=$!
started+=("$kit_setup")
focus_then Setup
screenshot kit-setup
xdotool key Return
wait_until "the editor's menu entry" menu_entry "Scribant HTML"
screenshot kit-installed
xdotool key Escape
wait_until "setup to end" process_ended "$kit_setup"
wait "$kit_setup" || fail "setup ended with status $?"
for file in QX_HTML1 QXViewer.exe Ilib31ht.dll HELP.HLP; do
    cmp "$build/packaging/$file" "$HOME/scribant/$file" || fail "$file was not installed whole"
done
executable "$HOME/scribant/QX_HTML1" || fail "the editor is not executable"

step "a kit with a damaged file fails and leaves the installed one whole"
damaged_kit=$temporary/damaged-kit
cp -r "$build/kit" "$damaged_kit"
printf 'XZDD\210\360\047\063A\000\020\000\000\000damaged' >"$damaged_kit/QX_HTML_"
entries_before=$(ls "$HOME"/.local/share/applications)
(cd "$temporary" && exec "$damaged_kit/setup") &
damaged_setup=$!
started+=("$damaged_setup")
agree_to_reinstall
wait_until "the question to close" closed "$question"
focus_then Warning
screenshot damaged-kit
xdotool key Return
focus_then Setup
screenshot damaged-kit-refused
xdotool key Escape
wait_until "the damaged kit's setup to end" process_ended "$damaged_setup"
cmp "$build/packaging/QX_HTML1" "$HOME/scribant/QX_HTML1" || fail "the installed editor was damaged"
[[ $(ls "$HOME"/.local/share/applications) == "$entries_before" ]] ||
    fail "the failed installation changed the menu"

step "a re-install killed as it puts its files in place is put back by the next setup"
if strace -o /dev/null true 2>/dev/null; then
    (cd "$temporary" && exec strace -f -o /dev/null -e trace=rename \
        -e inject=rename:signal=SIGKILL:when=2 "$build/kit/setup") &
    killed_setup=$!
    started+=("$killed_setup")
    agree_to_reinstall
    wait "$killed_setup" 2>/dev/null || true
    [[ -n $(find "$HOME" -name '.scribant-*') ]] || fail "the killed setup left no record"
    (cd "$temporary" && exec "$build/kit/setup") &
    next_setup=$!
    started+=("$next_setup")
    focus_then Setup
    screenshot killed-kit-put-back
    xdotool key Escape
    wait_until "the next setup to end" process_ended "$next_setup"
    leftovers=$(find "$HOME" -name '.scribant-*')
    [[ -z $leftovers ]] || fail "the next setup left $leftovers"
    for file in QX_HTML1 QXViewer.exe Ilib31ht.dll HELP.HLP; do
        cmp "$build/packaging/$file" "$HOME/scribant/$file" || fail "$file is not whole"
    done
    [[ $(ls "$HOME"/.local/share/applications) == "$entries_before" ]] ||
        fail "the killed setup changed the menu"
else
    echo "road: strace cannot trace a program here, so no setup is killed"
fi

step "the installed editor writes a page"
road=$HOME/road
mkdir -p "$road"
cp "$here/door.png" "$road"
printf '<HTML><HEAD><TITLE>Road Two</TITLE></HEAD><BODY>\r\n<P>The second page mentions zanzibar once.</P>\r\n</BODY></HTML>\r\n' >"$road/two.htm"
printf '<HTML><HEAD><TITLE>Road Three</TITLE></HEAD><BODY>\r\n<P>The third page ends the road.</P>\r\n</BODY></HTML>\r\n' >"$road/three.htm"
launch "$(menu_entry "Scribant HTML")"
editor_title="Scribant HTML 1.3"
focus_then "$editor_title"
keep_program "$editor_title"
editor=${started[-1]}
page='<HTML><HEAD><TITLE>Road One</TITLE></HEAD><BODY><A HREF="three.htm"><IMG SRC="door.png"></A><P>The first page of the road.</P></BODY></HTML>'
xdotool key ctrl+n
# Saving asks for a name once the new page's window is there; after the question the page has the
# keyboard.
xdotool key ctrl+s
focus_then "Save As"
question=$(window_id "Save As")
xdotool key Escape
wait_until "the question to close" closed "$question"
focus_then "$editor_title"
xdotool key ctrl+a
xdotool type --delay 1 "$page"
xdotool key ctrl+s
screenshot page-written
choose_file "Save As" "$road/one.htm"
wait_until "the page to be saved" file_exists "$road/one.htm"
[[ $(<"$road/one.htm") == "$page" ]] || fail "the page was saved as: $(<"$road/one.htm")"

step "the editor makes a publication"
menu "$editor" 77 48
focus_then Untitled
for article in one two three; do
    click_in Untitled 21 20
    choose_file "Add pages" "$road/$article.htm"
done
click_in Untitled 104 348
click_in Untitled 18 78
click_in Untitled 173 123
xdotool type --delay 1 "Road Book"
click_in Untitled 86 149
xdotool key ctrl+a
xdotool type 1
click_in Untitled 173 207
xdotool type --delay 1 "Road Group"
click_in Untitled 173 233
xdotool type --delay 1 "Road Book"
click_in Untitled 173 285
xdotool type --delay 1 'c:\RoadBook'
screenshot publication-options
menu "$editor" 77 92
choose_file "Save Publication" "$road/road.pub"
wait_until "the publication to be saved" file_exists "$road/road.pub"
for line in '\[FIND\].ON' 'Road Book' '\[PAGES\].one.htm.two.htm.three.htm'; do
    pub_holds "$line" <(tr -d '\r' <"$road/road.pub" | tr '\n' ' ') ||
        fail "road.pub lacks $line: $(tr '\r\n' '  ' <"$road/road.pub")"
done

step "Copy files builds the distribution"
menu "$editor" 77 138
focus_then "Input box"
xdotool key Return
focus_then Information
message=$(window_id Information)
screenshot files-copied
xdotool key Return
wait_until "the message to close" closed "$message"
executable "$road/TEMP/setup.exe" || fail "the distribution has no setup.exe"

step "the distribution's setup.exe installs the publication"
# A publication in the current folder must not keep it from installing.
(cd "$road" && exec "$road/TEMP/setup.exe") &
publication_setup=$!
started+=("$publication_setup")
wait_until "the title screen" has_window "Setup of Road Book"
focus_then Setup
screenshot publication-setup
xdotool key Return
wait_until "the viewer's menu entry" menu_entry "Road Book"
screenshot publication-installed
xdotool key Escape
wait_until "setup.exe to end" process_ended "$publication_setup"
wait "$publication_setup" || fail "setup.exe ended with status $?"
cmp "$road/TEMP/setup.exe" "$HOME/RoadBook/QXViewer.exe" || fail "the viewer was not installed"
executable "$HOME/RoadBook/QXViewer.exe" || fail "the viewer is not executable"

step "the viewer started from its menu entry shows page 1"
launch "$(menu_entry "Road Book")"
viewer_title='Road Book - \[Road (One|Two|Three)\]'
focus_then "$viewer_title"
keep_program "$viewer_title"
wait_until "page 1" has_window 'Road Book - \[Road One\]'
screenshot page-1

step "the viewer turns pages"
xdotool key ctrl+Right
wait_until "page 2" has_window 'Road Book - \[Road Two\]'
xdotool key ctrl+Left
wait_until "page 1 again" has_window 'Road Book - \[Road One\]'

step "the viewer follows a link"
click_in "$viewer_title" 300 150
wait_until "the linked page 3" has_window 'Road Book - \[Road Three\]'
screenshot link-followed

step "the viewer finds a word"
xdotool key ctrl+f
focus_then "Find Text"
click_in "Find Text" 167 34
xdotool type --delay 1 zanzibar
xdotool key Return
wait_until "the page with the word" has_window 'Road Book - \[Road Two\]'
screenshot word-found

echo "road: passed in $SECONDS seconds"
