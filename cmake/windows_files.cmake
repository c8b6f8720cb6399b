# Writes into FOLDER the Windows files made of the product's facts (product_config.cmake): the
# program file's resources (zembri.rc and the manifest it names) and installer-facts.nsh, which
# packaging/windows/installer.nsi includes. A test runs it through cmake -P too, so that a build
# without Windows checks what they say.
function(zembri_windows_files folder)
    get_filename_component(root ${CMAKE_CURRENT_FUNCTION_LIST_DIR} DIRECTORY)
    set(ZEMBRI_MANIFEST ${folder}/${ZEMBRI_PROGRAM}.manifest)
    set(ZEMBRI_ICON ${root}/resources/zembri.ico)
    string(REPLACE "." "," ZEMBRI_VERSION_COMMAS "${ZEMBRI_VERSION_FOUR_PARTS}")
    configure_file(${root}/resources/program.manifest.in ${ZEMBRI_MANIFEST} @ONLY)
    configure_file(${root}/resources/zembri.rc.in ${folder}/zembri.rc @ONLY)
    configure_file(${root}/packaging/windows/installer-facts.nsh.in ${folder}/installer-facts.nsh
                   @ONLY)
endfunction()
