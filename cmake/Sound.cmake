# Renders the scores and effects of content/sound into the resources.

set(sound_folder ${CMAKE_SOURCE_DIR}/content/sound)
set(sound_tool ${CMAKE_SOURCE_DIR}/tools/build_sound.py)

set(sounds ${CMAKE_BINARY_DIR}/effects.stamp)
add_custom_command(
    OUTPUT ${sounds}
    COMMAND Python3::Interpreter ${sound_tool} ${sound_folder}/effects.txt ${DOSPELIN_DATA}/Resources
    COMMAND ${CMAKE_COMMAND} -E touch ${sounds}
    DEPENDS ${sound_folder}/effects.txt ${sound_tool}
    COMMENT "Making the sound effects")

file(GLOB_RECURSE scores CONFIGURE_DEPENDS RELATIVE ${sound_folder}/scores ${sound_folder}/scores/*.score)
foreach(score ${scores})
    cmake_path(REPLACE_EXTENSION score ogg OUTPUT_VARIABLE sound)
    add_custom_command(
        OUTPUT ${DOSPELIN_DATA}/Resources/${sound}
        COMMAND Python3::Interpreter ${sound_tool} ${sound_folder}/scores/${score} ${DOSPELIN_DATA}/Resources/${sound}
        DEPENDS ${sound_folder}/scores/${score} ${sound_tool}
        COMMENT "Playing ${score}")
    list(APPEND sounds ${DOSPELIN_DATA}/Resources/${sound})
endforeach()

add_custom_target(sound DEPENDS ${sounds})
add_dependencies(content sound)
