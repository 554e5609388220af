# How the browser build's libraries are made (scripts/web-cache.sh runs each web_build_* step
# in a process of its own, in an empty folder, with PREFIX the folder to install into): the
# game's libraries compiled with Emscripten from Debian's source packages
# (scripts/web-sources.txt), and the two font faces cut down to the characters the game writes.
# Any change here names a new cache folder, so the libraries are built again.

WEB_SOURCES="$REPO/scripts/web-sources.txt"
# Latin-1, typographic quotes and dashes, bullet, ellipsis, euro, arrows, minus.
WEB_FONT_CHARACTERS="U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201D,U+2022,U+2026,U+20AC,U+2190-2193,U+2212"
WEB_FONT_DIR=/usr/share/fonts/truetype/dejavu
WEB_FONTS=(DejaVuSans.ttf DejaVuSans-Bold.ttf)
# Only what the game's settings store asks of SQLite (its checks read pragma_table_info, a
# virtual table); the parser is generated without the rest.
WEB_SQLITE_FLAGS="-DSQLITE_THREADSAFE=0 -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_DQS=0
 -DSQLITE_LIKE_DOESNT_MATCH_BLOBS -DSQLITE_MAX_EXPR_DEPTH=0 -DSQLITE_OMIT_ALTERTABLE
 -DSQLITE_OMIT_ANALYZE -DSQLITE_OMIT_AUTHORIZATION -DSQLITE_OMIT_COMPLETE
 -DSQLITE_OMIT_DATETIME_FUNCS -DSQLITE_OMIT_DECLTYPE -DSQLITE_OMIT_DEPRECATED
 -DSQLITE_OMIT_EXPLAIN -DSQLITE_OMIT_FOREIGN_KEY -DSQLITE_OMIT_GET_TABLE -DSQLITE_OMIT_INCRBLOB
 -DSQLITE_OMIT_INTROSPECTION_PRAGMAS -DSQLITE_OMIT_JSON -DSQLITE_OMIT_LOAD_EXTENSION
 -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_REINDEX -DSQLITE_OMIT_SHARED_CACHE
 -DSQLITE_OMIT_TCL_VARIABLE -DSQLITE_OMIT_TRACE -DSQLITE_OMIT_TRIGGER -DSQLITE_OMIT_UTF16
 -DSQLITE_OMIT_VIEW -DSQLITE_OMIT_WINDOWFUNC"
# FreeType: the TrueType driver, its tables and the anti-aliasing rasterizer, with the
# auto-hinter; no PostScript, bitmap, colour, SVG or variable-font support.
WEB_FREETYPE_MODULES="FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )"
WEB_FREETYPE_OFF=(FT_CONFIG_OPTION_USE_LZW FT_CONFIG_OPTION_USE_ZLIB FT_CONFIG_OPTION_POSTSCRIPT_NAMES
    FT_CONFIG_OPTION_ADOBE_GLYPH_LIST FT_CONFIG_OPTION_INCREMENTAL TT_CONFIG_OPTION_EMBEDDED_BITMAPS
    TT_CONFIG_OPTION_COLOR_LAYERS TT_CONFIG_OPTION_GX_VAR_SUPPORT TT_CONFIG_OPTION_BDF
    AF_CONFIG_OPTION_CJK AF_CONFIG_OPTION_INDIC)
WEB_SDL_OFF=(SDL_SHARED SDL_TEST SDL_AUDIO SDL_HAPTIC SDL_SENSOR SDL_POWER SDL_HIDAPI SDL_THREADS
    SDL_PTHREADS SDL_OPENGL SDL_OFFSCREEN SDL_DISKAUDIO SDL_DUMMYAUDIO SDL_CCACHE)

# The source version pinned for PACKAGE.
web_source_version() {
    sed -n "s/^$1=//p" "$WEB_SOURCES"
}

# Unpacks PACKAGE at its pinned version, Debian's patches applied, into the current (empty)
# folder and prints the folder it made.
web_fetch() {
    apt-get source "$1=$(web_source_version "$1")" >&2
    find . -maxdepth 1 -mindepth 1 -type d -name "$1-*"
}

web_cmake() {
    local source="$1" build="$2"
    shift 2
    emcmake cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" "$@"
    cmake --build "$build" --parallel "$(nproc)"
    cmake --install "$build"
}

web_build_zlib() {
    local source
    source=$(web_fetch zlib)
    (cd "$source" && CFLAGS="-Os" emconfigure ./configure --static --prefix="$PREFIX" &&
        emmake make -j"$(nproc)" libz.a && emmake make install)
}

web_build_libpng() {
    local source
    source=$(web_fetch libpng1.6)
    web_cmake "$source" libpng-build -DCMAKE_C_FLAGS_RELEASE="-Os -DNDEBUG" -DPNG_SHARED=OFF \
        -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
        -DZLIB_INCLUDE_DIR="$PREFIX/include" -DZLIB_LIBRARY="$PREFIX/lib/libz.a" \
        -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_FILES=ON
}

web_build_freetype() {
    local source option options="$PWD/ftoption.h"
    source=$(web_fetch freetype)
    echo "$WEB_FREETYPE_MODULES" >"$source/include/freetype/config/ftmodule.h"
    cp "$source/include/freetype/config/ftoption.h" "$options"
    for option in "${WEB_FREETYPE_OFF[@]}"; do
        grep -q "^#define $option\$" "$options" || { echo "freetype: no option $option" >&2; return 1; }
        sed -i "s|^#define $option\$|/* #undef $option */|" "$options"
    done
    cp "$options" "$source/include/freetype/config/ftoption.h"
    web_cmake "$source" freetype-build -DCMAKE_C_FLAGS_RELEASE="-Os -DNDEBUG" \
        -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE \
        -DFT_DISABLE_PNG=TRUE -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE
}

web_build_sdl() {
    local source option flags=()
    source=$(web_fetch libsdl2)
    for option in "${WEB_SDL_OFF[@]}"; do
        flags+=("-D$option=OFF")
    done
    web_cmake "$source" sdl-build -DSDL_STATIC=ON -DSDL2_DISABLE_SDL2MAIN=ON "${flags[@]}"
}

# SDL2_ttf is one C file; its build would look for vendored libraries and harfbuzz.
web_build_sdl_ttf() {
    local source
    source=$(web_fetch libsdl2-ttf)
    emcc -Os -DNDEBUG -c "$source/SDL_ttf.c" -I"$PREFIX/include/SDL2" \
        -I"$PREFIX/include/freetype2" -o SDL_ttf.o
    emar rcs "$PREFIX/lib/libSDL2_ttf.a" SDL_ttf.o
    cp "$source/SDL_ttf.h" "$PREFIX/include/SDL2/"
}

web_build_box2d() {
    local source
    source=$(web_fetch box2d)
    web_cmake "$source" box2d-build -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
        -DBOX2D_BUILD_DOCS=OFF -DBUILD_SHARED_LIBS=OFF
}

# The amalgamation is generated by the host's build (it runs tclsh and lemon), with the same
# omissions the browser build compiles with.
web_build_sqlite() {
    local source
    source=$(web_fetch sqlite3)
    (cd "$source" && ./configure && make -j"$(nproc)" sqlite3.c OPTS="${WEB_SQLITE_FLAGS//$'\n'/ }")
    # Without ALTER TABLE its helpers are declared, never reached, and clang says so.
    # shellcheck disable=SC2086
    emcc -Os -DNDEBUG -Wno-undefined-internal $WEB_SQLITE_FLAGS -c "$source/sqlite3.c" -o sqlite3.o
    emar rcs "$PREFIX/lib/libsqlite3.a" sqlite3.o
    cp "$source/sqlite3.h" "$PREFIX/include/"
}

web_build_fonts() {
    local font
    mkdir -p "$PREFIX/fonts"
    for font in "${WEB_FONTS[@]}"; do
        pyftsubset "$WEB_FONT_DIR/$font" --unicodes="$WEB_FONT_CHARACTERS" \
            --output-file="$PREFIX/fonts/$font"
    done
}
