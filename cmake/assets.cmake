# Bakes assets/ into the build folder: art to atlases, sound to clips, po to catalogues,
# and the generated identifier headers. Each source has its own rule, so changing one
# rebuilds only what comes from it.
if(NOT TARGET holdout_assets)
  add_custom_target(holdout_assets)
endif()

include(${CMAKE_SOURCE_DIR}/cmake/art.cmake)
holdout_add_art(${CMAKE_SOURCE_DIR}/assets/art)

include(${CMAKE_SOURCE_DIR}/cmake/texts.cmake)
holdout_add_fonts(${CMAKE_SOURCE_DIR}/assets/fonts.toml)
holdout_add_catalogues(${CMAKE_SOURCE_DIR}/po)

include(${CMAKE_SOURCE_DIR}/cmake/sound.cmake)
