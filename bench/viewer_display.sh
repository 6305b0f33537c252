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

# An Xvfb of its own, on a display that it chooses, and a window manager where there is one. Stops
# the benchmark with Xvfb's own message when the server does not start.
start_display() {
    local ready=$work/display log=$work/xvfb.log number tries
    if ! command -v Xvfb >/dev/null; then
        echo "The benchmark needs Xvfb." >&2
        exit 1
    fi
    # Xvfb writes its display's number, and a line end, once it takes connections.
    : >"$ready"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$ready" >"$log" 2>&1 &
    local server=$!
    for ((tries = 0; tries < 200; ++tries)); do
        if read -r number <"$ready"; then
            export DISPLAY=:$number
            if command -v openbox >/dev/null; then openbox >/dev/null 2>&1 & fi
            return 0
        fi
        if ! kill -0 "$server" 2>/dev/null; then
            # Its own words are the lines of its errors, after the usage that it may print first.
            echo "Xvfb did not start: $(sed -n 's/^(EE) \(..*\)/\1/p' "$log" | paste -sd ' ')" >&2
            exit 1
        fi
        sleep 0.1
    done
    echo "Xvfb did not take connections within 20 seconds." >&2
    exit 1
}
