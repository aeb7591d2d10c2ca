# What `cmake --install` puts where, and the Debian package that cpack makes of it.
#
# The terminal looks for its sounds and its light probe in ../share/vesk beside the folder it runs from,
# so the tree keeps that shape under any prefix and holds no path of the machine that built it.
# The development tools are a component of their own, installed only when asked for by name:
#   cmake --install build --component tools

install(TARGETS vesk RUNTIME DESTINATION bin COMPONENT terminal)
install(DIRECTORY ${PROJECT_BINARY_DIR}/share/vesk DESTINATION share COMPONENT terminal)
install(TARGETS vesk-house vesk-drive vesk-bench vesk-studio RUNTIME DESTINATION bin COMPONENT tools
    EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME vesk)
set(CPACK_PACKAGE_VENDOR Vesk)
set(CPACK_PACKAGE_CONTACT "Vesk support <support@vesk.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Touch terminal of a networked betting and lottery system")
set(CPACK_PACKAGE_INSTALL_DIRECTORY vesk)
set(CPACK_GENERATOR DEB)
set(CPACK_COMPONENTS_ALL terminal)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

# The settings are built into the program; the description says which, so that an operator can tell
# packages for different sites apart with dpkg --info.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "The terminal fills the screen it opens on. Built with these deployment settings:
VESK_BRAND_LAYOUT=${VESK_BRAND_LAYOUT} VESK_SERVER_HOST=${VESK_SERVER_HOST}
VESK_SUPPORT_ADDRESS=${VESK_SUPPORT_ADDRESS} VESK_PRINT_PROGRAM=${VESK_PRINT_PROGRAM}
VESK_PASSWORD_OFFSET=${VESK_PASSWORD_OFFSET} VESK_PASSWORD_REPLACEMENT=${VESK_PASSWORD_REPLACEMENT}
VESK_LOGIN_TAG=${VESK_LOGIN_TAG} VESK_FRAME_WAIT=${VESK_FRAME_WAIT}
VESK_SCREEN_KEYBOARD=${VESK_SCREEN_KEYBOARD} VESK_TERMS_WINDOW=${VESK_TERMS_WINDOW}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program links are found by dpkg-shlibdeps. What Qt loads by name at run time is not
# linked, so it is named here: the QML modules that the screens import (QtQuick, QtQuick3D, and the
# modules that QtQml brings in with them) and Mesa's GL, which draws the screens where there is no
# graphics card. The xcb platform, the SVG picture and the media plugins come with the linked libraries'
# packages.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qml6-module-qtquick, qml6-module-qtqml, qml6-module-qtqml-models, \
qml6-module-qtqml-workerscript, qml6-module-quick3d, libgl1-mesa-dri, libglx-mesa0")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xinit, cups-client")

include(CPack)
