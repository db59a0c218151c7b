# Where an install puts things: the GNU folders under the install prefix, and the
# program's own data folder (help pages, example simulations) under share/velmox.
include(GNUInstallDirs)

set(VELMOX_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/velmox)

# The programs find their data folder relative to their own file, so an install works
# wherever its prefix ends up (a staging folder, /usr from the package, /opt).
file(RELATIVE_PATH VELMOX_DATA_FROM_BINDIR
    ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
    ${CMAKE_INSTALL_PREFIX}/${VELMOX_INSTALL_DATADIR})
