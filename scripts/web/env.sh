# Shared by the browser build's scripts: the Debian packages it needs and the environment
# Debian's emscripten runs in.
source "$MARUBEL_ROOT/scripts/common.sh"

# emscripten and the Debian source packages of the libraries, pngquant for the pictures of the
# download, chromium for the browser tests.
MARUBEL_WEB_PACKAGES=(emscripten dpkg-dev pngquant chromium)
# Node and npm may come from another source than Debian's (one that bundles npm): only a missing
# command is installed.
command -v node >/dev/null || MARUBEL_WEB_PACKAGES+=(nodejs)
command -v npm >/dev/null || MARUBEL_WEB_PACKAGES+=(npm)

# Emscripten's JavaScript optimiser loads acorn from Debian's shared Node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
