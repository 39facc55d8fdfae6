brevanton_test(dependencias_tests LABEL db-audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DependenciasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ArmazemXmlTest.cpp
  LIBS brevanton_core)
