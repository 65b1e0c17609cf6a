# The lesson files, the lesson sequence and the guide of donnees/ are built
# from the readable sources of tools/lecons/ and tools/guide.txt.
# The build puts them into the build folder; the target `lecons_donnees`
# copies them into donnees/. The test `lecons_a_jour` checks that the files
# of donnees/ are what their sources give, and `lecons_dessins` that every
# word to illustrate is in the picture list.

add_executable(compilelecons
  tools/compilelecons.cpp data/ValidationLecons.cpp data/Determinants.cpp commun/Texte1252.cpp)
target_include_directories(compilelecons PRIVATE ${CMAKE_SOURCE_DIR})

# The words that have a picture: the picture bank's list.
set(QUOBEL_LISTE_DESSINS ${CMAKE_SOURCE_DIR}/images/manifeste.tsv)

set(LECONS_SOURCES_DIR ${CMAKE_SOURCE_DIR}/tools/lecons)
set(LECONS_SORTIE_DIR ${CMAKE_BINARY_DIR}/donnees-lecons)
set(LECONS_FICHIERS sequence.qob quobe.txt)
set(LECONS_SOURCES ${CMAKE_SOURCE_DIR}/tools/guide.txt)
foreach(activite RANGE 1 9)
  list(APPEND LECONS_FICHIERS activite.${activite}QB)
  list(APPEND LECONS_SOURCES ${LECONS_SOURCES_DIR}/activite${activite}.txt)
endforeach()
list(TRANSFORM LECONS_FICHIERS PREPEND ${LECONS_SORTIE_DIR}/ OUTPUT_VARIABLE LECONS_SORTIES)

# The build checks the rules of every lesson but not the pictures, so that a
# change of the picture list never stops the build; the test below does.
set(LECONS_ARGUMENTS ${LECONS_SOURCES_DIR} ${CMAKE_SOURCE_DIR}/tools/guide.txt)
add_custom_command(
  OUTPUT ${LECONS_SORTIES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LECONS_SORTIE_DIR}
  COMMAND compilelecons ${LECONS_ARGUMENTS} ${LECONS_SORTIE_DIR}
  DEPENDS compilelecons ${LECONS_SOURCES}
  COMMENT "Leçons, séquence et guide de donnees/")
add_custom_target(lecons ALL DEPENDS ${LECONS_SORTIES})

add_custom_target(lecons_donnees
  COMMAND ${CMAKE_COMMAND} -E copy ${LECONS_SORTIES} ${CMAKE_SOURCE_DIR}/donnees/
  DEPENDS lecons)

add_test(NAME lecons_a_jour
  COMMAND compilelecons ${LECONS_ARGUMENTS} ${LECONS_SORTIE_DIR} --compare ${CMAKE_SOURCE_DIR}/donnees)
add_test(NAME lecons_dessins
  COMMAND compilelecons ${LECONS_ARGUMENTS} ${LECONS_SORTIE_DIR}
          --dessins ${QUOBEL_LISTE_DESSINS} --compare ${CMAKE_SOURCE_DIR}/donnees)
