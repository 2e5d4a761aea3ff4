# The program's own texts in other languages: translations/kelvradiet_<lang>.ts, compiled by
# lrelease into .qm files that are embedded in the program under :/translations/.
# `cmake --build <dir> --target update_translations` runs lupdate over src/ and refreshes the
# .ts files (texts found, texts gone marked obsolete); the build itself never writes them.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

file(GLOB_RECURSE KELVRA_TRANSLATED_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/*.h)
set(KELVRA_TS_FILES ${CMAKE_CURRENT_SOURCE_DIR}/translations/kelvradiet_de.ts)

qt_add_translations(kelvra_gui
  TS_FILES ${KELVRA_TS_FILES}
  SOURCES ${KELVRA_TRANSLATED_SOURCES}
  INCLUDE_DIRECTORIES ${CMAKE_CURRENT_SOURCE_DIR}/src
  RESOURCE_PREFIX /translations
  LUPDATE_OPTIONS -locations none -no-ui-lines -no-obsolete
  LRELEASE_OPTIONS -silent)
