# Where an install puts things: the GNU folders under the install prefix, and the
# program's own data folder (help pages, example simulations) under share/velmox.
include(GNUInstallDirs)

set(VELMOX_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/velmox)

# The programs find their data folder relative to their own file, so an install works
# wherever its prefix ends up (a staging folder, /usr from the package, /opt).
file(RELATIVE_PATH VELMOX_DATA_FROM_BINDIR
    ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
    ${CMAKE_INSTALL_PREFIX}/${VELMOX_INSTALL_DATADIR})

# How desktops and software centres know the program. Both are placeholders under the
# reserved example.org domain until the project has a public home; the homepage also
# serves the screenshot of the metainfo (resources/desktop/screenshots/).
set(VELMOX_APP_ID "org.example.velmox" CACHE STRING
    "AppStream component id (reverse domain name) of the program")
set(VELMOX_HOMEPAGE "https://example.org/velmox" CACHE STRING
    "Homepage of the program, without a trailing slash")
set(VELMOX_MAINTAINER "VELMOX maintainers <maintainers@users.noreply.c-seed-5c18e2b5.example>")
