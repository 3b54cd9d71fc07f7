# The level texts of game/levels, built into the program: one generated source holds the
# bytes of every level_*.txt, so that no level is read from disk at run time, on the desktop
# or on the web. Included, it gives blindspot_embedded_levels(); run with -P, it writes the
# source.
if(CMAKE_SCRIPT_MODE_FILE)
  file(GLOB texts ${LEVELS}/level_*.txt)
  if(NOT texts)
    message(FATAL_ERROR "no level texts in ${LEVELS}")
  endif()
  set(entries "")
  foreach(text IN LISTS texts)
    get_filename_component(name ${text} NAME)
    file(READ ${text} hex HEX)
    string(REGEX REPLACE "(..)" "'\\\\x\\1'," bytes "${hex}")
    # Sixteen bytes to a line (CMake's expressions have no counted repeats).
    string(REPEAT "'[^']*'," 16 line)
    string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
    string(MAKE_C_IDENTIFIER ${name} id)
    string(APPEND arrays "constexpr char ${id}[] = {\n    ${bytes}};\n")
    string(APPEND entries "    {\"${name}\", {${id}, sizeof ${id}}},\n")
  endforeach()
  file(WRITE ${OUT}.part
    "// Written by cmake/embedded_levels.cmake from game/levels/level_*.txt.\n"
    "#include \"game/embedded_level_texts.h\"\n\nnamespace blindspot {\n\nnamespace {\n\n"
    "${arrays}\nconstexpr EmbeddedLevelText kTexts[] = {\n${entries}};\n\n}  // namespace\n\n"
    "std::span<const EmbeddedLevelText> embedded_level_texts() { return kTexts; }\n\n}  // namespace blindspot\n")
  file(RENAME ${OUT}.part ${OUT})
  return()
endif()

# Adds the generated source of the level texts under ROOT/game/levels to TARGET.
function(blindspot_embedded_levels target root)
  file(GLOB texts CONFIGURE_DEPENDS ${root}/game/levels/level_*.txt)
  set(out ${CMAKE_BINARY_DIR}/generated/embedded_level_texts.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DLEVELS=${root}/game/levels -DOUT=${out} -P ${root}/cmake/embedded_levels.cmake
    DEPENDS ${texts} ${root}/cmake/embedded_levels.cmake
    COMMENT "Embedding the level texts"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
