brevanton_test(xmlimport_tests LABEL imports-nfe
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/XmlImportTest.cpp ${CMAKE_CURRENT_LIST_DIR}/XmlGolden.cpp ${CMAKE_CURRENT_LIST_DIR}/XmlStoreFixture.cpp
  LIBS brevanton_app)
