# The game's layers, one static library per folder, from the state above the engine up to the
# programs' command line; the native build and the web build both take them from here. Each
# links only layers below it; tests/include_order_test.cpp holds the order and checks every
# #include against it.
#   BLINDSPOT_ROOT         the source tree
#   BLINDSPOT_ASSETS_DIR   where a game that finds no assets of its own looks for them
# The build defines blindspot_engine and blindspot_sdl first.

# blindspot_layer(NAME SOURCES globs... LINKS libraries...)
function(blindspot_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "SOURCES;LINKS")
  list(TRANSFORM LAYER_SOURCES PREPEND ${BLINDSPOT_ROOT}/)
  file(GLOB sources CONFIGURE_DEPENDS ${LAYER_SOURCES})
  # A program's main() sits on top of its layer, outside the library.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${LAYER_LINKS})
endfunction()

# The game itself, from the state every room shares up to the rooms' parts. It never sees SDL.
blindspot_layer(blindspot_state SOURCES state/*.cpp LINKS blindspot_engine)
blindspot_layer(blindspot_shell SOURCES shell/*.cpp LINKS blindspot_state)
blindspot_layer(blindspot_level_select SOURCES level_select/*.cpp LINKS blindspot_shell)
blindspot_layer(blindspot_game SOURCES game/*.cpp LINKS blindspot_state)
include(${BLINDSPOT_ROOT}/cmake/embedded_levels.cmake)
blindspot_embedded_levels(blindspot_game ${BLINDSPOT_ROOT})
blindspot_layer(blindspot_player SOURCES player/*.cpp LINKS blindspot_game)
blindspot_layer(blindspot_ui SOURCES ui/*.cpp LINKS blindspot_game)

# The composition root: the whole tree of rooms, and the game that runs it.
blindspot_layer(blindspot_composition SOURCES composition/*.cpp
  LINKS blindspot_level_select blindspot_player blindspot_ui)
target_compile_definitions(blindspot_composition PUBLIC BLINDSPOT_SOURCE_ASSETS="${BLINDSPOT_ASSETS_DIR}")

# Live input: keys, pad and focus.
blindspot_layer(blindspot_input SOURCES input/*.cpp LINKS blindspot_shell blindspot_ui)

# The driving layer that the tests, tools and bot use: harness, targets, scripts, recording
# and replay, state output.
blindspot_layer(blindspot_drive SOURCES drive/*.cpp LINKS blindspot_composition blindspot_input blindspot_sdl)

if(NOT EMSCRIPTEN)
  # The bot: plans from the built level and plays through touches.
  blindspot_layer(blindspot_bot SOURCES bot/*.cpp LINKS blindspot_drive)
  # The facts every level keeps, its grid's named points and where its lights stand against
  # them: what the level report, the generator and the rule checker share.
  blindspot_layer(blindspot_level_facts SOURCES level_facts/*.cpp LINKS blindspot_game)
  # The level rule checker, for the tests and the level generator alone: the game never links it.
  blindspot_layer(blindspot_level_rules SOURCES level_rules/*.cpp LINKS blindspot_level_facts)
  # The level report: both players' plays of each level, measured as a designer would.
  blindspot_layer(blindspot_report SOURCES report/*.cpp LINKS blindspot_bot blindspot_level_facts)
endif()

# The programs' command line and runs.
blindspot_layer(blindspot_app SOURCES app/*.cpp LINKS blindspot_drive)
