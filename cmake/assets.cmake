# Fills assets/ beside the programs: the tables as they are, pictures from their drawings, sounds from their recipes.

set(asset_dir "${ORVALIS_OUTPUT_DIR}/assets")
file(MAKE_DIRECTORY "${asset_dir}")
file(CREATE_LINK "${CMAKE_SOURCE_DIR}/assets/data" "${asset_dir}/data" SYMBOLIC)

find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The scripts work out for themselves what has changed, so they run with every build.
add_custom_target(pictures
  COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/cmake/render_art.py" "${CMAKE_SOURCE_DIR}/assets/art"
          "${asset_dir}/art" --cache "${CMAKE_SOURCE_DIR}/.cache/assets"
  COMMENT "Rendering pictures"
  VERBATIM)

add_custom_target(sounds
  COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/cmake/render_sound.py" "${CMAKE_SOURCE_DIR}/assets/sound"
          "${asset_dir}/sound" --cache "${CMAKE_SOURCE_DIR}/.cache/assets"
  COMMENT "Synthesising sounds"
  VERBATIM)

add_custom_target(assets)
add_dependencies(assets pictures sounds)
