# Sourced by scripts/web: the browser build's libraries (scripts/web-deps.sh) are built once
# into a cache outside the checkout, in a folder named for everything that goes into them, and
# reused by every later build, of this checkout or any other.

WEB_CACHE_ROOT="${XDG_CACHE_HOME:-$HOME/.cache}/velmora-web"
WEB_RECIPE="$REPO/scripts/web-deps.sh"
WEB_SOURCES="$REPO/scripts/web-sources.txt"
WEB_STEPS=(zlib libpng freetype sdl sdl_ttf box2d sqlite fonts)

# The cache folder's name: the compiler's version and a digest of the sources, the font
# package and this recipe.
web_deps_key() {
    local emscripten fonts digest
    emscripten=$(emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p')
    fonts=$(dpkg-query -W -f='${Version}' fonts-dejavu-core)
    digest=$(cat "$WEB_SOURCES" "$WEB_RECIPE" <(echo "$fonts") | sha256sum | cut -c1-16)
    echo "emscripten-$emscripten-$digest"
}

# Adds deb-src lines for the suites the machine installs from, once.
web_enable_sources() {
    local list=/etc/apt/sources.list.d/velmora-web-src.sources
    [ -f "$list" ] && return
    echo "Adding Debian source entries: $list"
    sed -n '/^Types: deb$/,/^$/p' /etc/apt/sources.list.d/debian.sources |
        sed 's/^Types: deb$/Types: deb-src/' | as_root tee "$list" >/dev/null
    as_root apt-get update
}

# Caches no build has used for a month, and work folders of builds that failed a day ago.
web_prune_cache() {
    local folder
    for folder in "$WEB_CACHE_ROOT"/emscripten-* "$WEB_CACHE_ROOT"/build.*; do
        [ -d "$folder" ] || continue
        if [ -f "$folder/complete" ]; then
            [ -n "$(find "$folder/complete" -mtime +30)" ] && rm -rf "$folder"
        elif [[ "$folder" == */build.* ]] && [ -n "$(find "$folder" -maxdepth 0 -mtime +1)" ]; then
            rm -rf "$folder"
        fi
    done
    return 0
}

# Builds what is missing from the cache; sets WEB_DEPS to the folder that holds it all
# (include/, lib/, fonts/).
web_deps() {
    WEB_DEPS="$WEB_CACHE_ROOT/$(web_deps_key)"
    if [ -f "$WEB_DEPS/complete" ]; then
        touch "$WEB_DEPS/complete" # in use: kept from pruning
        web_prune_cache
        return
    fi
    mkdir -p "$WEB_CACHE_ROOT"
    exec 9>"$WEB_CACHE_ROOT/lock"
    flock 9 # another build of the same cache finishes first
    if [ ! -f "$WEB_DEPS/complete" ]; then
        web_enable_sources
        local work start=$SECONDS step
        work=$(mktemp -d "$WEB_CACHE_ROOT/build.XXXXXX")
        PREFIX="$work/prefix"
        mkdir -p "$PREFIX/include" "$PREFIX/lib"
        for step in "${WEB_STEPS[@]}"; do
            echo "Building the browser dependencies: $step"
            mkdir "$work/$step"
            # A process of its own, so that any failing command stops the step.
            if ! PREFIX="$PREFIX" REPO="$REPO" bash -euo pipefail -c \
                'source "$1"; cd "$2"; "web_build_$3"' _ "$WEB_RECIPE" "$work/$step" "$step" \
                >"$work/$step.log" 2>&1; then
                tail -n 40 "$work/$step.log" >&2
                echo "web: building $step failed; its log is $work/$step.log" >&2
                return 1
            fi
        done
        rm -rf "$WEB_DEPS"
        mv "$PREFIX" "$WEB_DEPS"
        rm -rf "$work"
        date >"$WEB_DEPS/complete"
        echo "Browser dependencies built in $((SECONDS - start)) s: $WEB_DEPS"
    fi
    exec 9>&-
}
