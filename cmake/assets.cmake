# Fills assets/ beside the programs: the tables as they are, pictures from their drawings, sounds from their recipes.

set(asset_dir "${ORVALIS_OUTPUT_DIR}/assets")
file(MAKE_DIRECTORY "${asset_dir}")
file(CREATE_LINK "${CMAKE_SOURCE_DIR}/assets/data" "${asset_dir}/data" SYMBOLIC)

add_custom_target(assets)
