# cpack -G DEB: a Debian package of what cmake --install puts in place. The
# libraries the programs link are found by dpkg-shlibdeps; Qt's platform
# plugins are loaded at run time, so they are named here.
set(CPACK_PACKAGE_NAME quillmark)
set(CPACK_PACKAGE_VENDOR "Quillmark")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Drafts full-size sewing patterns from body measurements")
set(CPACK_PACKAGE_DESCRIPTION
  "Quillmark drafts garment sewing patterns - slopers, blouses and tops, shirts and pants - from\
 one person's body measurements, previews them, prints them full size tiled over printer pages,\
 and exports them as DXF drawings.")
set(CPACK_PACKAGE_CONTACT "Quillmark developers <quillmark@invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils")
include(CPack)
