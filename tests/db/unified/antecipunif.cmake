brevanton_test(antecipunif_tests LABEL db-unified
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AntecipUnifTest.cpp ${CMAKE_CURRENT_LIST_DIR}/AtribuiMvaUnifTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DevolveMvaOrigensTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(antecipunif_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
