# One precompiled header serves every target that uses Qt. They must all be compiled alike, so they
# all link the same Qt modules; the linker drops what a program does not use.
add_library(vesk_qt INTERFACE)
target_link_libraries(vesk_qt INTERFACE Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick)
target_include_directories(vesk_qt INTERFACE ${PROJECT_SOURCE_DIR}/src)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(vesk_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(vesk_precompiled PRIVATE vesk_qt)
target_precompile_headers(vesk_precompiled PRIVATE
    <algorithm> <array> <chrono> <coroutine> <functional> <map> <memory> <optional> <random> <span>
    <string> <vector> <QColor> <QObject> <QPainter> <QQmlEngine> <QQuickItem> <QUrl> <QVariant>
    <QtQml/qqmlprivate.h>)

# vesk_library(<target> [PLAIN] [QML <uri>] [LINKS <target>...])
#
# Makes a static library of every source in the current folder and below. PLAIN keeps Qt out of it.
# With QML, the folder's .qml and .svg files become that module, all in one flat directory.
function(vesk_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "PLAIN" "QML" "LINKS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
    if(arg_PLAIN)
        return()
    endif()

    target_link_libraries(${target} PUBLIC vesk_qt)
    target_precompile_headers(${target} REUSE_FROM vesk_precompiled)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    if(arg_QML)
        vesk_qml_module(${target} ${arg_QML})
    endif()
endfunction()

function(vesk_qml_module target uri)
    file(GLOB_RECURSE views CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.svg)
    foreach(file IN LISTS views pictures)
        get_filename_component(name ${file} NAME)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    # The generated type registration includes headers by their bare names.
    file(GLOB_RECURSE headers *.h)
    list(TRANSFORM headers REPLACE "/[^/]*$" "")
    target_include_directories(${target} PRIVATE ${headers})

    string(REPLACE "." "/" path ${uri})
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_CACHEGEN NO_LINT NO_IMPORT_SCAN
        OUTPUT_DIRECTORY ${QT_QML_OUTPUT_DIRECTORY}/${path} QML_FILES ${views} RESOURCES ${pictures})
    set_property(GLOBAL APPEND PROPERTY VESK_QML_MODULES ${target})
    set_target_properties(${target} PROPERTIES VESK_QML_URI ${uri})
endfunction()
