# zembri_include_folder(TARGET FOLDER): TARGET, and the users of a library, include the headers of
# FOLDER (a path in the repository) by that path, "FOLDER/name.h", and see no other folder of the
# repository. FOLDER is linked alone into an include folder of its own in the build tree.
function(zembri_include_folder target folder)
    get_filename_component(repo ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.. ABSOLUTE)
    string(MAKE_C_IDENTIFIER "${folder}" name)
    set(include_dir ${CMAKE_BINARY_DIR}/include/${name})
    get_filename_component(parent ${include_dir}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${repo}/${folder} ${include_dir}/${folder} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${include_dir})
    elseif(type STREQUAL "EXECUTABLE")
        target_include_directories(${target} PRIVATE ${include_dir})
    else()
        target_include_directories(${target} PUBLIC ${include_dir})
    endif()
endfunction()
