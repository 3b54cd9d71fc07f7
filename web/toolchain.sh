# Sourced by the web scripts: makes Debian's Emscripten usable.
if ! command -v emcc > /dev/null; then
  echo "The web build needs Debian's emscripten package" >&2
  exit 1
fi
# emcc runs acorn from Debian's nodejs module folder, which node does not search by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# CMake with Emscripten's toolchain. Configure checks that run a test program run it under
# node, which needs --no-experimental-fetch for Emscripten's output (emcmake's own choice of
# flags makes node refuse to start, and the checks fail).
web_cmake() {
  cmake -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" "$@"
}
