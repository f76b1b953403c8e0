# Bakes assets/ into the build folder: art to atlases, sound to clips, po to catalogues,
# and the generated identifier headers. The bake tool's own CMake rules live in tools/bake.
if(NOT TARGET holdout_assets)
  add_custom_target(holdout_assets)
endif()
include(cmake/sound.cmake)
