# Debian package of the installed client: cpack -G DEB in a build folder.
# Shared-library dependencies come from dpkg-shlibdeps; what is loaded at run
# time (libmpv, the QML modules, the CJK font) is listed by hand.
set(CPACK_PACKAGE_NAME "zurmatv")
set(CPACK_PACKAGE_VENDOR "ZurmaTV")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop client for children's programmes and lessons")
set(CPACK_PACKAGE_DESCRIPTION
  "Browse, search and watch the ZurmaTV service's children's programmes,\ncartoons and paid lessons.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # zurmatv_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "ZurmaTV developers <dev@zurmatv.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION "video")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.zurmatv.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Private libraries of the package, for dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CMAKE_BINARY_DIR}/lib")
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libmpv2, qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtquick, qml6-module-qtquick-window, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qt5compat-graphicaleffects, libqt6svg6, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, libgl1-mesa-dri")

# One package of the client component only (no local service, tests or benchmarks).
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL client)
include(CPack)
