# Programs that run from a folder of their own, with copies of what they
# load and read beside them, so that no two of them share a file.

# The file name a program or DLL target is built under.
function(amblex_built_file_name TARGET OUT_VAR)
    get_target_property(NAME ${TARGET} OUTPUT_NAME)
    if(NOT NAME)
        set(NAME ${TARGET})
    endif()
    get_target_property(TYPE ${TARGET} TYPE)
    if(TYPE STREQUAL "EXECUTABLE")
        string(APPEND NAME ${CMAKE_EXECUTABLE_SUFFIX})
    else()
        string(APPEND NAME ${CMAKE_SHARED_LIBRARY_SUFFIX})
    endif()
    set(${OUT_VAR} ${NAME} PARENT_SCOPE)
endfunction()

# amblex_copy_into(<target> <folder> [BUILT <program and DLL targets>...]
#                  [FILES <files>...] [SKIN])
# Makes <target>, which keeps copies of the built files, the files given,
# and with SKIN the audio skin (<folder>/skin/Themes), up to date in
# <folder>: each is copied again when its source changes, and made again
# when it was deleted.
function(amblex_copy_into TARGET FOLDER)
    cmake_parse_arguments(ARG "SKIN" "" "BUILT;FILES" ${ARGN})
    set(COPIES)
    foreach(BUILT ${ARG_BUILT})
        amblex_built_file_name(${BUILT} NAME)
        add_custom_command(OUTPUT ${FOLDER}/${NAME}
            COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${BUILT}> ${FOLDER}/${NAME}
            DEPENDS ${BUILT} VERBATIM)
        list(APPEND COPIES ${FOLDER}/${NAME})
    endforeach()
    set(PLACES)
    foreach(FILE ${ARG_FILES})
        list(APPEND PLACES ${FILE} ${FOLDER})
    endforeach()
    if(ARG_SKIN)
        foreach(FILE ${ZORVI_SKIN_FILES})
            list(APPEND PLACES ${FILE} ${FOLDER}/skin/Themes)
        endforeach()
    endif()
    while(PLACES)
        list(POP_FRONT PLACES FILE DESTINATION)
        get_filename_component(NAME ${FILE} NAME)
        add_custom_command(OUTPUT ${DESTINATION}/${NAME}
            COMMAND ${CMAKE_COMMAND} -E copy ${FILE} ${DESTINATION}/${NAME}
            DEPENDS ${FILE} VERBATIM)
        list(APPEND COPIES ${DESTINATION}/${NAME})
    endwhile()
    add_custom_target(${TARGET} ALL DEPENDS ${COPIES})
endfunction()

# amblex_program_folder(<program> <folder> [DLLS ...] [FILES ...] [SKIN])
# Builds the program into <folder>, with the copies of amblex_copy_into
# beside it. The DLLs and files are kept on the program (AMBLEX_BESIDE_DLLS,
# AMBLEX_BESIDE_FILES) for copies of it elsewhere.
function(amblex_program_folder PROGRAM FOLDER)
    cmake_parse_arguments(ARG "SKIN" "" "DLLS;FILES" ${ARGN})
    set_target_properties(${PROGRAM} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${FOLDER}
                                                AMBLEX_BESIDE_DLLS "${ARG_DLLS}" AMBLEX_BESIDE_FILES "${ARG_FILES}")
    set(SKIN)
    if(ARG_SKIN)
        set(SKIN SKIN)
    endif()
    amblex_copy_into(${PROGRAM}_folder ${FOLDER} BUILT ${ARG_DLLS} FILES ${ARG_FILES} ${SKIN})
    add_dependencies(${PROGRAM} ${PROGRAM}_folder)
endfunction()

# A folder path below <base> whose full path is too long for the platform to
# read a program's path there into a buffer of MAX_PATH characters.
function(amblex_long_path_folder BASE OUT_VAR)
    set(FOLDER ${BASE})
    foreach(LEVEL RANGE 6)
        string(APPEND FOLDER /level${LEVEL}_long_folder_name_for_the_executable_path)
    endforeach()
    set(${OUT_VAR} ${FOLDER} PARENT_SCOPE)
endfunction()
