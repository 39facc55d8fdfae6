brevanton_test(dmarquivos_xml_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosAntecXmlTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosXmlImportadasTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosEcfTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivos_xml_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
