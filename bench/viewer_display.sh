# Sourced by the viewer's benchmarks: a home of their own, prose pages and an X server.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
viewer=$root/build/bin/QXViewer

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/pub"
chmod 700 "$XDG_RUNTIME_DIR"

# Writes `$work/pub/pageN.htm` for N from 1 to `$1` and `$work/pub/$2.pub`, titled `$2`, that lists
# them. Each page holds about 30 KB of prose with headings and a list.
write_publication() {
    local pages=$1 name=$2 page paragraph i
    local sentence="The evening sky turns from blue to violet, and one by one the brighter stars come out"
    for ((page = 1; page <= pages; ++page)); do
        {
            printf '<HTML><HEAD><TITLE>Page %d</TITLE></HEAD><BODY>\r\n<H1>Page %d</H1>\r\n' \
                "$page" "$page"
            for ((paragraph = 0; paragraph < 40; ++paragraph)); do
                printf '<P>'
                for ((i = 0; i < 8; ++i)); do printf '%s, <B>%d</B>. ' "$sentence" "$i"; done
                printf '\r\n'
                ((paragraph % 10)) || printf '<UL><LI>one<LI>two<LI>three</UL>\r\n'
            done
            printf '</BODY></HTML>\r\n'
        } >"$work/pub/page$page.htm"
    done
    {
        printf '[NAME]\r\n%s\r\n[INTERVAL]\r\n0\r\n[PAGES]\r\n' "$name"
        for ((page = 1; page <= pages; ++page)); do printf 'page%d.htm\r\n' "$page"; done
    } >"$work/pub/$name.pub"
}

# An Xvfb of its own, and a window manager where there is one.
start_display() {
    local display=:$((200 + RANDOM % 300))
    Xvfb "$display" -screen 0 "$1" -nolisten tcp >/dev/null 2>&1 &
    export DISPLAY=$display
    until xdpyinfo >/dev/null 2>&1; do sleep 0.1; done
    if command -v openbox >/dev/null; then openbox >/dev/null 2>&1 & fi
}
