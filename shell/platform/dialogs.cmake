# The dialogs, controls, common dialogs, clipboard and help of the windowing layer,
# added to velmox_platform; and the test support that drives them (velmox_platform_testing).
target_sources(velmox_platform PRIVATE
    platform/qt/about_box.cpp
    platform/qt/button_controls.cpp
    platform/qt/clipboard.cpp
    platform/qt/colour_dialog.cpp
    platform/qt/control.cpp
    platform/qt/control_items.cpp
    platform/qt/dialog.cpp
    platform/qt/dialog_key_filter.cpp
    platform/qt/dialog_keyboard.cpp
    platform/qt/dialog_layout.cpp
    platform/qt/drop_down_control.cpp
    platform/qt/edit_control.cpp
    platform/qt/file_dialog.cpp
    platform/qt/help_window.cpp
    platform/qt/owner_drawn_control.cpp
    platform/qt/scroll_bar_control.cpp
    platform/qt/static_controls.cpp
    platform/qt/surface_widget.cpp
)
target_link_libraries(velmox_platform PUBLIC velmox_dialog_templates)

# The help pages of resources/help/, compiled in under qrc:/help/. The resource is a
# plain source of the library (registered by the help window), so that the programs and
# tests linking the library need nothing of Qt's resource machinery.
file(GLOB velmox_help_pages CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/help/*.html")
list(SORT velmox_help_pages)
set(velmox_help_qrc_entries "")
foreach(page IN LISTS velmox_help_pages)
    get_filename_component(name "${page}" NAME)
    string(APPEND velmox_help_qrc_entries "    <file alias=\"${name}\">${page}</file>\n")
endforeach()
set(velmox_help_qrc "${CMAKE_CURRENT_BINARY_DIR}/velmox_help.qrc")
file(WRITE "${velmox_help_qrc}.new"
"<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/help\">\n${velmox_help_qrc_entries}</qresource>\n</RCC>\n")
file(COPY_FILE "${velmox_help_qrc}.new" "${velmox_help_qrc}" ONLY_IF_DIFFERENT)
file(REMOVE "${velmox_help_qrc}.new")
qt_add_resources(velmox_help_sources "${velmox_help_qrc}")
target_sources(velmox_platform PRIVATE ${velmox_help_sources})

# Test support: user input through the toolkit's own test functions, so the program
# itself does not depend on them.
add_library(velmox_platform_testing STATIC platform/qt/dialog_testing.cpp)
target_include_directories(velmox_platform_testing PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(velmox_platform_testing PUBLIC velmox_platform PRIVATE Qt6::Widgets Qt6::Test)
velmox_target_warnings(velmox_platform_testing)
