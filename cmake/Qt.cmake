# Everything that needs Qt: the screens, the platform adapters, the program and their tests.

find_package(Qt6 6.4 REQUIRED COMPONENTS Network Positioning Qml Quick Sensors Svg Test)
find_package(CLI11 REQUIRED)

set(QT_QML_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml)
set(qt_headers <QAbstractListModel> <QColor> <QObject> <QPointF> <QQmlEngine> <QQuickItem> <QUrl> <QVariant>)

# Holds the one precompiled header of the Qt targets. Screens wait for the player, so they get the quicker -O1.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/qt_common.cpp CONTENT "")
add_library(qt_common STATIC ${CMAKE_BINARY_DIR}/qt_common.cpp)
target_link_libraries(qt_common PUBLIC rules Qt6::Quick)
target_compile_options(qt_common PRIVATE -O1)
target_precompile_headers(qt_common PRIVATE ${DOSPELIN_COMMON_HEADERS} ${qt_headers})

# dospelin_qml_module(FOLDER URI [DEPENDENCY...]): src/FOLDER becomes a static library and a QML module.
# The module is flat: a QML file is known by its name, whichever sub-folder holds it.
function(dospelin_qml_module target uri)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${target}/*.cpp src/${target}/*.hpp)
    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} src/${target}/*.qml)
    foreach(file ${qml_files})
        cmake_path(GET file FILENAME name)
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_link_libraries(${target} PUBLIC qt_common)
    target_compile_options(${target} PRIVATE -O1)
    target_precompile_headers(${target} REUSE_FROM qt_common)
    string(REPLACE . / module_path ${uri})
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_CACHEGEN NO_LINT
                      OUTPUT_DIRECTORY ${QT_QML_OUTPUT_DIRECTORY}/${module_path}
                      DEPENDENCIES QtQuick ${ARGN} QML_FILES ${qml_files})

    # The generated type registration includes each header by its bare name.
    list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    target_include_directories(${target} PRIVATE ${folders})

    # Linted where the build has gathered them, beside the module's list of types.
    list(TRANSFORM qml_files REPLACE ".*/" ${QT_QML_OUTPUT_DIRECTORY}/${module_path}/)
    set_property(GLOBAL APPEND PROPERTY dospelin_qml_files ${qml_files})
endfunction()

dospelin_qml_module(widgets Dospelin.Widgets)
target_link_libraries(widgets PRIVATE Qt6::Svg)

dospelin_qml_module(gameui Dospelin.GameUi Dospelin.Widgets)
target_link_libraries(gameui PUBLIC widgets)

dospelin_qml_module(shell Dospelin.Shell Dospelin.Widgets Dospelin.GameUi)
target_link_libraries(shell PUBLIC gameui PRIVATE nlohmann_json::nlohmann_json Qt6::Sensors)

add_library(screens INTERFACE)
target_link_libraries(screens INTERFACE shell shellplugin gameuiplugin widgetsplugin)

get_property(qml_files GLOBAL PROPERTY dospelin_qml_files)
# Deferring a control's parts only pays when a style's parts get replaced, and ours never are.
add_custom_target(qmllint COMMENT "Linting QML"
                  COMMAND Qt6::qmllint --deferred-property-id disable -I ${QT_QML_OUTPUT_DIRECTORY} ${qml_files})
add_dependencies(qmllint widgets gameui shell)

pkg_check_modules(platform_libraries REQUIRED IMPORTED_TARGET SDL2_mixer libzip)
dospelin_sources(sources src/platform)
add_library(platform STATIC ${sources})
target_link_libraries(platform PUBLIC engine Qt6::Gui Qt6::Network Qt6::Positioning PRIVATE PkgConfig::platform_libraries)

dospelin_sources(sources src/app)
add_executable(dospelin ${sources})
target_link_libraries(dospelin PRIVATE screens platform mapservice CLI11::CLI11)
set_source_files_properties(src/app/command_line.cpp PROPERTIES
                            COMPILE_DEFINITIONS DOSPELIN_VERSION="${PROJECT_VERSION}")
add_dependencies(dospelin content)

# Qt Test would compile the checkout's path in, which keeps checkouts from sharing a cache.
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
dospelin_sources(sources tests/screen_support)
add_library(screen_support STATIC ${sources})
target_link_libraries(screen_support PUBLIC screens Qt6::Test test_support)
target_precompile_headers(screen_support PRIVATE ${DOSPELIN_COMMON_HEADERS} ${qt_headers} <gmock/gmock.h>)

foreach(folder widgets gameui shell)
    dospelin_tests(${folder} screen_support)
    if(TARGET ${folder}_tests)
        target_precompile_headers(${folder}_tests REUSE_FROM screen_support)
    endif()
endforeach()
dospelin_tests(platform platform mapservice PkgConfig::httplib PkgConfig::platform_libraries)
dospelin_tests(e2e Qt6::Core)

# A plugin that the end-to-end tests have Qt load into the program, to learn where its controls are.
add_library(screen_probe MODULE tests/screen_probe/screen_probe.cpp)
set_target_properties(screen_probe PROPERTIES AUTOMOC ON
                      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/plugins/generic)
target_link_libraries(screen_probe PRIVATE Qt6::Quick)
add_dependencies(e2e_tests dospelin screen_probe playtest)
add_subdirectory(tests/play)
