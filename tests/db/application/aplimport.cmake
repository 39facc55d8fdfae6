brevanton_test(aplimport_tests LABEL db-application
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AplTabelasImportacaoTest.cpp
  LIBS brevanton_app)
