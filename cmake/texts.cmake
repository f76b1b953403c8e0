# Fonts and translations. The faces are Roboto Condensed from the system's fonts (never
# kept in the repo), with a few glyphs from a second system face; each po/<tag>.po becomes build/data/locale/<tag>.mo, checked by msgfmt.
# `holdout_pot` extracts every tr("...") and trc("context", "...") under src/ into
# build/holdout.pot, for translators and for checking the catalogues against.

find_path(HOLDOUT_FONT_DIR RobotoCondensed-Regular.ttf
  PATHS /usr/share/fonts/truetype/roboto/unhinted /usr/share/fonts/truetype/roboto /usr/share/fonts
  PATH_SUFFIXES unhinted)
if(NOT HOLDOUT_FONT_DIR)
  message(FATAL_ERROR "Roboto Condensed was not found; install the fonts-roboto-unhinted package "
                      "or set HOLDOUT_FONT_DIR to the folder holding RobotoCondensed-Regular.ttf")
endif()
# The few glyphs Roboto lacks (the Japanese language's own name) come from Droid Sans Fallback.
find_path(HOLDOUT_EXTRA_FONT_DIR DroidSansFallbackFull.ttf
  PATHS /usr/share/fonts/truetype/droid /usr/share/fonts/truetype /usr/share/fonts
  PATH_SUFFIXES droid)
if(NOT HOLDOUT_EXTRA_FONT_DIR)
  message(FATAL_ERROR "Droid Sans Fallback was not found; install the fonts-droid-fallback package "
                      "or set HOLDOUT_EXTRA_FONT_DIR to the folder holding DroidSansFallbackFull.ttf")
endif()
find_program(HOLDOUT_MSGFMT msgfmt REQUIRED)
find_program(HOLDOUT_XGETTEXT xgettext REQUIRED)

function(holdout_add_fonts fonts_toml)
  set(header ${HOLDOUT_GENERATED_DIR}/assets/font_ids.h)
  add_custom_command(
    OUTPUT ${HOLDOUT_BAKED_DIR}/fonts.toml ${header}
    COMMAND holdout-bake fonts --list ${fonts_toml} --font-dir ${HOLDOUT_FONT_DIR}
            --extra-font-dir ${HOLDOUT_EXTRA_FONT_DIR} --data ${HOLDOUT_BAKED_DIR} --header ${header}
    DEPENDS ${fonts_toml} holdout-bake
    COMMENT "Measuring fonts"
    VERBATIM)
  add_custom_target(holdout_fonts DEPENDS ${HOLDOUT_BAKED_DIR}/fonts.toml ${header})
  add_dependencies(holdout_assets holdout_fonts)
endfunction()

function(holdout_add_catalogues po_dir)
  file(GLOB po_files CONFIGURE_DEPENDS ${po_dir}/*.po)
  set(outputs "")
  foreach(po IN LISTS po_files)
    get_filename_component(tag ${po} NAME_WE)
    set(mo ${HOLDOUT_BAKED_DIR}/locale/${tag}.mo)
    add_custom_command(
      OUTPUT ${mo}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${HOLDOUT_BAKED_DIR}/locale
      COMMAND ${HOLDOUT_MSGFMT} --check -o ${mo} ${po}
      DEPENDS ${po}
      COMMENT "Compiling catalogue ${tag}"
      VERBATIM)
    list(APPEND outputs ${mo})
  endforeach()
  add_custom_target(holdout_catalogues DEPENDS ${outputs})
  add_dependencies(holdout_assets holdout_catalogues)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
  list(SORT sources)
  # Relative paths, so the template's references read the same on every machine.
  set(relative_sources "")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${source})
    list(APPEND relative_sources ${rel})
  endforeach()
  set(pot ${CMAKE_BINARY_DIR}/holdout.pot)
  add_custom_command(
    OUTPUT ${pot}
    # The texts are filled by {} marks, never printf: without the no-c-format flags xgettext
    # takes "+3% damage" for a C format, and msgfmt --check then refuses its translations.
    COMMAND ${HOLDOUT_XGETTEXT} --language=C++ --from-code=UTF-8 --keyword=tr --keyword=trc:1c,2 --keyword=catalogue_text:1,1t
            --keyword=catalogue_text:1c,2,2t --flag=tr:1:no-c-format --flag=trc:2:no-c-format
            --flag=catalogue_text:1:no-c-format --flag=catalogue_text:2:no-c-format --force-po
            --add-comments=TRANSLATORS: --package-name=Holdout --package-version=${PROJECT_VERSION}
            -o ${pot} ${relative_sources}
    DEPENDS ${sources}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Extracting texts for translators"
    VERBATIM)
  add_custom_target(holdout_pot DEPENDS ${pot})
endfunction()
