# Shared by the browser build's scripts: the Debian packages it needs and the environment
# Debian's emscripten runs in.
source "$MARUBEL_ROOT/scripts/common.sh"

# emscripten and the Debian source packages of the libraries; chromium and Node's packages for
# the browser tests.
MARUBEL_WEB_PACKAGES=(emscripten dpkg-dev chromium)

# Emscripten's JavaScript optimiser loads acorn from Debian's shared Node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
