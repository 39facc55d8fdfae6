brevanton_test(dmdbunif_tests LABEL db-unified
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmdbunifTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ConsultasUnifTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmdbunif_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
