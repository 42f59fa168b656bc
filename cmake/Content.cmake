# Turns content/ into build/data/, the folder that the programs load from.

find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(DOSPELIN_DATA ${CMAKE_BINARY_DIR}/data)

set(pictogram_version 7.4.47)
set(pictogram_stamp ${CMAKE_BINARY_DIR}/npm/${pictogram_version}.stamp)
add_custom_command(
    OUTPUT ${pictogram_stamp}
    COMMAND npm install --prefix ${CMAKE_BINARY_DIR}/npm --prefer-offline --ignore-scripts --no-audit --no-fund
            --loglevel=error @mdi/svg@${pictogram_version}
    COMMAND ${CMAKE_COMMAND} -E touch ${pictogram_stamp}
    COMMENT "Fetching the pictograms")

file(GLOB_RECURSE call_files CONFIGURE_DEPENDS
     content/calls/*.call content/calls/*.json content/speech/* content/languages/en-US/*_spoken.json
     tools/calls/*.py)
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/calls.manifest
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/build_calls.py --content ${CMAKE_SOURCE_DIR}/content
            --out ${DOSPELIN_DATA} --manifest ${CMAKE_BINARY_DIR}/calls.manifest
    DEPENDS ${call_files} tools/build_calls.py tools/speak
    COMMENT "Building the calls and their voices"
    USES_TERMINAL)

file(GLOB_RECURSE content_files CONFIGURE_DEPENDS
     content/art/* content/languages/* content/pictograms/* content/tables/*)
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/content.manifest
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/build_content.py
            --content ${CMAKE_SOURCE_DIR}/content --pictograms ${CMAKE_BINARY_DIR}/npm/node_modules/@mdi/svg/svg
            --out ${DOSPELIN_DATA} --manifest ${CMAKE_BINARY_DIR}/content.manifest
    DEPENDS ${content_files} ${call_files} ${pictogram_stamp} tools/build_content.py tools/portraits.py
    COMMENT "Building the content")
add_custom_target(content ALL DEPENDS ${CMAKE_BINARY_DIR}/content.manifest ${CMAKE_BINARY_DIR}/calls.manifest)
